/*
 * Checks safe saving and whole-file reading against real files, with one set of tests for POSIX
 * systems and another for Windows. A typical test puts a file in place, saves over it, then
 * compares the contents, the permissions or identity, and the folder's list of names, where a
 * forgotten temporary file or backup would show up. On POSIX, conditions that would spoil the test
 * process itself, such as a file size limit or a changed user, are set in a forked child that
 * reports back as text. On Windows, failures are provoked with file attributes, a second open
 * handle or a mapped view.
 */
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#ifndef _WIN32

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <grp.h>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;

namespace {

// A fresh folder for one test, removed with everything in it afterwards.
class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the six X's, so this must be a writable array, and
        // dir_ takes its value afterwards.
        char pattern[] = "/tmp/quillet-safefile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        // Some tests take away the right to write in the folder; without that right an ordinary
        // user could not unlink the files in it.
        chmod(dir_.c_str(), 0755);
        // unlink does not remove folders, so a test that makes a subfolder removes it itself;
        // otherwise the rmdir below would fail and leave the folder behind.
        for (const std::string& name : Names()) unlink((dir_ + "/" + name).c_str());
        rmdir(dir_.c_str());
    }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // Lists hidden names too, so temporary files that begin with a dot are seen. The order is
    // whatever readdir gives, so tests that expect several names sort the result first. A folder
    // that cannot be opened gives an empty list.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir_.c_str())) {
            while (dirent* e = readdir(d)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..") names.push_back(n);
            }
            closedir(d);
        }
        return names;
    }

    // Writes with plain system calls, so that the starting state does not depend on the code under
    // test. An existing file is emptied and refilled in place, which keeps its inode.
    static void Put(const std::string& path, const std::string& bytes, mode_t mode)
    {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(fd);
        // The mode is set by chmod because the one given to open is reduced by the umask and
        // ignored for an existing file. Coming last, it can also be one that forbids writing, such
        // as 0444.
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    }

    // Uses EXPECT because a fatal ASSERT can stand only in a function that returns void.
    static std::string Get(const std::string& path)
    {
        std::string bytes, error;
        EXPECT_TRUE(ReadFileBytes(path, bytes, error)) << error;
        return bytes;
    }

    // stat follows links, so for a link this is the mode of its target. The mask 07777 drops the
    // file type and keeps the set-id and sticky bits beside the nine permission bits.
    static mode_t ModeOf(const std::string& path)
    {
        struct stat st;
        EXPECT_EQ(stat(path.c_str(), &st), 0);
        return st.st_mode & 07777;
    }

    std::string dir_;
};

// Runs `body` in a child process and returns the text it reports. With
// `asOtherUser`, a child running as root first becomes an ordinary user, so
// that file permissions are enforced; "skip" means they still are not.
std::string InChild(const std::function<std::string()>& body, bool asOtherUser)
{
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(fds[0]);
        std::string report;
        // The groups go before the user id: after setuid the process would no longer have the
        // right to change them. If one of the steps fails, the body is not run at all.
        if (asOtherUser && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            report = "skip";
        else
            report = body();
        // _exit leaves at once, without running the exit handlers or flushing the buffered output
        // copied from the parent, and without returning into the test framework.
        if (write(fds[1], report.data(), report.size()) < 0) _exit(2);
        _exit(0);
    }
    // While the parent held its own write end, read would not report the end of the data and the
    // loop below would wait forever.
    close(fds[1]);
    std::string report;
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) report.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waits after the pipe is drained, since a child with a long report could block in write until
    // someone reads it. A child ended by a signal or by a failed write gives "child failed", a
    // text that no test expects.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed";
    return report;
}

// Joins result and reason so that one comparison checks both: a report equal to "ok:" also proves
// that the error text was empty.
std::string Outcome(bool ok, const std::string& error) { return (ok ? "ok:" : "failed:") + error; }

// Saves `bytes` to `path` in a child whose file size limit (4 KB) makes the
// write fail as a full disk would; the outcome as Outcome gives it.
std::string SaveOnAFullDisk(const std::string& path, const std::string& bytes)
{
    return InChild(
        [&] {
            // The default action of SIGXFSZ ends the process. With the signal ignored, the write
            // beyond the limit fails with EFBIG instead, and the save gets the chance to clean up.
            signal(SIGXFSZ, SIG_IGN);
            // The limit applies to the size of a file the child writes, so the short old contents
            // still fit into a backup while the tests' 256 KB do not. It ends with the child.
            const rlimit limit{4096, 4096};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
            std::string error;
            return Outcome(WriteFileSafely(path, bytes, error), error);
        },
        false);
}

// Holds a lone 0xE9, which is not valid UTF-8, a CR LF pair and a zero byte in the middle, so a
// text conversion or a C string on the way would change it. The s suffix keeps what follows the
// zero byte.
const std::string kOld = "<p>old \xE9 text</p>\r\n\0tail"s;
// At 16 bytes this is shorter than the 24 of kOld, so a save that left the old tail in place would
// show.
const std::string kNew = "<p>new text</p>\n"s;

} // namespace

TEST_F(SafeFileTest, WritesNewFileWithTheUsualPermissions)
{
    // The umask can be read only by setting it, so a value is set and the former one put back at
    // once.
    const mode_t mask = umask(022);
    umask(mask);
    // Starts with text in it to show that a successful save clears the error.
    std::string error = "stale";
    ASSERT_TRUE(WriteFileSafely(Path("page.html"), kOld, error)) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(Get(Path("page.html")), kOld);
    // The usual mode of a new file: a mask of 022 turns 0666 into 0644.
    EXPECT_EQ(ModeOf(Path("page.html")), 0666 & ~mask);
    EXPECT_EQ(Names(), std::vector<std::string>{"page.html"}); // no temporary file left
}

TEST_F(SafeFileTest, ReplacingKeepsPermissions)
{
    // Under the common umask of 022 a new file would get 0644, which is none of these, so the mode
    // must have been taken from the file being replaced.
    for (const mode_t mode : {mode_t(0640), mode_t(0755), mode_t(0600)}) {
        SCOPED_TRACE(mode);
        Put(Path("page.html"), kOld, mode);
        std::string error;
        ASSERT_TRUE(WriteFileSafely(Path("page.html"), kNew, error)) << error;
        EXPECT_EQ(Get(Path("page.html")), kNew);
        EXPECT_EQ(ModeOf(Path("page.html")), mode);
        EXPECT_EQ(Names().size(), 1u);
    }
}

TEST_F(SafeFileTest, LongestFileNameStillSaves)
{
    // 255 bytes is the usual limit for one name, so a temporary name made by adding to this one
    // would be refused. The first save creates the file and the second replaces it.
    const std::string name(255, 'n');
    std::string error;
    ASSERT_TRUE(WriteFileSafely(Path(name), kOld, error)) << error;
    ASSERT_TRUE(WriteFileSafely(Path(name), kNew, error)) << error;
    EXPECT_EQ(Get(Path(name)), kNew);
    EXPECT_EQ(Names(), std::vector<std::string>{name});
}

TEST_F(SafeFileTest, WritesThroughSymbolicLink)
{
    Put(Path("real.html"), kOld, 0644);
    // The link's target is relative, so it must be resolved against the folder of the link and not
    // the current one.
    ASSERT_EQ(symlink("real.html", Path("link.html").c_str()), 0);
    std::string error;
    ASSERT_TRUE(WriteFileSafely(Path("link.html"), kNew, error)) << error;
    struct stat st;
    // lstat looks at the link itself. Had the save renamed a new file over the link, this would be
    // a regular file and real.html would still hold the old contents.
    ASSERT_EQ(lstat(Path("link.html").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Get(Path("real.html")), kNew);
}

// The program's own files: only the owner reads them, and a link at the name
// is replaced, never written through.
TEST_F(SafeFileTest, OwnFilesAreTheOwnersAndNeverWrittenThroughALink)
{
    // With a mask of 0 the system takes away no permissions, so the 0600 expected below must come
    // from the function itself. The mask is put back before the first ASSERT, which could leave
    // the test early.
    const mode_t mask = umask(0);
    std::string error;
    const bool wrote = WriteOwnFileSafely(Path("1-1.qrc"), kOld, error);
    umask(mask);
    ASSERT_TRUE(wrote) << error;
    EXPECT_EQ(Get(Path("1-1.qrc")), kOld);
    EXPECT_EQ(ModeOf(Path("1-1.qrc")), 0600u);
    // An own file does not inherit the mode of what it replaces, unlike in WriteFileSafely: 0644
    // before the save becomes 0600 after it.
    Put(Path("1-1.qrc"), kOld, 0644);
    ASSERT_TRUE(WriteOwnFileSafely(Path("1-1.qrc"), kNew, error)) << error;
    EXPECT_EQ(ModeOf(Path("1-1.qrc")), 0600u);

    Put(Path("victim.html"), kOld, 0644);
    ASSERT_EQ(symlink(Path("victim.html").c_str(), Path("2-2.qrc").c_str()), 0);
    ASSERT_TRUE(WriteOwnFileSafely(Path("2-2.qrc"), kNew, error)) << error;
    // The link's target keeps its old contents, and the lstat below finds a regular file where the
    // link was.
    EXPECT_EQ(Get(Path("victim.html")), kOld);
    struct stat st;
    ASSERT_EQ(lstat(Path("2-2.qrc").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(Get(Path("2-2.qrc")), kNew);
    // A link to nowhere is replaced too, and nothing is made where it pointed.
    ASSERT_EQ(symlink(Path("made.html").c_str(), Path("3-3.qrc").c_str()), 0);
    ASSERT_TRUE(WriteOwnFileSafely(Path("3-3.qrc"), kNew, error)) << error;
    EXPECT_EQ(access(Path("made.html").c_str(), F_OK), -1);
    std::vector<std::string> names = Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"1-1.qrc", "2-2.qrc", "3-3.qrc", "victim.html"}));
}

// The id of a process that has ended.
pid_t EndedProcess()
{
    // The child is waited for because an ended process keeps its id as a zombie until its parent
    // has reaped it.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// What a save cut short by a crash leaves in a folder is removed by the next
// save there; nothing else is.
TEST_F(SafeFileTest, TheNextSaveRemovesTheTemporaryFilesOfEndedSaves)
{
    const std::string dead = std::to_string(EndedProcess());
    // The parent of the test process serves as a running process other than the one that saves.
    const std::string alive = std::to_string(getppid());
    // The pattern is a dot, the file's name, ".save-", the process id, a hyphen and a number. For
    // an ended process 1234, ".page.html.save-1234-0" goes although the save below is of
    // other.html, so the cleanup covers the folder and not just the saved name.
    const std::vector<std::string> gone = {".page.html.save-" + dead + "-0", ".big.html.save-" + dead + "-17"};
    // These names stray from the pattern in one point or another, such as a letter after the
    // number or no number at all, or they belong to a running process. They must survive the save.
    const std::vector<std::string> kept = {
        ".page.html.save-" + dead + "-backup-0", // old contents kept after a failure
        ".page.html.save-" + alive + "-0",       // a process that runs
        "page.html.save-" + dead + "-0",         // not hidden: someone's own file
        ".page.html.save-" + dead + "-0x",       ".page.html.save-" + dead, "page.html",
    };
    for (const std::string& n : gone) Put(Path(n), "part of a save", 0644);
    for (const std::string& n : kept) Put(Path(n), "keep", 0644);
    // The link and the folder match the pattern by name, but they are not regular files and so
    // must stay.
    ASSERT_EQ(symlink("page.html", Path(".link.html.save-" + dead + "-1").c_str()), 0);
    ASSERT_EQ(mkdir(Path(".dir.html.save-" + dead + "-2").c_str(), 0755), 0);
    std::string error;
    ASSERT_TRUE(WriteFileSafely(Path("other.html"), kNew, error)) << error;
    std::vector<std::string> names = Names();
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = kept;
    expected.push_back("other.html");
    expected.push_back(".link.html.save-" + dead + "-1");
    expected.push_back(".dir.html.save-" + dead + "-2");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    rmdir(Path(".dir.html.save-" + dead + "-2").c_str());
}

// Where the system has no unnamed files, the named temporary file works the
// same and goes once the file has its name.
TEST_F(SafeFileTest, NamedTemporaryFilesWhereThereAreNoUnnamedOnes)
{
    // The switch holds for the whole process. The results are therefore kept in variables and the
    // switch is put back before the first ASSERT, so that a failure here does not change how later
    // tests save.
    UseUnnamedTempFiles(false);
    std::string error;
    const bool first = WriteFileSafely(Path("page.html"), kOld, error);
    const bool second = WriteFileSafely(Path("page.html"), kNew, error);
    const bool own = WriteOwnFileSafely(Path("1-1.qrc"), kOld, error);
    UseUnnamedTempFiles(true);
    ASSERT_TRUE(first && second && own) << error;
    EXPECT_EQ(Get(Path("page.html")), kNew);
    EXPECT_EQ(ModeOf(Path("1-1.qrc")), 0600u);
    std::vector<std::string> names = Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"1-1.qrc", "page.html"}));
}

TEST_F(SafeFileTest, MissingFolderFailsWithReason)
{
    std::string error;
    EXPECT_FALSE(WriteFileSafely(Path("gone/page.html"), kNew, error));
    // The reason is exactly the system's text with nothing added, and the missing folder is not
    // made for the caller.
    EXPECT_EQ(error, std::strerror(ENOENT));
}

TEST_F(SafeFileTest, FolderWithoutWriteRightsKeepsOldFile)
{
    Put(Path("page.html"), kOld, 0644);
    // 0555 lets names be looked up but none be made. It also opens the folder, which mkdtemp made
    // 0700, to the other user that the child may become.
    ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
    const std::string report = InChild(
        [&] {
            // Where the child can write in spite of the mode, the save would succeed and the test
            // would prove nothing, so it is skipped.
            if (access(dir_.c_str(), W_OK) == 0) return std::string("skip");
            std::string error;
            return Outcome(WriteFileSafely(Path("page.html"), kNew, error), error);
        },
        true);
    if (report == "skip") GTEST_SKIP() << "permissions are not enforced here";
    EXPECT_EQ(report, "failed:"s + std::strerror(EACCES));
    chmod(dir_.c_str(), 0755);
    EXPECT_EQ(Get(Path("page.html")), kOld);
    EXPECT_EQ(Names(), std::vector<std::string>{"page.html"});
}

TEST_F(SafeFileTest, ReadOnlyFileIsNotReplacedEvenInAWritableFolder)
{
    Put(Path("page.html"), kOld, 0444);
    // Renaming a new file over an old one needs rights to the folder and not to the file. In this
    // open folder the save is refused only because the function respects the file's own mode.
    ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
    const std::string report = InChild(
        [&] {
            // The case needs both a file that cannot be written and a folder that can; if either
            // is not so, the test is skipped.
            if (access(Path("page.html").c_str(), W_OK) == 0 || access(dir_.c_str(), W_OK) != 0)
                return std::string("skip");
            std::string error;
            return Outcome(WriteFileSafely(Path("page.html"), kNew, error), error);
        },
        true);
    if (report == "skip") GTEST_SKIP() << "permissions are not enforced here";
    EXPECT_EQ(report, "failed:"s + std::strerror(EACCES));
    EXPECT_EQ(Get(Path("page.html")), kOld);
    EXPECT_EQ(ModeOf(Path("page.html")), 0444u);
    EXPECT_EQ(Names(), std::vector<std::string>{"page.html"});
}

TEST_F(SafeFileTest, FullDiskKeepsOldFile)
{
    Put(Path("page.html"), kOld, 0640);
    // 256 KB is 64 times the limit of 4096 bytes, so the write breaks off long before the end.
    const std::string report = SaveOnAFullDisk(Path("page.html"), std::string(256 * 1024, 'x'));
    // Going over a size limit gives EFBIG, where a disk that is really full would give ENOSPC.
    EXPECT_EQ(report, "failed:"s + std::strerror(EFBIG));
    EXPECT_EQ(Get(Path("page.html")), kOld);
    EXPECT_EQ(ModeOf(Path("page.html")), 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"page.html"});
}

// Two names of one file: a save through either keeps them one file, and a
// save that fails on the way leaves the old contents under both.
TEST_F(SafeFileTest, HardLinksStayOneFile)
{
    Put(Path("hard1.html"), kOld, 0640);
    ASSERT_EQ(link(Path("hard1.html").c_str(), Path("hard2.html").c_str()), 0);
    struct stat before;
    ASSERT_EQ(stat(Path("hard1.html").c_str(), &before), 0);

    std::string error;
    ASSERT_TRUE(WriteFileSafely(Path("hard1.html"), kNew, error)) << error;
    EXPECT_EQ(Get(Path("hard1.html")), kNew);
    EXPECT_EQ(Get(Path("hard2.html")), kNew);
    struct stat after;
    ASSERT_EQ(stat(Path("hard2.html").c_str(), &after), 0);
    // The same inode shows that the file was written in place. A rename would have given
    // hard1.html a new file and left hard2.html alone with the old contents.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    std::vector<std::string> names = Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"hard1.html", "hard2.html"})) << "no backup left";

    // The new contents do not fit (a file size limit stands for a full
    // disk): the old ones come back from the backup.
    const std::string report = SaveOnAFullDisk(Path("hard2.html"), std::string(256 * 1024, 'x'));
    // rfind with position 0 returns 0 only if the report begins with this text, so the message may
    // go on after the system's reason.
    EXPECT_EQ(report.rfind("failed:"s + std::strerror(EFBIG), 0), 0u) << report;
    // The old contents are now kNew, which the first save wrote, and they must be back under both
    // names.
    EXPECT_EQ(Get(Path("hard1.html")), kNew);
    EXPECT_EQ(Get(Path("hard2.html")), kNew);
    ASSERT_EQ(stat(Path("hard1.html").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    names = Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"hard1.html", "hard2.html"})) << "no backup left";
}

TEST_F(SafeFileTest, TargetThatIsAFolderIsRefused)
{
    ASSERT_EQ(mkdir(Path("sub").c_str(), 0755), 0);
    std::string error;
    EXPECT_FALSE(WriteFileSafely(Path("sub"), kNew, error));
    // The folder is recognised as such and named in the reason, and the list of names shows that
    // nothing was left beside it.
    EXPECT_EQ(error, std::strerror(EISDIR));
    EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
    rmdir(Path("sub").c_str());
}

TEST_F(SafeFileTest, ReadsBytesAndReportsFailures)
{
    Put(Path("data.bin"), kOld, 0644);
    std::string out, error;
    ASSERT_TRUE(ReadFileBytes(Path("data.bin"), out, error));
    EXPECT_EQ(out, kOld);

    // A long file must come back whole, with its 0xE9 bytes unconverted.
    const std::string big(200000, '\xE9');
    Put(Path("big.txt"), big, 0644);
    ASSERT_TRUE(ReadFileBytes(Path("big.txt"), out, error));
    EXPECT_EQ(out, big);

    // Filled beforehand to show that a failed read empties the output instead of leaving earlier
    // contents for the caller to take as the file's.
    out = "previous";
    EXPECT_FALSE(ReadFileBytes(Path("missing.html"), out, error));
    EXPECT_EQ(error, std::strerror(ENOENT));
    EXPECT_TRUE(out.empty());

    // A folder can be opened for reading on POSIX systems, but its bytes cannot be read; the
    // caller gets EISDIR.
    EXPECT_FALSE(ReadFileBytes(dir_, out, error));
    EXPECT_EQ(error, std::strerror(EISDIR));

    Put(Path("secret.html"), kOld, 0000);
    // Read in a child because root may read a file of mode 0000, so a test run by root has to
    // change its user first.
    const std::string report = InChild(
        [&] {
            if (access(Path("secret.html").c_str(), R_OK) == 0) return std::string("skip");
            std::string bytes = "previous", why;
            const bool ok = ReadFileBytes(Path("secret.html"), bytes, why);
            // Output that was not emptied adds to the report and so breaks the comparison below.
            return Outcome(ok, why) + (bytes.empty() ? "" : " (not emptied)");
        },
        true);
    if (report != "skip") {
        EXPECT_EQ(report, "failed:"s + std::strerror(EACCES));
    }
}

// Only regular files are read. A FIFO with no writer and /dev/zero are
// refused at once: each read runs in a child that is stopped after 20 s and
// may use at most 1 GB, so a read that waits or never ends fails the test.
TEST_F(SafeFileTest, ReadsOnlyRegularFiles)
{
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    // The two links show that the target's type decides: the link to the FIFO is refused and the
    // link to the page is read.
    ASSERT_EQ(symlink("pipe", Path("link-to-pipe").c_str()), 0);
    Put(Path("page.html"), kOld, 0644);
    ASSERT_EQ(symlink("page.html", Path("link-to-page").c_str()), 0);
    // A folder counts as the same kind of failure as a FIFO or a device, but its message is the
    // system's own for EISDIR.
    const struct {
        std::string path, outcome;
    } cases[] = {
        {Path("pipe"), "refused:not a regular file"}, {Path("link-to-pipe"), "refused:not a regular file"},
        {"/dev/zero", "refused:not a regular file"},  {"/dev/null", "refused:not a regular file"},
        {dir_, "refused:"s + std::strerror(EISDIR)},  {Path("link-to-page"), "ok:"},
    };
    for (const auto& c : cases) {
        const std::string report = InChild(
            [&] {
                // SIGALRM ends the child by default, and InChild then reports "child failed",
                // which matches no expected outcome.
                alarm(20);
                struct rlimit limit = {1u << 30, 1u << 30};
                setrlimit(RLIMIT_AS, &limit);
                std::string bytes = "previous", error;
                // Starts as System, which neither outcome accepts, so the call must set it itself:
                // None on success and NotRegularFile on refusal.
                TReadFailure why = TReadFailure::System;
                const bool ok = ReadFileBytes(c.path, bytes, error, &why);
                if (ok) return std::string(why == TReadFailure::None && bytes == kOld ? "ok:" : "wrong bytes");
                if (!bytes.empty()) return std::string("not emptied");
                return (why == TReadFailure::NotRegularFile ? "refused:" : "failed:") + error;
            },
            false);
        EXPECT_EQ(report, c.outcome) << c.path;
    }
    EXPECT_EQ(NotRegularFileMessage("/tmp/pipe"), "/tmp/pipe is not a regular file and cannot be opened.");
}

TEST_F(SafeFileTest, ReadRefusesFilesOverTheLimit)
{
    Put(Path("settings.reg"), std::string(100, 'x'), 0644);
    std::string out = "previous", error;
    TReadFailure why = TReadFailure::None;
    // The limit is the largest size still read: 100 bytes are refused with a limit of 99 and
    // accepted with 100.
    EXPECT_FALSE(ReadFileBytes(Path("settings.reg"), out, error, &why, 99));
    EXPECT_EQ(why, TReadFailure::TooLarge);
    EXPECT_EQ(error, std::strerror(EFBIG));
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(ReadFileBytes(Path("settings.reg"), out, error, &why, 100));
    // The second call must also reset the failure kind that the first one left as TooLarge.
    EXPECT_EQ(why, TReadFailure::None);
    EXPECT_EQ(out.size(), 100u);
}

#else // Windows

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/WinText.h"

using namespace std::string_literals;

namespace {

// A fresh folder for one test, removed with everything in it afterwards.
class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH + 1];
        ASSERT_GT(GetTempPathW(MAX_PATH + 1, temp), 0u);
        // CreateDirectoryW fails if the name exists, so the folder taken is a new one. Process
        // 1234 tries quillet-safefile-1234-0 first and goes on to -1 if an earlier run left that
        // behind. GetTempPathW ends its path with a backslash, so none is added.
        for (unsigned n = 0; n < 1000 && dir_.empty(); ++n) {
            const std::wstring candidate = std::wstring(temp) + L"quillet-safefile-" +
                                           std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(n);
            if (CreateDirectoryW(candidate.c_str(), nullptr)) dir_ = Narrow(candidate);
        }
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override
    {
        for (const std::string& name : Names()) {
            const std::wstring path = Wide(Path(name));
            // DeleteFileW refuses a read-only file, so the attribute is cleared first.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(path.c_str());
        }
        RemoveDirectoryW(Wide(dir_).c_str());
    }

    std::string Path(const std::string& name) const { return dir_ + "\\" + name; }

    // The folder's names, sorted.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW(Wide(dir_ + "\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return names;
        // FindFirstFileW has already delivered the first entry, so it is handled before the next
        // one is asked for.
        do {
            const std::string n = Narrow(found.cFileName);
            if (n != "." && n != "..") names.push_back(n);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        std::sort(names.begin(), names.end());
        return names;
    }

    // Creates the file or empties an existing one, without using the code under test.
    static void Put(const std::string& path, const std::string& bytes)
    {
        HANDLE file =
            CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        // EXPECT goes on after a failure, so the handle is still closed. Left open without
        // sharing, it would block later access to the file.
        EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
        EXPECT_EQ(written, bytes.size());
        CloseHandle(file);
    }

    static std::string Get(const std::string& path)
    {
        std::string bytes, error;
        EXPECT_TRUE(ReadFileBytes(path, bytes, error)) << error;
        return bytes;
    }

    // The file's identity on its volume and its number of names.
    struct TIdentity {
        unsigned long long index = 0;
        DWORD links = 0;
    };
    static TIdentity IdentityOf(const std::string& path)
    {
        TIdentity id;
        // Asks just for attributes and shares everything, so that it gets along with other open
        // handles to the file.
        HANDLE file = CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
        BY_HANDLE_FILE_INFORMATION info;
        if (file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info)) {
            // Joins two 32-bit halves: high 1 and low 2 give 4294967298. The cast comes first
            // because a 32-bit value cannot be shifted by 32. If the file cannot be opened, both
            // fields stay 0 and the checks for two links fail.
            id.index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
            id.links = info.nNumberOfLinks;
        }
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        return id;
    }

    // hard1.html and hard2.html: two names of one file holding kOld.
    void MakeLinkedPair()
    {
        Put(Path("hard1.html"), kOld);
        ASSERT_TRUE(CreateHardLinkW(Wide(Path("hard2.html")).c_str(), Wide(Path("hard1.html")).c_str(), nullptr))
            << GetLastError();
        ASSERT_EQ(IdentityOf(Path("hard1.html")).links, 2u);
    }

    // Gives the system's message for a code, as the tests expect it in an error. Such messages
    // usually end in a line break, so trailing breaks and spaces are cut; an unknown code gives an
    // empty text.
    static std::string SystemText(DWORD code)
    {
        wchar_t* buffer = nullptr;
        // With ALLOCATE_BUFFER the system reserves the text and stores its address through the
        // pointer passed, hence the cast; LocalFree gives it back. IGNORE_INSERTS leaves
        // placeholders such as %1 alone, as there are no arguments to fill them.
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
        std::string text = buffer ? Narrow(buffer) : std::string();
        if (buffer) LocalFree(buffer);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
        return text;
    }

    static const std::string kOld, kNew;
    std::string dir_;
};

const std::string SafeFileTest::kOld = "<p>old \xE9 text</p>\r\n\0tail"s;
const std::string SafeFileTest::kNew = "<p>new text</p>\n"s;

} // namespace

TEST_F(SafeFileTest, WritesAndReplacesLeavingNoTemporaryFile)
{
    std::string error = "stale";
    ASSERT_TRUE(WriteFileSafely(Path("page.html"), kOld, error)) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(Get(Path("page.html")), kOld);
    // The first save had no file to replace and this one does, so both ways are covered before the
    // folder is listed.
    ASSERT_TRUE(WriteFileSafely(Path("page.html"), kNew, error)) << error;
    EXPECT_EQ(Get(Path("page.html")), kNew);
    EXPECT_EQ(Names(), std::vector<std::string>{"page.html"});
}

TEST_F(SafeFileTest, OwnFilesReplaceWhatHasTheirName)
{
    Put(Path("1-1.qrc"), kOld);
    std::string error;
    ASSERT_TRUE(WriteOwnFileSafely(Path("1-1.qrc"), kNew, error)) << error;
    EXPECT_EQ(Get(Path("1-1.qrc")), kNew);
    EXPECT_EQ(Names(), std::vector<std::string>{"1-1.qrc"});
}

// The temporary files of a save whose process has ended go with the next
// save into that folder; nothing else does.
TEST_F(SafeFileTest, TheNextSaveRemovesTheTemporaryFilesOfEndedSaves)
{
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // CreateProcessW may change the command line it is given, so it must be an array and not a
    // literal.
    wchar_t command[] = L"cmd.exe /c exit";
    ASSERT_TRUE(
        CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi));
    // The process must have ended before the save, or its temporary file would rightly be kept.
    WaitForSingleObject(pi.hProcess, 10000);
    const std::string dead = std::to_string(pi.dwProcessId);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    const std::string alive = std::to_string(GetCurrentProcessId());
    // Here the pattern is a tilde, the file's name, ".qsave-", the process id, a dot, a number and
    // ".tmp".
    Put(Path("~page.html.qsave-" + dead + ".0.tmp"), "part of a save");
    // Kept are a backup, a file of this running process, a name without "qsave", a temporary name
    // of another form and a plain file.
    const std::vector<std::string> kept = {"~page.html.qsave-" + dead + ".backup-0.tmp",
                                           "~page.html.qsave-" + alive + ".0.tmp", "~page.html." + dead + ".0.tmp",
                                           "~WRL0001.tmp", "page.html"};
    for (const std::string& n : kept) Put(Path(n), "keep");
    std::string error;
    ASSERT_TRUE(WriteFileSafely(Path("other.html"), kNew, error)) << error;
    std::vector<std::string> expected = kept;
    expected.push_back("other.html");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
}

TEST_F(SafeFileTest, ReadOnlyFileAndFolderAreRefused)
{
    Put(Path("page.html"), kOld);
    // The file is read-only while the folder stays writable, so the refusal must come from the
    // file's attribute.
    ASSERT_TRUE(SetFileAttributesW(Wide(Path("page.html")).c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(CreateDirectoryW(Wide(Path("sub")).c_str(), nullptr));
    for (const char* name : {"page.html", "sub"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(WriteFileSafely(Path(name), kNew, error));
        // Both are refused with the same system text, unlike on POSIX, where a folder gives
        // EISDIR.
        EXPECT_EQ(error, SystemText(ERROR_ACCESS_DENIED));
    }
    EXPECT_EQ(Get(Path("page.html")), kOld);
    EXPECT_EQ(Names(), (std::vector<std::string>{"page.html", "sub"}));
    // TearDown deletes files only, and the folder under test must be empty before it can be
    // removed.
    RemoveDirectoryW(Wide(Path("sub")).c_str());
}

// Two names of one file: a save through either keeps them one file.
TEST_F(SafeFileTest, HardLinksStayOneFile)
{
    MakeLinkedPair();
    const TIdentity before = IdentityOf(Path("hard1.html"));
    std::string error;
    ASSERT_TRUE(WriteFileSafely(Path("hard1.html"), kNew, error)) << error;
    EXPECT_EQ(Get(Path("hard1.html")), kNew);
    EXPECT_EQ(Get(Path("hard2.html")), kNew);
    const TIdentity after = IdentityOf(Path("hard2.html"));
    // An equal index means that the file was written in place; a new file moved to hard1.html
    // would have left hard2.html with the old one.
    EXPECT_EQ(after.index, before.index);
    EXPECT_EQ(after.links, 2u);
    // Shorter contents through the other name: nothing of the old is left.
    ASSERT_TRUE(WriteFileSafely(Path("hard2.html"), "<p>", error)) << error;
    EXPECT_EQ(Get(Path("hard1.html")), "<p>");
    EXPECT_EQ(IdentityOf(Path("hard1.html")).links, 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"hard1.html", "hard2.html"})) << "no backup left";
}

// Another program holds the file open and lets nobody write it: the save
// fails with the system's reason and both names keep the old contents.
TEST_F(SafeFileTest, LinkedFileThatAnotherProgramLocksKeepsItsContents)
{
    MakeLinkedPair();
    // Sharing belongs to the file and not to the name, so a handle opened through hard2.html also
    // blocks a save through hard1.html. FILE_SHARE_READ alone lets others read but not write.
    HANDLE other = CreateFileW(Wide(Path("hard2.html")).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    std::string error;
    const bool saved = WriteFileSafely(Path("hard1.html"), kNew, error);
    // Closed before the checks, so that a failing one cannot leave the file locked against
    // TearDown.
    CloseHandle(other);
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, SystemText(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(Get(Path("hard1.html")), kOld);
    EXPECT_EQ(Get(Path("hard2.html")), kOld);
    EXPECT_EQ(IdentityOf(Path("hard1.html")).links, 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"hard1.html", "hard2.html"})) << "no backup left";
}

// Another program has the file mapped into its memory, so that it cannot be
// made shorter: shorter contents are written over the old ones before the
// cut fails, so the old contents are put back and both names hold them again.
TEST_F(SafeFileTest, LinkedFileWhoseWriteFailsGetsItsOldContentsBack)
{
    MakeLinkedPair();
    // Writing is shared this time, so the save gets as far as changing the file.
    HANDLE other = CreateFileW(Wide(Path("hard2.html")).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    // Sizes of 0 and 0 map the file at its full length of 24 bytes.
    HANDLE mapping = CreateFileMappingW(other, nullptr, PAGE_READONLY, 0, 0, nullptr);
    ASSERT_NE(mapping, nullptr) << GetLastError();
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    ASSERT_NE(view, nullptr) << GetLastError();
    std::string error;
    // Three bytes replace 24, so the file would have to be cut while the view is still mapped,
    // which Windows refuses.
    const bool saved = WriteFileSafely(Path("hard1.html"), "<b>", error);
    UnmapViewOfFile(view);
    CloseHandle(mapping);
    CloseHandle(other);
    EXPECT_FALSE(saved);
    // The system's reason is followed by what became of the file, so that the user knows the old
    // contents are back.
    EXPECT_EQ(error, SystemText(ERROR_USER_MAPPED_FILE) + "; the file keeps its old contents");
    EXPECT_EQ(Get(Path("hard1.html")), kOld);
    EXPECT_EQ(Get(Path("hard2.html")), kOld);
    EXPECT_EQ(IdentityOf(Path("hard1.html")).links, 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"hard1.html", "hard2.html"})) << "no backup left";
}

#endif
