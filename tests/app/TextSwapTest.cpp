// TTextSwap: a whole-text step kept as the stretches that differ. Every case
// puts the step in, takes it out and puts it in again, each time applying the
// replacements to the text as the editor would (from the last stretch to the
// first) and comparing with the expected text byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "app/core/TextSwap.h"

namespace {

std::string SwapIn(TTextSwap& step, const std::string& current)
{
    std::string out = current;
    std::size_t last = std::string::npos;
    step.Swap(current, [&](std::size_t at, std::size_t length, std::string_view bytes) {
        EXPECT_LE(at + length, last) << "from the last stretch to the first";
        last = at;
        out.replace(at, length, bytes.data(), bytes.size());
    });
    return out;
}

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct TCase {
    const char* name;
    std::string old, now;
    std::size_t stretches;
    // Where the first and the last stretch end after it is put in (in
    // `now`) and after it is taken out again (in `old`).
    std::size_t firstEnd, lastEndInOld;
};

const std::string kWords = "some words between the tags, more than a join apart from the next ones";

} // namespace

TEST(TextSwap, PutsInTakesOutAndPutsInAgainExactly)
{
    const TCase cases[] = {
        {"same text", "<p>a</p>\r\n", "<p>a</p>\r\n", 0, 0, 0},
        {"empty to text", "", "abc", 1, 3, 0},
        {"text to empty", "abc", "", 1, 0, 3},
        {"entities on two lines far apart",
         "<p>\xC3\xA9</p>\r\n" + kWords + "\r\n<b>\xC3\xA9</b>\r\n",
         "<p>&eacute;</p>\r\n" + kWords + "\r\n<b>&eacute;</b>\r\n", 2, 11, 18 + kWords.size()},
        {"case of the tags, same length", "<p>x</p>\n<b>y</b>\n", "<P>x</P>\n<B>y</B>\n", 1, 16, 16},
        {"lines out of step (a tag over two lines removed)", "a<b\n>c\nd\n", "ac\nd\n", 1, 1, 5},
        // Line by line each whole line would be held; the pieces taken
        // out hold only the tags (a closing tag, the line break and the next
        // opening tag as one).
        {"tags taken out of long lines", Repeat("<p>" + kWords + "</p>\n", 3), Repeat(kWords + "\n", 3), 4, 0,
         3 * (kWords.size() + 8) - 1},
        {"tags put into long lines", Repeat(kWords + "\n", 3), Repeat("<p>" + kWords + "</p>\n", 3), 4, 3,
         3 * (kWords.size() + 1) - 1},
    };
    for (const TCase& c : cases) {
        TTextSwap step = TTextSwap::Between(c.old, c.now);
        EXPECT_EQ(step.Stretches(), c.stretches) << c.name;
        if (step.Empty()) continue;
        EXPECT_FALSE(step.Done()) << c.name;
        const std::string done = SwapIn(step, c.old);
        EXPECT_EQ(done, c.now) << c.name;
        EXPECT_TRUE(step.Done()) << c.name;
        EXPECT_EQ(step.FirstEnd(), c.firstEnd) << c.name;
        const std::string undone = SwapIn(step, done);
        EXPECT_EQ(undone, c.old) << c.name;
        EXPECT_EQ(step.LastEnd(), c.lastEndInOld) << c.name;
        EXPECT_EQ(SwapIn(step, undone), c.now) << c.name;
    }
}

// The step holds one side of the stretches only, whichever is not in the
// text: never both, and never the whole text for scattered changes.
TEST(TextSwap, HoldsOnlyTheSideNotInTheText)
{
    const std::string line = "<td>" + kWords + "</td>\n";
    const std::string old = Repeat(line, 2000);
    std::string now = old;
    for (std::size_t p = now.find("<td>"); p != std::string::npos; p = now.find("<td>", p + 1)) now[p + 1] = 'T';
    TTextSwap step = TTextSwap::Between(old, now);
    ASSERT_EQ(step.Stretches(), 2000u);
    const std::size_t held = step.HeldBytes();
    EXPECT_LT(held, 2000u * 16) << "a byte and the stretch's own twelve a line";
    const std::string done = SwapIn(step, old);
    EXPECT_EQ(done, now);
    EXPECT_LT(step.HeldBytes(), 2000u * 16);
    EXPECT_EQ(SwapIn(step, done), old);
}
