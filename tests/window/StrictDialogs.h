#pragma once
// Include before anything else that includes <wx/testing.h>: within
// wxTEST_DIALOG, dialogs nobody expected are answered with Cancel instead of
// being shown, so that a test fails instead of waiting for a click.
#define wxTEST_DIALOG_HOOK_CLASS TStrictModalHook
#include <wx/testing.h>

#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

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
#define NO_DIALOG(code)                                                                                                \
    do {                                                                                                               \
        TStrictModalHook wx_hook(__FILE__, __LINE__, "");                                                              \
        code;                                                                                                          \
        wx_hook.CheckUnmetExpectations();                                                                              \
    } while (0)

// Answers the modal dialog of type D with whatever `fn` does to it.
template <class D>
class TAnswer : public wxExpectModalBase<D, TAnswer<D>> {
public:
    explicit TAnswer(std::function<int(D*)> fn) : fn_(std::move(fn)) {}

protected:
    int OnInvoked(D* dlg) const override { return fn_(dlg); }

private:
    std::function<int(D*)> fn_;
};

// Puts a path into a file dialog that is not shown. The GTK file chooser
// takes it over only once its events have run.
inline void SetPathNow(wxFileDialog* d, const std::string& path)
{
    d->SetPath(wxString::FromUTF8(path));
    for (int i = 0; i < 400 && d->GetPath().utf8_string() != path; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    ASSERT_EQ(d->GetPath().utf8_string(), path);
}

// Answers a message box with `id`, noting its text and caption.
inline TAnswer<wxMessageDialog> Box(int id, std::string* text = nullptr, std::string* caption = nullptr)
{
    return TAnswer<wxMessageDialog>([=](wxMessageDialog* d) {
        if (text) *text = d->GetMessage().utf8_string();
        if (caption) *caption = d->GetCaption().utf8_string();
        return id;
    });
}

// A message box as it was shown: its text, caption and style, and how many
// boxes were answered.
struct TSeenBox {
    std::string text;
    std::string caption;
    long style = 0;
    int count = 0;
};

// Answers a message box with `id`, noting what it showed in `seen`.
inline TAnswer<wxMessageDialog> Box(int id, TSeenBox& seen)
{
    return TAnswer<wxMessageDialog>([id, &seen](wxMessageDialog* d) {
        seen.text = d->GetMessage().utf8_string();
        seen.caption = d->GetCaption().utf8_string();
        seen.style = d->GetMessageDialogStyle();
        ++seen.count;
        return id;
    });
}

// Chooses `path` in a file dialog.
inline TAnswer<wxFileDialog> ChooseFile(const std::string& path)
{
    return TAnswer<wxFileDialog>([path](wxFileDialog* d) {
        SetPathNow(d, path);
        return wxID_OK;
    });
}
