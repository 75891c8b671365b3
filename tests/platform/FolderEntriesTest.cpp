/*
 * Reads a small real folder through ReadFolderEntries and checks which names, sizes and times come
 * back. The fixture builds the same tree for each test, with hidden names and three kinds of
 * symbolic link, and removes it afterwards. It needs POSIX calls, so Windows builds leave it out.
 */
#include "platform/FolderEntries.h"

#include <gtest/gtest.h>

#ifndef _WIN32

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Files, folders, hidden ones and links of each kind in a fresh folder.
class FolderEntriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quillet-entries-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        for (const char* d : {"sub", "Zed", ".git"}) ASSERT_EQ(mkdir(Path(d).c_str(), 0700), 0);
        Put("b.html", "abc");
        Put("A.txt", "");
        Put(".hidden.html", "h");
        Put("sub/inner.html", "i");
        // Link targets are relative to the folder holding the link, so "sub" and "b.html" resolve
        // inside dir_.
        ASSERT_EQ(symlink("sub", Path("linkdir").c_str()), 0);
        ASSERT_EQ(symlink("b.html", Path("linkfile").c_str()), 0);
        ASSERT_EQ(symlink("nowhere", Path("dangling").c_str()), 0);
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    void Put(const std::string& name, const std::string& bytes)
    {
        FILE* f = std::fopen(Path(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(bytes.c_str(), f);
        std::fclose(f);
    }
    // Sorted because a folder is read in no fixed order. The order is by byte, so "Zed" comes
    // before "linkdir" and the expected lists must follow that.
    static Names NamesOf(const std::vector<TFolderEntry>& entries)
    {
        Names names;
        for (const TFolderEntry& e : entries) names.push_back(e.name);
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string dir_;
};

TEST_F(FolderEntriesTest, EachPartWithAndWithoutAFilter)
{
    // This also matches ".hidden.html" and "inner.html"; their absence from the expected names
    // shows that hidden files and subfolders' contents are left out.
    const auto html = [](const std::string& name) { return name.find(".html") != std::string::npos; };
    const auto starts = [](const std::string& name) { return name[0] == 'l' || name[0] == 'Z'; };
    struct Case {
        TFolderPart part;
        std::function<bool(const std::string&)> wanted;
        Names expected;
    } cases[] = {
        // A link counts as what it points to; a link to nothing is no folder.
        {TFolderPart::Folders, {}, {"Zed", "linkdir", "sub"}},
        {TFolderPart::Files, {}, {"A.txt", "b.html", "dangling", "linkfile"}},
        {TFolderPart::Files, html, {"b.html"}},
        {TFolderPart::Folders, starts, {"Zed", "linkdir"}},
        {TFolderPart::Files, starts, {"linkfile"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.expected));
        std::vector<TFolderEntry> entries;
        ASSERT_TRUE(ReadFolderEntries(dir_, c.part, entries, c.wanted));
        EXPECT_EQ(NamesOf(entries), c.expected);
    }
}

TEST_F(FolderEntriesTest, FilesCarryTheirSizeAndTime)
{
    // The first time is the last access, the second the last modification, so 1700000000 is the
    // one expected below.
    const struct timespec times[2] = {{1600000000, 0}, {1700000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Path("b.html").c_str(), times, 0), 0);
    std::vector<TFolderEntry> entries;
    ASSERT_TRUE(ReadFolderEntries(dir_, TFolderPart::Files, entries));
    for (const TFolderEntry& e : entries) {
        SCOPED_TRACE(e.name);
        // The link reports its target's values: the 3 bytes of "abc" and the time set on b.html.
        if (e.name == "b.html" || e.name == "linkfile") {
            EXPECT_EQ(e.size, 3u);
            EXPECT_TRUE(e.timeKnown);
            EXPECT_EQ(e.modified, 1700000000);
        } else if (e.name == "A.txt") {
            EXPECT_EQ(e.size, 0u);
            EXPECT_TRUE(e.timeKnown);
        } else {
            EXPECT_EQ(e.name, "dangling");
            EXPECT_FALSE(e.timeKnown);
        }
    }
}

TEST_F(FolderEntriesTest, FolderThatCannotBeReadOrACancelledRead)
{
    std::vector<TFolderEntry> entries;
    EXPECT_FALSE(ReadFolderEntries(Path("absent"), TFolderPart::Files, entries));
    EXPECT_FALSE(ReadFolderEntries(Path("b.html"), TFolderPart::Folders, entries));
    // Root may read a folder whatever its mode, so the refusal can be tested only as another user.
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(Path("sub").c_str(), 0), 0);
        EXPECT_FALSE(ReadFolderEntries(Path("sub"), TFolderPart::Files, entries));
        // Gives the access back so that the teardown can delete what is inside.
        chmod(Path("sub").c_str(), 0700);
    }
    EXPECT_TRUE(entries.empty());
    const std::atomic<bool> cancelled{true};
    // A cancelled read is not a failure: it returns true, here with no entries because the flag
    // was set before the start.
    EXPECT_TRUE(ReadFolderEntries(dir_, TFolderPart::Files, entries, {}, &cancelled));
    EXPECT_TRUE(entries.empty());
}

} // namespace

#endif
