#include "app/QuilletApp.h"

#include <exception>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/msgdlg.h>

#include "app/Desktop.h"
#include "app/TfrmMain.h"
#include "app/ErrorLog.h"
#include "platform/DateLocale.h"
#include "platform/SafeFile.h"
#include "platform/WindowSystem.h"

namespace {
bool& ProgramFilesGiven()
{
    static bool given = false;
    return given;
}
std::vector<std::string>& ProgramFiles()
{
    static std::vector<std::string> files;
    return files;
}
} // namespace

void TQuilletApp::SetProgramFiles(const std::vector<std::string>& files)
{
    ProgramFiles() = files;
    ProgramFilesGiven() = true;
}

// The application object exists before the window system starts.
TQuilletApp::TQuilletApp() { PrepareWindowSystem(); }

wxLayoutDirection TQuilletApp::GetLayoutDirection() const
{
    const wxLayoutDirection desktop = DesktopLayoutDirection();
    return desktop != wxLayout_Default ? desktop : wxApp::GetLayoutDirection();
}

bool TQuilletApp::OnInit()
{
    SetAppName("Quillet");
    SetAppDisplayName("Quillet");
    wxInitAllImageHandlers();
    PrepareSafeWrites();
    // Dates in the user's language and order (only the time category: the
    // rest of the program keeps the C library's neutral forms).
    UseSystemDateLocale();
    std::vector<std::string> params = ProgramFiles();
    if (!ProgramFilesGiven())
        for (int i = 1; i < argc; ++i) params.push_back(argv[i].utf8_string());
    auto* frame = new TfrmMain(params, wxGetCwd().utf8_string());
    SetTopWindow(frame);
    // Told to stop (a logout, kill): the unsaved text is copied at once
    // instead of being lost with the last two seconds of typing.
    WhenToldToStop([] {
        if (auto* main = dynamic_cast<TfrmMain*>(wxTheApp->GetTopWindow())) main->EndSession();
    });
    return true;
}

bool TQuilletApp::OnExceptionInMainLoop()
{
    std::string what;
    try {
        // Rethrows the exception being handled to learn its type, which works only while one is
        // active.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown error";
    }
    AppendErrorLog("main loop: " + what);
    wxMessageBox(wxString::FromUTF8("Quillet met an error: " + what), "Error", wxOK | wxICON_ERROR);
    return true;
}
