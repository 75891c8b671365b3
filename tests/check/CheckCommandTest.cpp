/*
 * Runs the command line checker inside the test process on small pages written to disk, and
 * compares its exit code and printed text with what is expected. A test writes pages through the
 * fixture, runs the checker with arguments, then reads the two captured streams, which hold the
 * last run only. The codes expected are 0 when nothing worse than a warning is found, 1 when there
 * is an error and 2 when the arguments cannot be used. Expected places are line and column, both
 * counted from 1, so changing a page's text means counting its columns again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "check/CheckCommand.h"

namespace fs = std::filesystem;

namespace {

class TCheckCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder of each test's own: ctest runs the tests side by side,
        // and other runs of the suite may share the temporary folder.
        dir_ = fs::temp_directory_path() /
               ("quillet-check-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(std::random_device()()));
        // Clears leftovers in case the name was used before; a folder that does not exist is no
        // error here.
        fs::remove_all(dir_);
        // Makes both levels at once. Write makes no folders, so a test that writes elsewhere has
        // to create the folder first.
        fs::create_directories(dir_ / "site" / "sub");
        run_.dictionaryFolders = {"/usr/share/hunspell"};
        // Only the path is set. The list does not exist until a test writes it.
        run_.wordListPath = (dir_ / "words.txt").string();
        run_.language = "en-US";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Returns the path in the form the checker prints, so that tests can use it as the start of an
    // expected line.
    std::string Write(const std::string& name, const std::string& text)
    {
        // With the system's own separators, as a folder's pages are printed.
        const fs::path p = (dir_ / fs::u8path(name)).make_preferred();
        // Binary mode keeps "\n" one byte on Windows too. The unnamed stream closes at the end of
        // the statement, so the text is on disk before the checker reads it.
        std::ofstream(p, std::ios::binary) << text;
        return p.u8string();
    }

    int Run(std::vector<std::string> args)
    {
        // Both streams are emptied first, so a test that needs an earlier run's output has to copy
        // it before running again.
        out_.str("");
        err_.str("");
        args.insert(args.begin(), "--check");
        return RunCheckCommand(args, run_, out_, err_);
    }

    fs::path dir_;
    TCheckRun run_;
    std::ostringstream out_, err_;
};

const char* const kClean = "<!DOCTYPE html>\n<html lang=\"en\"><head><title>Clean</title></head>\n"
                           "<body><p>All good here.</p></body></html>\n";

TEST_F(TCheckCommandTest, PrintsOneLinePerProblemAndExitsOneOnAnError)
{
    const std::string bad = Write("site/bad.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>B</title></head>\n"
                                                   "<body><p>x<foo>y</foo><img src=\"a.png\"></p></body></html>\n");
    EXPECT_EQ(Run({bad}), 1);
    EXPECT_EQ(out_.str(), bad + ":3:11: error: <foo> is not recognized!\n" + bad +
                              ":3:11: warning: discarding unexpected <foo>\n" + bad +
                              ":3:17: warning: discarding unexpected </foo>\n" + bad +
                              ":3:23: warning: <img> lacks \"alt\" attribute\n" + bad +
                              ":3:33: error: The target does not exist: a.png\n");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(TCheckCommandTest, WarningsAloneExitZeroAndACleanPagePrintsNothing)
{
    const std::string clean = Write("site/clean.htm", kClean);
    EXPECT_EQ(Run({clean}), 0);
    EXPECT_EQ(out_.str(), "");
    const std::string warn = Write("warn.html", "<!DOCTYPE html>\n<html><head><title>W</title></head><body>"
                                                "<img src=\"a.png\"></body></html>");
    Write("a.png", "PNG"); // the picture is there: its link is sound
    EXPECT_EQ(Run({warn}), 0);
    EXPECT_EQ(out_.str(), warn + ":2:42: warning: <img> lacks \"alt\" attribute\n");
}

// The two pages expected are bare fragments that draw warnings, because a page without problems
// prints no line and could not be seen here. The "<foo>" in notes.txt would be an error and turn
// the exit code to 1 if that file were read.
TEST_F(TCheckCommandTest, FoldersAreSearchedForPagesInNameOrder)
{
    Write("site/b.html", "<p>b</p>");
    Write("site/sub/a.HTM", "<p>a</p>");
    Write("site/notes.txt", "<foo>");
    Write("site/c.xhtml", "<p>not a .htm file</p>");
    EXPECT_EQ(Run({(dir_ / "site").string()}), 0);
    std::istringstream lines(out_.str());
    std::vector<fs::path> files;
    for (std::string line; std::getline(lines, line);) {
        // The path ends before ":line:" (past a drive's colon).
        const fs::path file = line.substr(0, line.find(':', 2));
        // Only neighbouring lines of one file are merged. A file whose lines came in two separate
        // groups would be listed twice and fail the comparison.
        if (files.empty() || files.back() != file) files.push_back(file);
    }
    const fs::path site = dir_ / "site";
    // The order is that of the paths, not of the bare file names: "b.html" comes before "sub",
    // although "a.HTM" sorts before "b.html".
    EXPECT_EQ(files, (std::vector<fs::path>{site / "b.html", site / "sub" / "a.HTM"}));
}

// A page with no HTML problems around `body`.
std::string CleanPage(const std::string& body)
{
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head>\n<body>\n" + body + "</body></html>\n";
}

TEST_F(TCheckCommandTest, BrokenLinksOfAFolderAreReportedAtTheirPlace)
{
    Write("site/about.html", CleanPage("<h1 id=\"team\">Us</h1>\n"));
    Write("site/logo.png", "PNG");
    const std::string index = Write("site/index.html", CleanPage("<p><a href=\"about.html#team\">ok</a>\n"
                                                                 "<a href=\"missing.html\">gone</a>\n"
                                                                 "<img src=\"Logo.PNG\" alt=\"\">\n"
                                                                 "<a href=\"about.html#nobody\">no name</a>\n"
                                                                 "<a href=\"../outside.html\">out</a>\n"
                                                                 "<a href=\"/sub/page.html?x=1\">root</a></p>\n"));
    // Nothing is expected for this page. "#top" passes although about.html has no such id.
    Write("site/sub/page.html", CleanPage("<p><a href=\"/index.html\">home</a> <a href=\"../about.html#top\">top</a>"
                                          "<img src=\"../logo.png\" alt=\"\"></p>\n"));
    // Stylesheets in the folder have their links checked as well. The address starts after "
    // background: url(", which is 18 characters, so at column 19.
    const std::string css = Write("site/style.css", "body {\n  background: url(img/bg.png);\n}\n");
    EXPECT_EQ(Run({(dir_ / "site").string()}), 1);
    EXPECT_EQ(out_.str(),
              index + ":5:10: error: The target does not exist: missing.html\n" + index +
                  ":6:11: error: The target exists only in another letter case (\"Logo.PNG\" is \"logo.png\"): "
                  "Logo.PNG\n" +
                  index + ":7:10: warning: No id or name \"nobody\" in about.html: about.html#nobody\n" + index +
                  ":8:10: warning: The link leaves the site folder: ../outside.html\n" + css +
                  ":2:19: error: The target does not exist: img/bg.png\n");
    EXPECT_EQ(err_.str(), "");
    // Named as well as found under the folder: checked once.
    const std::string once = out_.str();
    // The page is named first and also sorts before the stylesheet, so the order of the output
    // does not change either.
    EXPECT_EQ(Run({index, (dir_ / "site").string()}), 1);
    EXPECT_EQ(out_.str(), once);
}

TEST_F(TCheckCommandTest, NamesOutsideAsciiAreFoundAndRead)
{
    // "ñ.png" is there, "ø.png" is not (both linked as the URL's %-bytes of
    // UTF-8); the page is "é.html".
    Write("site/\xC3\xB1.png", "PNG");
    // The second address starts at column 44, counted in the page as written, with each %-byte as
    // three characters. The message repeats it undecoded too.
    const std::string page = Write("site/\xC3\xA9.html", CleanPage("<p><img src=\"%C3%B1.png\" alt=\"a\">"
                                                                   "<img src=\"%C3%B8.png\" alt=\"b\"></p>\n"));
    EXPECT_EQ(Run({(dir_ / "site").u8string()}), 1);
    EXPECT_EQ(out_.str(), page + ":4:44: error: The target does not exist: %C3%B8.png\n");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(TCheckCommandTest, LinksResolveAgainstTheSiteFolderOfEachPath)
{
    Write("site/index.html", CleanPage("<p>home</p>\n"));
    fs::create_directories(dir_ / "other");
    const std::string site = (dir_ / "site").string();
    const std::string page = Write("site/sub/p.html", CleanPage("<p><a href=\"../index.html\">up</a>\n"
                                                                "<a href=\"/index.html\">root</a></p>\n"));
    // Named alone, a page's own folder is its site.
    EXPECT_EQ(Run({page}), 1);
    // With site/sub as the site, "../index.html" climbs out of it and "/index.html" is looked for
    // in site/sub, where there is none.
    EXPECT_EQ(out_.str(), page + ":4:13: warning: The link leaves the site folder: ../index.html\n" + page +
                              ":5:10: error: The target does not exist: /index.html\n");
    struct TCase {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // The first three name the site in different ways, and both links of the page then resolve.
    // The others stop with code 2 before printing any problem.
    const TCase cases[] = {
        {{"--site", site, page}, 0, ""},
        {{"--site=" + site, page}, 0, ""},
        {{site, page}, 0, ""}, // the folder named that holds it
        {{"--site", (dir_ / "other").string(), page},
         2,
         "quillet: " + page + ": not inside the site folder " + (dir_ / "other").string() + "\n"},
        {{"--site", (dir_ / "none").string(), page}, 2, "quillet: " + (dir_ / "none").string() + ": no such folder\n"},
        {{page, "--site"}, 2, "quillet: --site needs a folder\n"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Run(c.args), c.code) << c.args[0];
        EXPECT_EQ(out_.str(), "") << c.args[0];
        // Only the start of the error text is compared, up to the length of the expected one, so
        // more text may follow it.
        EXPECT_EQ(err_.str().substr(0, c.err.size()), c.err) << c.args[0];
    }
}

TEST_F(TCheckCommandTest, SpellAddsMisspeltWordsAndTheWordListCounts)
{
    const std::string page = Write("s.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>Spel</title></head>\n"
                                             "<body><p>Quillet checks teh page.</p></body></html>\n");
    // Without --spell the misspelt words go unreported. This half needs no dictionary and
    // therefore runs before the skip.
    EXPECT_EQ(Run({page}), 0);
    EXPECT_EQ(out_.str(), "");
    if (!fs::exists("/usr/share/hunspell/en_US.dic")) GTEST_SKIP() << "no en_US dictionary";
    // Written between the runs, so that "Quillet" counts as known in the second one.
    std::ofstream(run_.wordListPath) << "Quillet\n";
    EXPECT_EQ(Run({"--spell", page}), 0);
    EXPECT_EQ(out_.str(), page + ":2:30: warning: possible misspelling \"Spel\"\n" + page +
                              ":3:25: warning: possible misspelling \"teh\"\n");
}

TEST_F(TCheckCommandTest, BadUsageExitsTwo)
{
    EXPECT_EQ(Run({}), 2);
    EXPECT_NE(err_.str().find("usage: quillet --check"), std::string::npos);
    // The page is a sound one, so the code 2 can come only from the option.
    EXPECT_EQ(Run({"--bogus", Write("x.html", kClean)}), 2);
    EXPECT_NE(err_.str().find("unknown option --bogus"), std::string::npos);
    EXPECT_EQ(Run({(dir_ / "missing.html").string()}), 2);
    EXPECT_NE(err_.str().find("no such file or folder"), std::string::npos);
    EXPECT_EQ(out_.str(), "");
}

TEST_F(TCheckCommandTest, OnlyAFirstCheckArgumentMeansTheChecker)
{
    const char* check[] = {"quillet", "--check", "a.html"};
    const char* open[] = {"quillet", "a.html", "--check"};
    // The array has no null pointer at its end, so argc has to be looked at before argv[1].
    const char* none[] = {"quillet"};
    EXPECT_TRUE(IsCheckCommand(3, check));
    EXPECT_FALSE(IsCheckCommand(3, open));
    EXPECT_FALSE(IsCheckCommand(1, none));
}

TEST_F(TCheckCommandTest, WesternFilesAreReadAsTheEditorReadsThem)
{
    // "café" in Windows-1252: the place counts the é as one column.
    const std::string page = Write("w.html", "<!DOCTYPE html>\n<html><head><title>W</title></head><body>"
                                             "<p>caf\xE9<foo></p></body></html>");
    EXPECT_EQ(Run({page}), 1);
    // Only the first line is compared. "<p>caf" ends at column 47 and the é takes 48, which leaves
    // 49 for <foo>.
    EXPECT_EQ(out_.str().substr(0, out_.str().find('\n')), page + ":2:49: error: <foo> is not recognized!");
}

} // namespace
