// Where the program keeps the files it writes "beside itself" (err.txt, the
// snippet files, quick.html): beside an unpacked copy the user owns, never
// beside an installed one, whoever runs it.
#include "WindowFixture.h"

#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

#include "platform/Paths.h"

class TProgramFolderWindow : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        const char* data = std::getenv("XDG_DATA_HOME");
        saved_ = {data != nullptr, data ? data : ""};
        xdg_ = InRoot("xdg-data");
        setenv("XDG_DATA_HOME", xdg_.c_str(), 1);
    }
    void TearDown() override
    {
        if (saved_.first)
            setenv("XDG_DATA_HOME", saved_.second.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        TWindowTest::TearDown();
    }
    std::string xdg_;
    std::pair<bool, std::string> saved_;
};

TEST_F(TProgramFolderWindow, InstalledProgramsWriteToTheUsersDataFolder)
{
    const std::string own = InRoot("unpacked");
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(own)));
    // A folder of another user's (made so when the test runs as root, who
    // may write anywhere; otherwise the system's own folder).
    std::string others = "/";
    if (geteuid() == 0) {
        others = InRoot("someone-elses");
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(others)));
        ASSERT_EQ(chown(others.c_str(), 65534, 65534), 0);
    }
    const std::string users = xdg_ + "/quillet/";
    const struct {
        std::string folder;
        std::string data;
    } cases[] = {
        {own, own + "/"},          {"/usr/bin", users},
        {"/usr/local/bin", users}, {"/opt/quillet/bin", users},
        {others, users},           {InRoot("no-such-folder"), users},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(DataFolderForProgramIn(c.folder), c.data);
    }
    EXPECT_TRUE(wxFileName::DirExists(wxString::FromUTF8(users)));
}
