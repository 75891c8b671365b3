/*
 * Exercises the recovery folder, the file lock and the helpers for recovery copies against real
 * files, on systems other than Windows. The fixture gives a test its own temporary folder and
 * takes it away afterwards. The lock test needs a second process, so it forks a child that takes
 * the lock and tells the parent through a pipe how that went.
 */
#include "platform/RecoveryStore.h"

#include <gtest/gtest.h>

#ifndef _WIN32

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class RecoveryStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quillet-recovery-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        // The folder setting lives outside the fixture, so it is cleared before the folder it may
        // point into goes.
        SetRecoveryFolder("");
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string dir_;
};

TEST_F(RecoveryStoreTest, FolderFollowsXdgStateHomeAndIsCreatedWithParents)
{
    const char* old = std::getenv("XDG_STATE_HOME");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("XDG_STATE_HOME", (dir_ + "/deep/state").c_str(), 1);
    const std::string folder = RecoveryFolder();
    // Put back before the first check, since the environment is shared by the whole test process.
    if (old)
        setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(folder, dir_ + "/deep/state/quillet/recovery/");
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(RecoveryStoreTest, AFolderThatCannotBeMadeGivesNoFolder)
{
    // A regular file where a folder is needed makes the creation fail for root too.
    std::ofstream(dir_ + "/file") << "x";
    SetRecoveryFolder(dir_ + "/file/recovery");
    EXPECT_EQ(RecoveryFolder(), "");
}

// A lock held by a running process cannot be taken; once that process has
// ended (even killed), it can.
TEST_F(RecoveryStoreTest, LockIsHeldWhileItsOwnerRunsAndFreedWhenItDies)
{
    const std::string path = dir_ + "/1-2.lock";
    // Nothing is written to release, so the child waits in read, holding the lock, until it is
    // killed.
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto lock = TFileLock::TryTake(path, "1 2\n");
        char c = lock ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        (void)!read(release[0], &c, 1);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_EQ(TFileLock::TryTake(path), nullptr);
    // Read after the refused attempt, which must leave the owner's text alone.
    std::ifstream in(path);
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(contents, "1 2\n");
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped, its descriptors are closed.
    waitpid(child, &status, 0);
    EXPECT_NE(TFileLock::TryTake(path), nullptr);
}

TEST_F(RecoveryStoreTest, InstanceNameIsPidAndStartTime)
{
    const std::string name = RecoveryInstanceName();
    const std::string pid = std::to_string(getpid()) + "-";
    ASSERT_EQ(name.substr(0, pid.size()), pid);
    EXPECT_GT(name.size(), pid.size());
    EXPECT_EQ(name, RecoveryInstanceName());
}

TEST_F(RecoveryStoreTest, StampsAndListing)
{
    const std::string a = dir_ + "/a.qrc";
    std::ofstream(a) << "12345";
    std::ofstream(dir_ + "/a.lock") << "";
    std::ofstream(dir_ + "/b.qrc.damaged") << "";
    const TFileStamp s = ReadFileStamp(a);
    EXPECT_TRUE(s.exists);
    EXPECT_EQ(s.size, 5u);
    EXPECT_NE(s.inode, 0u);
    EXPECT_FALSE(ReadFileStamp(dir_ + "/none").exists);
    EXPECT_EQ(ListRecoveryCopies(dir_), std::vector<std::string>{"a.qrc"});
    EXPECT_TRUE(RenameFile(a, a + ".damaged"));
    EXPECT_TRUE(RemoveFileIfPresent(a + ".damaged"));
    // Removing an absent file counts as success.
    EXPECT_TRUE(RemoveFileIfPresent(a + ".damaged"));
}

} // namespace

#endif
