/*
 * Replacements are checked here at three levels: expanding group references, planning edits on
 * bytes held in memory, and planning and writing real files. A pattern turns bytes into a plan,
 * and the plan's edits are then applied to those same bytes. The disk tests collect plans from a
 * folder, change some files after the search and only then write, and that order is what gives
 * them their meaning. Patterns, replacements and preview texts are UTF-8, whereas the file bytes
 * may be Windows-1252.
 */
#include "tools/ReplaceInFiles.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/RecoveryStore.h"

namespace {

namespace fs = std::filesystem;

// The plan is made from `bytes` alone; "f" only fills the path argument, and no such file is
// created here.
TFilePlan PlanOf(const std::string& pattern, const std::string& replacement, std::string_view bytes,
                 bool matchCase = true, bool wholeWord = false, bool regex = false)
{
    return TReplacePattern({{pattern, matchCase, wholeWord, regex}, replacement}).Plan("f", bytes);
}

std::string Replaced(const std::string& pattern, const std::string& replacement, std::string_view bytes,
                     bool matchCase = true, bool wholeWord = false, bool regex = false)
{
    return ApplyEdits(bytes, PlanOf(pattern, replacement, bytes, matchCase, wholeWord, regex).edits);
}

TEST(ReplaceInFiles, ReferencesStandForTheGroups)
{
    struct TCase {
        const char* replacement;
        bool references;
        const char* want;
    };
    // "ab-cd" matched by (a)(b)-(c)?(x)?: groups 1..3 set, 4 unset.
    const TCase cases[] = {
        {"$2$1", true, "ba"},    {"[$0]", true, "[ab-c]"}, {"[$&]", true, "[ab-c]"},
        {"${1}0", true, "a0"},   {"$10", true, "a0"}, // no group 10: group 1, then "0"
        {"$4|$9", true, "|"},                         // unset and missing groups give nothing
        {"$$1", true, "$1"},     {"${x}$", true, "${x}$"}, {"cost $", true, "cost $"},
        {"$1$2", false, "$1$2"}, // plain text stands for itself
    };
    const std::string subject = "ab-c";
    // Entry 0 is the whole match and entry n is group n, each as a start and an end one past the
    // last character: {3, 4} is the "c" of "ab-c". A pair of npos marks a group that took no part.
    const TFilePattern::TSpans spans = {{0, 4}, {0, 1}, {1, 2}, {3, 4}, {std::string::npos, std::string::npos}};
    for (const TCase& c : cases)
        EXPECT_EQ(ExpandReplacement(c.replacement, c.references, subject, spans), c.want) << c.replacement;
}

TEST(ReplaceInFiles, FilesKeepTheirBytesOutsideTheMatches)
{
    struct TCase {
        const char* name;
        std::string bytes, pattern, replacement;
        bool matchCase, wholeWord, regex;
        std::string want;
    };
    // Pattern and replacement have to be turned into the file's encoding: the UTF-8 pair C3 A4
    // goes into a Windows-1252 file as the one byte E4. A byte E9 followed by a space is not valid
    // UTF-8, so such a file counts as Windows-1252. With plain ASCII a declared charset decides,
    // which is why the same replacement is written as E9 in one row and as C3 A9 in the next.
    const TCase cases[] = {
        {"byte order mark and CR LF kept", "\xEF\xBB\xBF<p>cat</p>\r\ncat\r\n", "cat", "dog", true, false, false,
         "\xEF\xBB\xBF<p>dog</p>\r\ndog\r\n"},
        {"mixed line breaks kept", "cat\r\ncat\ncat\rcat", "cat", "dogs", true, false, false,
         "dogs\r\ndogs\ndogs\rdogs"},
        {"UTF-8 stays UTF-8", "caf\xC3\xA9 cat\n", "cat", "ch\xC3\xA4t", true, false, false,
         "caf\xC3\xA9 ch\xC3\xA4t\n"},
        {"Windows-1252 stays Windows-1252", "caf\xE9 cat\r\n", "cat", "ch\xC3\xA4t", true, false, false,
         "caf\xE9 ch\xE4t\r\n"},
        {"plain ASCII without a declaration is Windows-1252", "<p>cafe</p>", "cafe", "caf\xC3\xA9", true, false, false,
         "<p>caf\xE9</p>"},
        {"plain ASCII declaring UTF-8 is UTF-8", "<meta charset=\"utf-8\"><p>cafe</p>", "cafe", "caf\xC3\xA9", true,
         false, false, "<meta charset=\"utf-8\"><p>caf\xC3\xA9</p>"},
        {"a Windows-1252 file matched in its own bytes", "caf\xE9\r\n", "\xC3\xA9", "e", true, false, false,
         "cafe\r\n"},
        {"groups", "<b>one</b> and <b>two</b>", "<b>(.*?)</b>", "<strong>$1</strong>", true, false, true,
         "<strong>one</strong> and <strong>two</strong>"},
        {"a match across a line break", "a,\r\nb", ",\\r\\n", ", ", true, false, true, "a, b"},
        {"case ignored", "Cat CAT cat", "cat", "x", false, false, false, "x x x"},
        {"whole words", "cat catalog cat", "cat", "x", true, true, false, "x catalog x"},
        {"an empty replacement", "a<br>b", "<br>", "", true, false, false, "ab"},
        {"no match: nothing to do", "dog", "cat", "x", true, false, false, "dog"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Replaced(c.pattern, c.replacement, c.bytes, c.matchCase, c.wholeWord, c.regex), c.want) << c.name;
}

TEST(ReplaceInFiles, AReplacementWindows1252CannotHoldSkipsTheFile)
{
    const TFilePlan plan = PlanOf("cat", "\xC4\x9D", "caf\xE9 cat"); // U+011D
    // One character the encoding lacks rules out the whole file, even though "cat" was found in
    // it.
    EXPECT_EQ(plan.skip, TReplaceSkip::CannotEncode);
    EXPECT_TRUE(plan.windows1252);
    // The same replacement is fine in a UTF-8 file.
    EXPECT_EQ(PlanOf("cat", "\xC4\x9D", "caf\xC3\xA9 cat").skip, TReplaceSkip::None);
}

TEST(ReplaceInFiles, ThePreviewShowsEachChangedLineBeforeAndAfter)
{
    const std::string bytes = "\xEF\xBB\xBFone\r\ntwo cat cat\r\nthree\r\ncat\xE2\x80\xA6\r\n";
    const TFilePlan plan = PlanOf("cat", "dog", bytes);
    EXPECT_EQ(plan.Matches(), 3u);
    ASSERT_EQ(plan.lines.size(), 2u);
    EXPECT_EQ(plan.lines[0].line, 2);
    EXPECT_EQ(plan.lines[0].before, "two cat cat");
    EXPECT_EQ(plan.lines[0].after, "two dog dog");
    EXPECT_EQ(plan.lines[0].matches, 2u);
    // Columns count from 0, unlike line numbers: "two " takes 0 to 3, so the first match stands at
    // 4.
    EXPECT_EQ(plan.lines[0].column, 4u);
    EXPECT_EQ(plan.lines[1].line, 4);
    EXPECT_EQ(plan.lines[1].before, "cat\xE2\x80\xA6");
    EXPECT_EQ(plan.lines[1].after, "dog\xE2\x80\xA6");

    // A Windows-1252 file's lines are shown in UTF-8; a match joining two
    // lines shows both.
    const TFilePlan w = PlanOf("x\\r\\ny", "$0!", "a\r\n\xE9x\r\ny\xE9\r\n", true, false, true);
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_EQ(w.lines[0].line, 2);
    EXPECT_EQ(w.lines[0].before, "\xC3\xA9x\r\ny\xC3\xA9");
    EXPECT_EQ(w.lines[0].after, "\xC3\xA9x\r\ny!\xC3\xA9");
    EXPECT_EQ(w.lines[0].firstMatch, "x\r\ny");
    EXPECT_EQ(w.lines[0].firstReplacement, "x\r\ny!");
    // The byte E9 becomes two bytes in the UTF-8 text shown, and the column counts those: "x" is
    // at 2, not 1.
    EXPECT_EQ(w.lines[0].column, 2u);
}

TEST(ReplaceInFiles, ARowShowsThePartThatChanges)
{
    struct TCase {
        const char* before;
        const char* after;
        std::size_t context;
        const char* want;
    };
    // What `before` and `after` share at either end is cut to `context` characters, with an
    // ellipsis where text was left out: with 3, "89 " and " 01" stay around "old". The last
    // letters of the "caf" row share their first byte C3, so the common part has to stop at a
    // whole character, not at a byte. Some literals are split because a hex escape would also take
    // in a following digit or a letter from a to f.
    const TCase cases[] = {
        {"<p>old</p>", "<p>new</p>", 24, "<p>old</p>  \xE2\x86\x92  <p>new</p>"},
        {"0123456789 old 0123456789", "0123456789 new 0123456789", 3,
         "\xE2\x80\xA6"
         "89 old 01\xE2\x80\xA6  \xE2\x86\x92  \xE2\x80\xA6"
         "89 new 01\xE2\x80\xA6"},
        // Characters, not bytes, are counted; a cut never splits one.
        {"\xC3\xA9\xC3\xA9\xC3\xA9x\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9y\xC3\xA9\xC3\xA9\xC3\xA9", 1,
         "\xE2\x80\xA6\xC3\xA9x\xC3\xA9\xE2\x80\xA6  \xE2\x86\x92  \xE2\x80\xA6\xC3\xA9y\xC3\xA9\xE2\x80\xA6"},
        {"caf\xC3\xA9", "caf\xC3\xAA", 0, "\xE2\x80\xA6\xC3\xA9  \xE2\x86\x92  \xE2\x80\xA6\xC3\xAA"},
        {"a,\r\nb", "a, b", 5,
         "a,\xE2\x86\xB5"
         "b  \xE2\x86\x92  a, b"},
        {"x<br>", "x", 24, "x<br>  \xE2\x86\x92  x"},
    };
    for (const TCase& c : cases) {
        TChangedLine line;
        line.before = c.before;
        line.after = c.after;
        EXPECT_EQ(ChangeText(line, c.context), c.want) << c.before;
    }
}

class ReplaceInFilesDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ =
            fs::temp_directory_path() /
            ("quillet-replaceinfiles-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "sub");
    }
    void TearDown() override { fs::remove_all(root_); }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        // Binary mode keeps the line breaks as given. The stream is a temporary, so the file is
        // closed at the end of this statement, before anything reads it.
        std::ofstream(root_ / name, std::ios::binary) << bytes;
        return (root_ / name).u8string();
    }
    std::string Read(const std::string& name)
    {
        std::ifstream in(root_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Runs a search to its end: plans are gathered in the order they arrive, progress is ignored
    // and `cancel` stays false. The 1000 passed last is the size limit, which the 1203 bytes of
    // big.html exceed.
    std::vector<TFilePlan> PlanAll(const TReplaceOptions& o, TReplaceCounts& counts,
                                   const TOpenDocument* open = nullptr)
    {
        std::vector<TFilePlan> plans;
        std::atomic<bool> cancel{false};
        counts = PlanFiles(
            FilesToSearch(root_.u8string(), "*.html"), TReplacePattern(o),
            [&](TFilePlan&& p) { plans.push_back(std::move(p)); }, [](std::size_t) {}, cancel, open, 1000);
        return plans;
    }
    fs::path root_;
};

TEST_F(ReplaceInFilesDisk, WritesThePlannedFilesAndSkipsOnesChangedSinceTheSearch)
{
    Write("a.html", "\xEF\xBB\xBFold\r\nold\r\n");
    Write("sub/b.html", "caf\xE9 old\n");
    Write("sub/c.html", "old one");
    Write("sub/d.html", "old two");
    Write("e.html", "nothing here");
    // The length is passed because the text would otherwise end at the NUL: "GIF", the NUL and
    // "old" make 7 bytes.
    Write("picture.html", std::string("GIF\0old", 7));
    Write("big.html", std::string(1200, ' ') + "old");
    Write("utf16.html", std::string("\xFF\xFEo\0l\0d\0", 8)); // UTF-16 reads as binary
    fs::permissions(root_ / "a.html", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::perms mode = fs::status(root_ / "a.html").permissions();

    TReplaceCounts counts;
    std::vector<TFilePlan> plans = PlanAll({{"old", true, false, false}, "new"}, counts);
    ASSERT_EQ(plans.size(), 4u);
    EXPECT_EQ(counts.files, 4u);
    // a.html has two matches, and b, c and d one each. e.html is searched too but gives no plan,
    // hence 5 files searched and 4 planned.
    EXPECT_EQ(counts.matches, 5u);
    EXPECT_EQ(counts.find.searched, 5u);
    EXPECT_EQ(counts.find.binary, 2u);
    EXPECT_EQ(counts.find.tooLarge, 1u);

    // c.html gets another program's change; d.html the same number of bytes
    // with its time set back, which only its bytes tell.
    Write("sub/c.html", "old one, edited");
    // "old two" and "old 2!!" are both 7 bytes long. The time must be taken before the second
    // write, which would move it.
    const fs::file_time_type dTime = fs::last_write_time(root_ / "sub/d.html");
    Write("sub/d.html", "old 2!!");
    fs::last_write_time(root_ / "sub/d.html", dTime);

    std::vector<TReplaceSkip> got;
    // Taken by reference, because SkipReason is asked about these same plans afterwards.
    for (TFilePlan& p : plans) got.push_back(WritePlannedFile(p));
    EXPECT_EQ(got, (std::vector<TReplaceSkip>{TReplaceSkip::None, TReplaceSkip::None, TReplaceSkip::Changed,
                                              TReplaceSkip::Changed}));
    EXPECT_EQ(Read("a.html"), "\xEF\xBB\xBFnew\r\nnew\r\n");
    EXPECT_EQ(Read("sub/b.html"), "caf\xE9 new\n");
    EXPECT_EQ(Read("sub/c.html"), "old one, edited");
    EXPECT_EQ(Read("sub/d.html"), "old 2!!");
    EXPECT_EQ(Read("picture.html"), std::string("GIF\0old", 7));
    EXPECT_EQ(Read("utf16.html"), std::string("\xFF\xFEo\0l\0d\0", 8));
    EXPECT_EQ(fs::status(root_ / "a.html").permissions(), mode);
    EXPECT_EQ(SkipReason(plans[2]), "skipped: changed since the search");
    EXPECT_EQ(SkipReason(plans[0]), "");
}

TEST_F(ReplaceInFilesDisk, TheOpenDocumentIsPlannedFromTheEditorsText)
{
    const std::string a = Write("a.html", "old on disk");
    Write("b.html", "old");
    // The stamp ties the editor's text to a.html. That text has two matches where the file on disk
    // has one, so the counts tell which of them was planned.
    const TOpenDocument open{ReadFileStamp(a), "typed old, old"};
    TReplaceCounts counts;
    const std::vector<TFilePlan> plans = PlanAll({{"old", true, false, false}, "new"}, counts, &open);
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_TRUE(plans[0].openDocument);
    EXPECT_EQ(plans[0].Matches(), 2u);
    EXPECT_EQ(ApplyEdits(open.text, plans[0].edits), "typed new, new");
    EXPECT_FALSE(plans[1].openDocument);
    EXPECT_EQ(counts.matches, 3u);
}

} // namespace
