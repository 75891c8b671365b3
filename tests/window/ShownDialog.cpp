/*
 * Drives a modal dialog from inside its own event loop: RunShown queues the script before
 * ShowModal blocks, and each Press in the script pumps events through Settle before returning.
 */
#include "ShownDialog.h"

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "WindowFixture.h"

void Settle(int rounds)
{
    // The default 20 rounds sleep about 40 ms in all, besides the time spent on events.
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
}

std::string FocusName()
{
    wxWindow* w = wxWindow::FindFocus();
    return w ? w->GetName().utf8_string() : "(none)";
}

void Press(wxUIActionSimulator& sim, int key, int modifiers)
{
    sim.Char(key, modifiers);
    Settle();
}

int RunShown(wxDialog& d, const std::function<void(wxUIActionSimulator&)>& script)
{
    d.CallAfter([&] {
        d.CallAfter([&] {
            // The keys go to the active window: a tool window is not made
            // active by being shown everywhere.
            d.Raise();
            wxUIActionSimulator sim;
            const wxRect at = d.GetScreenRect();
            sim.MouseMove(wxPoint(at.x + at.width / 2, at.y + 4));
            Settle(10);
            script(sim);
            // The script may already have ended the dialog, and EndModal is valid only while it is
            // modal.
            if (d.IsModal()) d.EndModal(wxID_CANCEL);
        });
    });
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (d.IsModal()) d.EndModal(wxID_ABORT);
    });
    guard.StartOnce(10000);
    // Keeps the counter above zero until ShowModal returns; at zero, TNoWaitingDialogs would fail
    // the test and cancel the dialog.
    TShowDialogsForReal forReal;
    return d.ShowModal();
}
