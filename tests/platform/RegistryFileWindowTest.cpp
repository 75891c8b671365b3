// The settings file on systems without a registry: kept parsed between
// accesses, read again when someone else changed it, and merged with what
// another running copy wrote.
#include "WindowFixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

#include "app/SettingsStore.h"
#include "platform/Registry.h"
#include "platform/SafeFile.h"

namespace {

class TRegistryFile : public TWindowTest {
protected:
    std::string File() const { return TRegistryKey::RootFilePath(TRegRoot::CurrentUser); }

    // Writes the file as another running copy would: a new file renamed over it.
    void WriteAsOtherCopy(const std::string& text) const
    {
        std::string error;
        ASSERT_TRUE(WriteFileSafely(File(), text, error)) << error;
    }
};

const char* const kUser = "[Software\\\\Brightfold\\\\Quillet\\\\user]\n";

} // namespace

TEST_F(TRegistryFile, TwoCopiesOnlyOverwriteTheValuesBothWrote)
{
    {
        TSettingsStore s;
        s.WriteString("user", "name", "Ann");
        s.WriteString("user", "phone", "1");
    }
    // This copy opens the store and writes; meanwhile the other copy writes
    // its own values, one of them the same.
    TSettingsStore mine;
    mine.WriteString("user", "name", "Bea");
    WriteAsOtherCopy(std::string(kUser) + "name=Cy\nphone=1\nmail=cy@example.org\n");
    mine.Close();
    TSettingsStore after;
    EXPECT_EQ(after.ReadString("user", "name", ""), "Bea");            // both wrote it: the last wins
    EXPECT_EQ(after.ReadString("user", "mail", ""), "cy@example.org"); // the other copy's stays
    EXPECT_EQ(after.ReadString("user", "phone", ""), "1");
}

TEST_F(TRegistryFile, FileIsReadAgainOnlyWhenItChanged)
{
    {
        TSettingsStore s;
        s.WriteString("user", "name", "Ann");
    }
    EXPECT_EQ(TSettingsStore().ReadString("user", "name", ""), "Ann");
    // Another copy replaces the file: the next access sees its values.
    WriteAsOtherCopy(std::string(kUser) + "name=Cyd\n");
    EXPECT_EQ(TSettingsStore().ReadString("user", "name", ""), "Cyd");

    // The file rewritten in place, at the same length, with its old modification
    // time put back: to the store the file has not changed, so it is not
    // read again (this is what keeps every access from parsing the file).
    struct stat before;
    ASSERT_EQ(stat(File().c_str(), &before), 0);
    const std::string same = std::string(kUser) + "name=Dee\n";
    ASSERT_EQ(same.size(), static_cast<std::size_t>(before.st_size));
    const int fd = open(File().c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, same.data(), same.size()), static_cast<ssize_t>(same.size()));
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(futimens(fd, times), 0);
    close(fd);
    EXPECT_EQ(TSettingsStore().ReadString("user", "name", ""), "Cyd");
    // A change of size is seen.
    WriteAsOtherCopy(std::string(kUser) + "name=Evelyn\n");
    EXPECT_EQ(TSettingsStore().ReadString("user", "name", ""), "Evelyn");
}
