#include "app/MainStatusBar.h"

#include <algorithm>

#include <wx/font.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/time.h>

#include "platform/DatePattern.h"
#include "app/Desktop.h"
#include "app/core/MainRules.h"
#include "app/WxText.h"

TMainStatusBar::TMainStatusBar(wxFrame& frame, std::function<std::array<wxString, 4>()> documentTexts)
    : bar_(frame.CreateStatusBar(kNotePanel + 1)), documentTexts_(std::move(documentTexts))
{
    bar_->SetName("StatusBar1");
    SetAccessibleRole(*bar_, TAccessibleRole::StatusBar, "Status Bar");
    bar_->SetMinHeight(18);
    wxFont f(wxFontInfo(8).FaceName("Arial"));
    if (f.IsOk()) bar_->SetFont(f);
    clock_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ClockTick(); });
    delay_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Update(); });
}

TMainStatusBar::~TMainStatusBar() { Stop(); }

void TMainStatusBar::Stop()
{
    clock_.Stop();
    delay_.Stop();
}

bool TMainStatusBar::IsShown() const { return bar_->IsShown(); }

void TMainStatusBar::Show(bool show) { bar_->Show(show); }

std::string TMainStatusBar::Text(int panel) const { return bar_->GetStatusText(panel).utf8_string(); }

void TMainStatusBar::FitWidth(int clientWidth)
{
    clientWidth_ = clientWidth;
    // The note panel, while shown, takes its width from the path panel.
    const int note = noteShown_ ? kNoteWidth : 0;
    TStatusWidths w = StatusPanelWidths(clientWidth - note, ClockPanelWidth());
    int widths[kNotePanel + 1];
    for (int i = 0; i < kNotePanel; ++i) widths[i] = w.panel[i];
    // The GTK bar insets a field's text by 2 pixels a side, and a text
    // written to a narrower field repaints a rectangle of negative width,
    // which the drawing library reports on stderr: the path panel, which
    // gets nothing in a narrow window, keeps those pixels.
    constexpr int kLeastTextField = 4;
    widths[0] = std::max(widths[0], kLeastTextField);
    widths[kNotePanel] = note;
    bar_->SetStatusWidths(kNotePanel + 1, widths);
    // The Windows bar widens every field by its text margins and puts gaps
    // between them, so the last one ran past the bar's edge, under the size
    // grip: the first panel gives up what runs over.
    wxRect field;
    if (bar_->GetFieldRect(noteShown_ ? kNotePanel : 4, field)) {
        const int over = field.GetRight() + 1 - clientWidth;
        if (over > 0 && widths[0] > kLeastTextField) {
            widths[0] = std::max(kLeastTextField, widths[0] - over);
            bar_->SetStatusWidths(kNotePanel + 1, widths);
        }
    }
}

void TMainStatusBar::ShowNote(const wxString& text)
{
    // The panel is emptied while it still has its width, and widened before
    // it gets a text: a write to a field of no width repaints a rectangle of
    // negative width (see FitWidth).
    if (text.empty()) ShowText(kNotePanel, text);
    if (noteShown_ != !text.empty()) {
        noteShown_ = !text.empty();
        if (clientWidth_ > 0) FitWidth(clientWidth_);
    }
    if (!text.empty()) ShowText(kNotePanel, text);
}

int TMainStatusBar::ClockPanelWidth() const
{
    // The clock's text in the bar's font, with the panel's margins and, at
    // the right edge, the size grip, which the Windows bar draws inside the
    // last panel.
    constexpr int kMargins = 12;
    const int grip = bar_->HasFlag(wxSTB_SIZEGRIP) ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, bar_) : 0;
    return bar_->GetTextExtent(ClockText()).GetWidth() + kMargins + std::max(grip, 0);
}

wxString TMainStatusBar::ClockText() const { return wxString::FromUTF8(FormatLocalDate(kClockPattern, LocalNow())); }

bool TMainStatusBar::SetPanel(int panel, const wxString& text)
{
    if (bar_->GetStatusText(panel) == text) return false;
    bar_->SetStatusText(text, panel);
    return true;
}

void TMainStatusBar::Describe()
{
    // A screen reader reads the panels' texts as the bar's description.
    wxString all;
    for (int i = 0; i < bar_->GetFieldsCount(); ++i)
        if (!bar_->GetStatusText(i).empty()) all += (all.empty() ? "" : ", ") + bar_->GetStatusText(i);
    SetAccessibleDescription(*bar_, all);
}

void TMainStatusBar::ShowText(int panel, const wxString& text)
{
    if (SetPanel(panel, text)) Describe();
}

void TMainStatusBar::Update()
{
    const std::array<wxString, 4> texts = documentTexts_();
    // Each panel written on its own would repaint the whole bar at once
    // (the bar draws every panel on each paint); held, the bar is painted
    // once for all of them.
    bool changed = false;
    bar_->Freeze();
    for (std::size_t i = 0; i < texts.size(); ++i) changed = SetPanel(static_cast<int>(i), texts[i]) || changed;
    changed = SetPanel(4, ClockText()) || changed;
    bar_->Thaw();
    if (changed) Describe();
    dueSince_ = 0;
    delay_.Stop();
}

void TMainStatusBar::Idle()
{
    if (!bar_->IsShown()) return;
    const std::array<wxString, 4> texts = documentTexts_();
    bool changed = false;
    for (std::size_t i = 0; i < texts.size() && !changed; ++i)
        changed = bar_->GetStatusText(static_cast<int>(i)) != texts[i];
    if (!changed) return;
    constexpr long kPause = 50, kLatest = 250; // ms
    const long long now = wxGetLocalTimeMillis().GetValue();
    if (dueSince_ == 0) dueSince_ = now;
    const long left = kLatest - static_cast<long>(now - dueSince_);
    // Past the latest time, at once: idle events can come more often than a
    // short timer fires (Windows rounds timers up to 10 ms or more), and each
    // would start it again.
    if (left <= 0) {
        Update();
        return;
    }
    delay_.StartOnce(static_cast<int>(std::min(kPause, left)));
}

void TMainStatusBar::StartClock()
{
    if (!bar_->IsShown()) {
        clock_.Stop();
        return;
    }
    const bool seconds = DatePatternShowsSeconds(kClockPattern, CurrentDateLocale());
    const long long now = wxGetUTCTimeMillis().GetValue();
    // A few milliseconds late, so that the clock has turned when it is read.
    clock_.StartOnce(static_cast<int>(MillisecondsToNextClockChange(now, seconds)) + 5);
}

void TMainStatusBar::ClockTick()
{
    if (bar_->IsShown()) ShowText(4, ClockText());
    StartClock();
}
