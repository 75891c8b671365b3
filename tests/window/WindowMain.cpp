// Runs the window tests inside one wxWidgets application on the display
// given by $DISPLAY (Xvfb under ctest).
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {
class TTestApp : public wxApp {
public:
    bool OnInit() override
    {
        SetAppName("Quillet");
        wxInitAllImageHandlers();
        return true;
    }
};
} // namespace

wxIMPLEMENT_APP_NO_MAIN(TTestApp);

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "window tests: no display\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    // Assertion boxes would wait for a click; fail the test instead.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg) {
        ADD_FAILURE() << "wx assertion at " << file << ":" << line << " in " << func << ": " << cond
                      << " " << msg;
    });
    wxLog::SetActiveTarget(new wxLogStderr);
    int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
