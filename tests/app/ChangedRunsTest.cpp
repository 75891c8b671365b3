// ChangedRuns: the stretches a whole-text result is put back by. Every case
// applies the runs to the old text and must give the new one exactly; the
// runs must be in order, apart by at least the merge gap, and never cut a
// character or a CR LF.
#include <gtest/gtest.h>

#include <string>

#include "app/core/ChangedRuns.h"

namespace {

// Rebuilds the new text by copying the old text between the runs and taking the rest from the new
// one. The runs must be in ascending order without overlap, since the copied length is an unsigned
// difference.
std::string Apply(const std::string& old, const std::string& now, const std::vector<TChangedRun>& runs)
{
    std::string out;
    std::size_t at = 0;
    for (const TChangedRun& r : runs) {
        out.append(old, at, r.oldStart - at);
        out.append(now, r.newStart, r.newLength);
        at = r.oldStart + r.oldLength;
    }
    // After a run that reaches the end of the old text, at equals its size, which append accepts
    // and adds nothing for.
    out.append(old, at, std::string::npos);
    return out;
}

bool CutsAt(const std::string& text, std::size_t at)
{
    if (at == 0 || at >= text.size()) return false;
    // A UTF-8 continuation byte has the top bits 10. In "a\xC3\xA9z" offset 2 therefore cuts (A9
    // masks to 80), while offset 1 does not (C3 masks to C0).
    return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 || (text[at - 1] == '\r' && text[at] == '\n');
}

struct TCase {
    const char* name;
    std::string old, now;
    std::size_t gap;
    // The runs expected, as "oldStart+oldLength>newStart+newLength" each.
    std::vector<std::string> runs;
};

std::string Show(const TChangedRun& r)
{
    return std::to_string(r.oldStart) + "+" + std::to_string(r.oldLength) + ">" + std::to_string(r.newStart) + "+" +
           std::to_string(r.newLength);
}

} // namespace

TEST(ChangedRuns, PutsBackTheNewTextWithOnlyWhatDiffers)
{
    // Offsets count bytes. The two-byte character at 3 grows to eight, so the second run, at 17 in
    // the old text, starts at 17 + 6 = 23 in the new one. A run may cover equal bytes: for
    // "a\r\nb" to "a\rb" only the LF goes, but starting at 2 would split the CR LF, so the run
    // starts at 1.
    const TCase cases[] = {
        {"same text", "<p>a</p>\r\n", "<p>a</p>\r\n", 0, {}},
        {"empty to text", "", "abc", 0, {"0+0>0+3"}},
        {"text to empty", "abc", "", 0, {"0+3>0+0"}},
        {"one character, each line its own run", "<p>\xC3\xA9</p>\r\nx\r\n<b>\xC3\xA9</b>\r\n",
         "<p>&eacute;</p>\r\nx\r\n<b>&eacute;</b>\r\n", 0, {"3+2>3+8", "17+2>23+8"}},
        {"runs closer than the gap become one", "<p>\xC3\xA9</p>\r\nx\r\n<b>\xC3\xA9</b>\r\n",
         "<p>&eacute;</p>\r\nx\r\n<b>&eacute;</b>\r\n", 64, {"3+16>3+28"}},
        {"case of the tags, same length", "<p>x</p>\n<b>y</b>\n", "<P>x</P>\n<B>y</B>\n", 0,
         {"1+6>1+6", "10+6>10+6"}},
        {"two-byte character changed for another", "a\xC3\xA9z", "a\xC3\xA8z", 0, {"1+2>1+2"}},
        {"a changed line break is not cut from its CR", "a\r\nb", "a\rb", 0, {"1+2>1+1"}},
        {"a CR LF becomes LF at a line end", "x\r\ny\r\n", "x\ny\n", 0, {"1+2>1+1", "4+2>3+1"}},
        {"lines out of step (a tag over two lines removed)", "a<b\n>c\nd\n", "ac\nd\n", 0, {"1+4>1+0"}},
        {"more lines at the end", "a\n", "a\nb\nc\n", 0, {"2+0>2+4"}},
    };
    for (const TCase& c : cases) {
        const std::vector<TChangedRun> runs = ChangedRuns(c.old, c.now, c.gap);
        std::vector<std::string> shown;
        for (const TChangedRun& r : runs) shown.push_back(Show(r));
        EXPECT_EQ(shown, c.runs) << c.name;
        EXPECT_EQ(Apply(c.old, c.now, runs), c.now) << c.name;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const TChangedRun& r = runs[i];
            EXPECT_FALSE(CutsAt(c.old, r.oldStart) || CutsAt(c.old, r.oldStart + r.oldLength)) << c.name;
            EXPECT_FALSE(CutsAt(c.now, r.newStart) || CutsAt(c.now, r.newStart + r.newLength)) << c.name;
            if (i > 0) {
                // Measures the old text left standing between two runs. In the two-run accent case
                // that is 17 - (3 + 2) = 12 bytes, which is why the same texts give a single run
                // with a gap of 64.
                EXPECT_GE(r.oldStart - (runs[i - 1].oldStart + runs[i - 1].oldLength), c.gap) << c.name;
            }
        }
    }
}
