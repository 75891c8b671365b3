/*
 * Moves real files to the trash with MoveToXdgTrash and reads back what it left on disk. Each test
 * works in a temporary folder of its own, and XDG_DATA_HOME points inside it, so the trash is made
 * there and the user's own is not touched. The checks compare the two halves of an entry, the file
 * under Trash/files and its record under Trash/info, which must share a name. TearDown restores
 * the variable and removes the folder.
 */
#include <gtest/gtest.h>

#ifndef _WIN32

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

#include "platform/Trash.h"

namespace {

class TrashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, since mkdtemp replaces the six X characters in place.
        char tmpl[] = "/tmp/quillet-trash-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        const char* old = std::getenv("XDG_DATA_HOME");
        // hadData_ is kept apart from the text, so that a variable set to nothing is not taken for
        // one that was unset.
        if (old) oldData_ = old, hadData_ = true;
        setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
    }
    void TearDown() override
    {
        if (hadData_)
            setenv("XDG_DATA_HOME", oldData_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        wxFileName::Rmdir(root_, wxPATH_RMDIR_RECURSIVE);
    }
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the next call looks at it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    std::string Read(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    bool Exists(const std::string& path)
    {
        struct stat st;
        // lstat does not follow links, so a link counts as existing even when its target is gone.
        return lstat(path.c_str(), &st) == 0;
    }

    std::string root_;
    std::string oldData_;
    bool hadData_ = false;
};

TEST_F(TrashTest, HomeTrashKeepsFileAndItsOrigin)
{
    // The blank and the percent sign show the difference between the two halves: the trashed file
    // keeps them as they are, the Path line has %20 and %25.
    const std::string file = root_ + "/my page%.html";
    Write(file, "keep me");
    std::string error, trashed;
    ASSERT_TRUE(MoveToXdgTrash(file, error, &trashed)) << error;
    EXPECT_FALSE(Exists(file));
    const std::string trash = root_ + "/data/Trash";
    EXPECT_EQ(trashed, trash + "/files/my page%.html");
    EXPECT_EQ(Read(trashed), "keep me");
    const std::string info = Read(trash + "/info/my page%.html.trashinfo");
    // rfind with position 0 can match only at the start, so this is a test of the prefix.
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + root_ + "/my%20page%25.html\nDeletionDate=", 0), 0u) << info;
    // The date is local time, "YYYY-MM-DDThh:mm:ss", and the entry ends with a line break.
    const std::size_t date = info.find("DeletionDate=") + 13;
    // The date takes 19 characters and the line break one, so nothing may follow them.
    EXPECT_EQ(info.size(), date + 19 + 1);
    EXPECT_EQ(info[date + 10], 'T');
}

TEST_F(TrashTest, SameNameTwiceGetsTwoEntries)
{
    const std::string file = root_ + "/a.txt";
    std::string error, first, second;
    Write(file, "one");
    ASSERT_TRUE(MoveToXdgTrash(file, error, &first)) << error;
    Write(file, "two");
    ASSERT_TRUE(MoveToXdgTrash(file, error, &second)) << error;
    EXPECT_NE(first, second);
    EXPECT_EQ(Read(first), "one");
    EXPECT_EQ(Read(second), "two");
    // How the second name is made unique is left open. The test takes it from the returned path
    // and looks for the record of that name.
    const std::string name = second.substr(second.rfind('/') + 1);
    EXPECT_TRUE(Exists(root_ + "/data/Trash/info/" + name + ".trashinfo"));
}

TEST_F(TrashTest, MissingFileIsAnError)
{
    std::string error;
    EXPECT_FALSE(MoveToXdgTrash(root_ + "/none.txt", error));
    EXPECT_FALSE(error.empty());
    // A failed move must not leave a record without a file.
    EXPECT_FALSE(Exists(root_ + "/data/Trash/info/none.txt.trashinfo"));
}

} // namespace

#endif
