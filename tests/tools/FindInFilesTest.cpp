/*
 * Tests the search at two levels. TFilePattern is run over text in memory to check where each
 * option finds matches, and SearchFiles over a temporary folder to check which files are read,
 * skipped and counted. Results arrive through callbacks, one for each match and one after each
 * file, and a shared atomic flag stops the search between files.
 */
#include "tools/FindInFiles.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

namespace {

// Collects the matches in the order in which they are reported. The pattern gets the name "f" only
// because it needs one; no file is opened.
std::vector<TFileMatch> Matches(const TFindOptions& o, std::string_view text)
{
    std::vector<TFileMatch> out;
    TFilePattern(o).Search("f", text, [&](TFileMatch&& m) { out.push_back(std::move(m)); });
    return out;
}

struct TMatchCase {
    const char* pattern;
    bool matchCase, wholeWord, regex;
    // "line:column:length" of each match
    std::vector<std::string> want;
};

TEST(FindInFiles, MatchesWithEachOption)
{
    // Lines count from 1 and columns from 0, and the empty third line counts too, so "end" is at
    // 4:0. "p>$" matches at 1:13, which shows that the carriage return is not part of the line.
    // "x*" could match nothing at every position, but only the real x at 2:17 is reported.
    const std::string text = "<p>Cat cat.</p>\r\ncatalog (a+b) C:\\x\r\n\r\nend CAT";
    const TMatchCase cases[] = {
        {"cat", false, false, false, {"1:3:3", "1:7:3", "2:0:3", "4:4:3"}},
        {"cat", true, false, false, {"1:7:3", "2:0:3"}},
        {"cat", false, true, false, {"1:3:3", "1:7:3", "4:4:3"}},
        {"(a+b)", false, false, false, {"2:8:5"}},
        {"C:\\x", true, false, false, {"2:14:4"}},
        {"c[a-z]+", true, false, true, {"1:7:3", "2:0:7"}},
        {"^end", false, false, true, {"4:0:3"}},
        {"p>$", false, false, true, {"1:13:2"}},
        {"cat|end", false, true, true, {"1:3:3", "1:7:3", "4:0:3", "4:4:3"}},
        {"x*", false, false, true, {"2:17:1"}},
        {"dog", false, false, false, {}},
    };
    for (const TMatchCase& c : cases) {
        TFindOptions o{c.pattern, c.matchCase, c.wholeWord, c.regex};
        std::vector<std::string> got;
        for (const TFileMatch& m : Matches(o, text))
            got.push_back(std::to_string(m.line) + ":" + std::to_string(m.column) + ":" + std::to_string(m.length));
        EXPECT_EQ(got, c.want) << c.pattern;
    }
    const std::vector<TFileMatch> m = Matches({"catalog", false, false, false}, text);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].lineText, "catalog (a+b) C:\\x");
}

TEST(FindInFiles, ABadExpressionIsRefusedWithItsReason)
{
    // The expression is compiled in the constructor, so it throws before any search. As plain text
    // the same "(a" is valid.
    EXPECT_THROW(TFilePattern({"(a", false, false, true}), std::invalid_argument);
    EXPECT_NO_THROW(TFilePattern({"(a", false, false, false}));
}

TEST(FindInFiles, SkipsBinaryAndLargeFilesAndCountsThem)
{
    namespace fs = std::filesystem;
    // The random number keeps runs that share the temporary folder apart.
    const fs::path root = fs::temp_directory_path() / ("quillet-findinfiles-" + std::to_string(std::random_device{}()));
    fs::remove_all(root);
    fs::create_directories(root / "sub");
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream(root / fs::u8path(name), std::ios::binary) << text;
    };
    write("a.html", "one needle\nneedle two\n");
    write("sub/b.htm", "no match here");
    write("sub/c.HTML", "x needle");
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 3 + 1 + 6 = 10.
    write("picture.html", std::string("GIF\0needle", 10));
    write("big.html", std::string(2000, 'n') + "needle");
    write("notes.txt", "needle");
    // A name outside ASCII (on Windows only a wide name opens it).
    write("sub/\xC5\x9Ctelo \xE2\x80\x94 \xE6\x97\xA5.html", "needle");
    // Seven files were written. The masks leave out notes.txt but take c.HTML, so case does not
    // matter, and six remain.
    const std::vector<std::string> files = FilesToSearch(root.u8string(), "*.html;*.htm");
    ASSERT_EQ(files.size(), 6u);
    std::vector<std::string> found;
    std::size_t lastDone = 0;
    std::atomic<bool> cancel{false};
    const TFindCounts counts = SearchFiles(
        files, TFilePattern({"needle", false, false, false}),
        [&](TFileMatch&& m) {
            found.push_back(fs::u8path(m.path).filename().u8string() + ":" + std::to_string(m.line));
        },
        [&](std::size_t done) { lastDone = done; }, cancel, 1000);
    EXPECT_EQ(found, (std::vector<std::string>{"a.html:1", "a.html:2", "c.HTML:1",
                                               "\xC5\x9Ctelo \xE2\x80\x94 \xE6\x97\xA5.html:1"}));
    // Four files are searched, one of them without a match; the binary file and the one of 2006
    // bytes, above the limit of 1000, are skipped. The progress count includes skipped files and
    // so reaches 6.
    EXPECT_EQ(counts.searched, 4u);
    EXPECT_EQ(counts.binary, 1u);
    EXPECT_EQ(counts.tooLarge, 1u);
    EXPECT_EQ(counts.unreadable, 0u);
    EXPECT_EQ(counts.matches, 4u);
    EXPECT_EQ(lastDone, 6u);

    // Cancelled after the first file: nothing more is read.
    std::size_t calls = 0;
    const TFindCounts stopped = SearchFiles(
        files, TFilePattern({"needle", false, false, false}), [](TFileMatch&&) {},
        [&](std::size_t) {
            ++calls;
            cancel = true;
        },
        cancel, 1000);
    EXPECT_EQ(calls, 1u);
    // The sum is used because the first file may be of any kind; exactly one was handled before
    // the flag was seen.
    EXPECT_EQ(stopped.searched + stopped.binary + stopped.tooLarge, 1u);
    fs::remove_all(root);
}

} // namespace
