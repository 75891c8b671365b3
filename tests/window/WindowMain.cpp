// Runs the window tests inside one wxWidgets application on the display
// given by $DISPLAY (Xvfb under ctest).
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include "WindowFixture.h"
#include "platform/SafeFile.h"

class TTestApp : public wxApp {
public:
    bool OnInit() override
    {
        SetAppName("Quillet");
        wxInitAllImageHandlers();
        return true;
    }
};

namespace {

// A modal dialog that no test answers would wait for a click forever. This
// hook, asked after the tests' own, fails the test and cancels the dialog.
class TNoWaitingDialogs : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        if (TShowDialogsForReal::active > 0) return wxID_NONE;
        ADD_FAILURE() << "a dialog was shown that no test answered: \"" << dialog->GetTitle().utf8_string() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

int TShowDialogsForReal::active = 0;

wxIMPLEMENT_APP_NO_MAIN(TTestApp);

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "window tests: no display\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    // As the program does at start-up.
    PrepareSafeWrites();
    TNoWaitingDialogs noWaiting;
    noWaiting.Register();
    // Assertion boxes would wait for a click; fail the test instead.
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
            ADD_FAILURE() << "wx assertion at " << file << ":" << line << " in " << func << ": " << cond << " " << msg;
        });
    wxLog::SetActiveTarget(new wxLogStderr);
#ifdef __WXMSW__
    // wxMSW dispatches messages (Pending, Dispatch) only through an active
    // event loop; the tests pump events without running one.
    wxGUIEventLoop loop;
    wxEventLoopActivator activeLoop(&loop);
#endif
    int rc = RUN_ALL_TESTS();
    noWaiting.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
