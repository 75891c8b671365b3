#pragma once
#include <array>
#include <functional>
#include <string>

#include <wx/string.h>
#include <wx/timer.h>

class wxFrame;
class wxStatusBar;

// The main window's status bar: four document panels (the path, the length,
// the caret's line and column, the modified state), as `documentTexts` gives
// them, the clock, and a last panel for a part's note (the problem count),
// which takes its width from the path panel while it shows.
//
// The bar follows changes instead of polling them. Whenever the window falls
// idle after events (keys, clicks, commands) the document panels are worked
// out again; when one changed, the bar is written once the events have
// paused for a moment, or at the latest a quarter of a second after the
// change: a burst of keys is shown once, and held keys still move the
// panels. The clock panel has a timer set to the clock's next change. A panel
// is only written when its text changed, since every write repaints the bar
// at once.
class TMainStatusBar {
public:
    TMainStatusBar(wxFrame& frame, std::function<std::array<wxString, 4>()> documentTexts);
    ~TMainStatusBar();
    TMainStatusBar(const TMainStatusBar&) = delete;
    TMainStatusBar& operator=(const TMainStatusBar&) = delete;

    // Every panel written now.
    void Update();
    // The window fell idle: the document panels are written soon when one
    // of them changed.
    void Idle();
    // Sets the clock timer to the clock panel's next change (stops it while
    // the bar is hidden).
    void StartClock();
    void Stop();

    bool IsShown() const;
    void Show(bool show);
    std::string Text(int panel) const;
    // The panel widths for a window of this client width.
    void FitWidth(int clientWidth);
    // The note panel's text; empty hides the panel.
    void ShowNote(const wxString& text);
    static constexpr int kNotePanel = 5;
    static constexpr int kNoteWidth = 230;
    wxTimer& ClockTimer() { return clock_; }

private:
    wxString ClockText() const;
    // The clock panel's width for its text now.
    int ClockPanelWidth() const;
    void ShowText(int panel, const wxString& text);
    // Writes a panel's text without telling a screen reader; true when it changed.
    bool SetPanel(int panel, const wxString& text);
    void Describe();
    void ClockTick();

    static constexpr const char* kClockPattern = "ddddd t";
    wxStatusBar* bar_;
    std::function<std::array<wxString, 4>()> documentTexts_;
    wxTimer clock_;          // the clock panel's next change
    wxTimer delay_;          // writes changed document panels after a pause
    long long dueSince_ = 0; // ms; when a change first waited for the bar
    int clientWidth_ = 0;
    bool noteShown_ = false;
};
