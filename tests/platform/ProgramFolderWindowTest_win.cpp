// Where the Windows program keeps the files it writes "beside itself"
// (err.txt, the snippet files, quick.html): beside an unpacked copy, in the
// user's %APPDATA%\Quillet for one installed under Program Files.
#include "WindowFixture.h"

#include <string>

#include <wx/filename.h>
#include <wx/utils.h>

#include "platform/Paths.h"

TEST_F(TWindowTest, AProgramUnderProgramFilesWritesToTheUsersAppData)
{
    wxString appData, programFiles;
    ASSERT_TRUE(wxGetEnv("APPDATA", &appData));
    ASSERT_TRUE(wxGetEnv("ProgramFiles", &programFiles));
    const std::string users = appData.utf8_string() + "\\Quillet\\";
    const std::string installed = programFiles.utf8_string() + "\\Quillet";
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(installed), 0755, wxPATH_MKDIR_FULL));
    const std::string unpacked = InRoot("Quillet");
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(unpacked)));
    const struct {
        std::string folder;
        std::string data;
    } cases[] = {
        {unpacked, unpacked + "\\"},
        {installed, users},
        {programFiles.Upper().utf8_string() + "\\QUILLET", users},
        {InRoot("no such folder"), users},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(DataFolderForProgramIn(c.folder), c.data);
    }
    EXPECT_TRUE(wxFileName::DirExists(wxString::FromUTF8(users)));
    wxFileName::Rmdir(wxString::FromUTF8(installed));
}
