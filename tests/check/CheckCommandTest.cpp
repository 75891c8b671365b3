#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "check/CheckCommand.h"

namespace fs = std::filesystem;

namespace {

class TCheckCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("quillet-check-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "site" / "sub");
        run_.dictionaryFolders = {"/usr/share/hunspell"};
        run_.wordListPath = (dir_ / "words.txt").string();
        run_.language = "en-US";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text)
    {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    int Run(std::vector<std::string> args)
    {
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
                              ":3:23: warning: <img> lacks \"alt\" attribute\n");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(TCheckCommandTest, WarningsAloneExitZeroAndACleanPagePrintsNothing)
{
    const std::string clean = Write("site/clean.htm", kClean);
    EXPECT_EQ(Run({clean}), 0);
    EXPECT_EQ(out_.str(), "");
    const std::string warn = Write("warn.html", "<!DOCTYPE html>\n<html><head><title>W</title></head><body>"
                                                "<img src=\"a.png\"></body></html>");
    EXPECT_EQ(Run({warn}), 0);
    EXPECT_EQ(out_.str(), warn + ":2:42: warning: <img> lacks \"alt\" attribute\n");
}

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
        if (files.empty() || files.back() != file) files.push_back(file);
    }
    const fs::path site = dir_ / "site";
    EXPECT_EQ(files, (std::vector<fs::path>{site / "b.html", site / "sub" / "a.HTM"}));
}

TEST_F(TCheckCommandTest, SpellAddsMisspeltWordsAndTheWordListCounts)
{
    const std::string page = Write("s.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>Spel</title></head>\n"
                                             "<body><p>Quillet checks teh page.</p></body></html>\n");
    EXPECT_EQ(Run({page}), 0);
    EXPECT_EQ(out_.str(), "");
    if (!fs::exists("/usr/share/hunspell/en_US.dic")) GTEST_SKIP() << "no en_US dictionary";
    std::ofstream(run_.wordListPath) << "Quillet\n";
    EXPECT_EQ(Run({"--spell", page}), 0);
    EXPECT_EQ(out_.str(), page + ":2:30: warning: possible misspelling \"Spel\"\n" + page +
                              ":3:25: warning: possible misspelling \"teh\"\n");
}

TEST_F(TCheckCommandTest, BadUsageExitsTwo)
{
    EXPECT_EQ(Run({}), 2);
    EXPECT_NE(err_.str().find("usage: quillet --check"), std::string::npos);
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
    EXPECT_EQ(out_.str().substr(0, out_.str().find('\n')), page + ":2:49: error: <foo> is not recognized!");
}

} // namespace
