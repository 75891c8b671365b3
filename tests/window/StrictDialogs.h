#pragma once
// Include before anything else that includes <wx/testing.h>: within
// wxTEST_DIALOG, dialogs nobody expected are answered with Cancel instead of
// being shown, so that a test fails instead of waiting for a click.
#define wxTEST_DIALOG_HOOK_CLASS TStrictModalHook
#include <wx/testing.h>

class TStrictModalHook : public wxTestingModalHook {
public:
    using wxTestingModalHook::wxTestingModalHook;

protected:
    int Enter(wxDialog* dlg) override
    {
        const int rc = wxTestingModalHook::Enter(dlg);
        return rc == wxID_NONE ? wxID_CANCEL : rc;
    }
};

// Runs code that must show no modal dialog at all.
#define NO_DIALOG(code)                                                                            \
    do {                                                                                           \
        TStrictModalHook wx_hook(__FILE__, __LINE__, "");                                          \
        code;                                                                                      \
        wx_hook.CheckUnmetExpectations();                                                          \
    } while (0)
