/*
 * Shows the page being edited in a pane beside the editor and keeps the two in step. Text changes
 * start a short timer; when it fires, UpdateNow marks the source's elements, remembers where they
 * start and hands the marked page to the engine. Those start positions then link both sides: a
 * caret move reveals an element in the pane, and a click in the pane moves the caret. The engine
 * exists only while the pane is shown, and only one page loads at a time, so a change during a
 * load is remembered and follows afterwards.
 */
#include "livepreview/TLivePreview.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include "app/DocumentRole.h"
#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/TBody.h"
#include "livepreview/core/LivePreviewText.h"
#include "livepreview/PreviewEngine.h"

namespace {
const char* const kNoEngine = "Live preview needs a web engine, and none could be started here. "
                              "Tools > Update Web Browser (F9) shows the saved page in your browser.";
const char* const kEngineNotLoaded = "Live preview needs its web engine, which could not be loaded (%s). "
                                     "Tools > Update Web Browser (F9) shows the saved page in your browser.";

// The pane's one line when no engine could be made: what was missing, if
// anything was.
std::string NoEngineNotice(const std::string& problem)
{
    if (problem.empty()) return kNoEngine;
    std::string notice = kEngineNotLoaded;
    // The notice is UTF-8 text built by replacement, so percent signs in the loader's message do
    // no harm.
    notice.replace(notice.find("%s"), 2, problem);
    return notice;
}
const char* const kUpdateKey = "Ctrl+F5";
} // namespace

TLivePreview::TLivePreview(TMainFrame& frame, TDocumentRole& documents) : TFramePart(frame), documents_(documents)
{
    frame_.BindCommand(cmdViewLivePreview, [this] { LivePreviewClick(); });
    frame_.BindCommand(cmdViewLivePreviewUpdate, [this] { LivePreviewUpdateClick(); });

    // The editor moves into a splitter of its own, in the place it had, with
    // the pane as the splitter's second window once it is shown.
    TBody& body = frame_.Editor();
    // Parent and sizer are read before Reparent, because afterwards the editor's parent is the
    // splitter.
    wxWindow* holder = body.GetParent();
    wxSizer* sizer = body.GetContainingSizer();
    spLivePreview_ = new wxSplitterWindow(holder, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxSP_3DSASH | wxSP_NOBORDER | wxSP_LIVE_UPDATE);
    spLivePreview_->SetName("spLivePreview");
    spLivePreview_->SetMinimumPaneSize(40);
    spLivePreview_->SetSashGravity(0.5);
    body.Reparent(spLivePreview_);
    if (sizer) sizer->Replace(&body, spLivePreview_);
    // The splitter starts with the editor as its only window; ShowPane adds the second one.
    spLivePreview_->Initialize(&body);
    pnlLivePreview_ = new wxPanel(spLivePreview_, wxID_ANY);
    pnlLivePreview_->SetName("pnlLivePreview");
    auto* s = new wxBoxSizer(wxVERTICAL);
    lblLivePreview_ = new wxStaticText(pnlLivePreview_, wxID_ANY, "");
    lblLivePreview_->SetName("lblLivePreview");
    s->Add(lblLivePreview_, 0, wxEXPAND | wxALL, 4);
    lblLivePreview_->Hide();
    pnlLivePreview_->SetSizer(s);
    pnlLivePreview_->Hide();
    holder->Layout();

    spLivePreview_->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &TLivePreview::SashMoved, this);
    body.Bind(wxEVT_STC_MODIFIED, &TLivePreview::EditorModified, this);
    body.Bind(wxEVT_STC_UPDATEUI, &TLivePreview::EditorUpdated, this);
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { UpdateNow(false); });
    engineCheck_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { CheckEngineStarted(); });
}

TLivePreview::~TLivePreview()
{
    timer_.Stop();
    engineCheck_.Stop();
    // These bindings point at this object, so they are taken off the editor before the object
    // goes.
    frame_.Editor().Unbind(wxEVT_STC_MODIFIED, &TLivePreview::EditorModified, this);
    frame_.Editor().Unbind(wxEVT_STC_UPDATEUI, &TLivePreview::EditorUpdated, this);
    engine_.reset();
}

void TLivePreview::StartingUp()
{
    TSettingsStore s;
    if (s.ReadBool(QuilletSettings::kUserLivePreview)) ShowPane(true);
}

void TLivePreview::DocumentSaved(const std::string& path)
{
    // Save As gives the page another folder for its links and pictures.
    if (path != shownPath_) UpdateNow(false);
}

void TLivePreview::LivePreviewClick()
{
    // The pane is switched first, so that the new state is what gets stored.
    ShowPane(!shown_);
    TSettingsStore s;
    s.Write(QuilletSettings::kUserLivePreview, shown_);
}

// Shows or hides the pane. Hiding drops the engine and the scroll position it holds, so the next
// showing makes a new engine that starts at the top. Showing makes the engine if needed, splits
// the window and loads the current text.
void TLivePreview::ShowPane(bool shown)
{
    shown_ = shown;
    if (wxMenuItem* item = frame_.MenuItem(cmdViewLivePreview)) item->Check(shown);
    if (!shown) {
        timer_.Stop();
        engineCheck_.Stop();
        if (spLivePreview_->IsSplit()) spLivePreview_->Unsplit(pnlLivePreview_);
        // Hidden costs nothing: the engine and its page go.
        engine_.reset();
        // These describe the page that has just gone. Left in place, they would map caret
        // positions to elements of an old text.
        starts_.clear();
        revealed_ = -1;
        updateAfterLoad_ = false;
        return;
    }
    // After a failure no new engine is tried; the notice is simply put back.
    if (noEngine_) {
        SetNotice(NoEngineNotice(engineProblem_));
    } else if (!engine_) {
        TPreviewEvents events;
        events.loaded = [this] { Loaded(); };
        events.clicked = [this](long mark) { PaneClicked(mark); };
        events.link = [this](const std::string& address) { LinkClicked(address); };
        engine_ = MakePreviewEngine(pnlLivePreview_, std::move(events), engineProblem_);
        if (engine_) {
            pnlLivePreview_->GetSizer()->Add(engine_->Window(), 1, wxEXPAND);
            // An engine can be made and still never load anything, so it gets a limited time to
            // prove itself.
            engineCheck_.StartOnce(kEngineStartMs);
        } else {
            NoEngine();
        }
    }
    if (!spLivePreview_->IsSplit()) {
        pnlLivePreview_->Show();
        TSettingsStore s;
        // 0 splits in the middle.
        const long pos = s.ReadInteger(QuilletSettings::kUserLivePreviewPos, 0);
        spLivePreview_->SplitVertically(&frame_.Editor(), pnlLivePreview_, static_cast<int>(pos));
    }
    pnlLivePreview_->Layout();
    // Without an engine this returns at once, and the notice set above stays.
    UpdateNow(false);
}

// Said once a run: the pane keeps the notice, err.txt gets one line, and the
// pane tries no other engine until the next start.
void TLivePreview::NoEngine()
{
    engineCheck_.Stop();
    timer_.Stop();
    engine_.reset();
    starts_.clear();
    revealed_ = -1;
    updateAfterLoad_ = false;
    noEngine_ = true;
    SetNotice(NoEngineNotice(engineProblem_));
    frame_.LogError(engineProblem_.empty() ? std::string("LivePreview: no web engine could be created")
                                           : "LivePreview: the web engine could not be loaded: " + engineProblem_);
}

void TLivePreview::CheckEngineStarted()
{
    // The engine's first blank page is enough to pass, so a slow document is not taken for a
    // failure. The engine may also be gone by now.
    if (engine_ && !engine_->EverLoaded()) NoEngine();
}

void TLivePreview::SetNotice(const std::string& text)
{
    // The label is set before Wrap, which breaks the text the control holds at that moment. The 8
    // pixels are the border of 4 on both sides: a pane 508 wide wraps at 500, and one 150 wide at
    // the minimum of 200.
    lblLivePreview_->SetLabel(wxString::FromUTF8(text));
    lblLivePreview_->Show(!text.empty());
    if (!text.empty()) lblLivePreview_->Wrap(std::max(200, pnlLivePreview_->GetClientSize().GetWidth() - 8));
    pnlLivePreview_->Layout();
}

void TLivePreview::Schedule()
{
    // Starting a running timer restarts it, so during steady typing the update waits for a pause
    // of kPauseMs after the last change.
    if (shown_ && engine_) timer_.StartOnce(kPauseMs);
}

void TLivePreview::EditorModified(wxStyledTextEvent& event)
{
    event.Skip();
    // The editor also reports changes of styling and the like, which leave the text as it is.
    if (event.GetModificationType() & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT)) Schedule();
}

void TLivePreview::EditorUpdated(wxStyledTextEvent& event)
{
    event.Skip();
    if (!shown_ || !engine_ || !(event.GetUpdated() & wxSTC_UPDATE_SELECTION)) return;
    const long mark = MarkAtPosition(starts_, static_cast<std::size_t>(frame_.Editor().GetCurrentPos()));
    // Moves within one element need no scrolling. During a load the mark is left alone, because
    // Loaded compares it again.
    if (mark == revealed_ || engine_->Loading()) return;
    revealed_ = mark;
    engine_->Reveal(mark);
}

// Loads the current text into the pane, replacing any update still waiting on the timer. With
// evenIfLarge the size limit is passed over.
void TLivePreview::UpdateNow(bool evenIfLarge)
{
    timer_.Stop();
    if (!shown_ || !engine_) return;
    TBody& body = frame_.Editor();
    const std::string_view text = body.TextView();
    long limit;
    {
        TSettingsStore s;
        limit = s.ReadInteger(QuilletSettings::kUserLivePreviewLimit);
    }
    if (!evenIfLarge && LiveUpdatesPaused(text.size(), limit)) {
        // The page shown before stays in the pane, under the notice.
        SetNotice(PausedNotice(limit, kUpdateKey));
        return;
    }
    if (engine_->Loading()) {
        // One page at a time: the newest text follows when this one is in.
        updateAfterLoad_ = true;
        return;
    }
    SetNotice("");
    TSourceMarks marks = MarkSourceElements(text);
    // The positions are those of the text as it is now, and must come from the same marking as the
    // page passed to Show, or clicks would lead to the wrong place.
    starts_ = std::move(marks.starts);
    shownPath_ = documents_.Path();
    // Show reveals this mark itself, so it is recorded here as already revealed.
    revealed_ = MarkAtPosition(starts_, static_cast<std::size_t>(body.GetCurrentPos()));
    engine_->Show(marks.html, FileAddress(shownPath_), revealed_);
}

void TLivePreview::Loaded()
{
    // A newer text is waiting, so revealing anything in this page would be wasted; the next load
    // does it.
    if (updateAfterLoad_) {
        updateAfterLoad_ = false;
        UpdateNow(false);
        return;
    }
    // The caret may have moved on while the page loaded.
    const long mark = MarkAtPosition(starts_, static_cast<std::size_t>(frame_.Editor().GetCurrentPos()));
    if (mark != revealed_) {
        revealed_ = mark;
        engine_->Reveal(mark);
    }
}

void TLivePreview::PaneClicked(long mark)
{
    const long pos = PositionOfMark(starts_, mark);
    // A negative position means the mark has no place in the current list, and the caret stays
    // where it is.
    if (pos < 0) return;
    TBody& body = frame_.Editor();
    // Recorded before the caret moves, so that the editor's update for the same mark does not
    // scroll the pane the reader has just clicked in.
    revealed_ = mark;
    body.SetSelStart(pos);
    body.EnsureCaretVisible();
    body.SetFocus();
    frame_.UpdateStatusBar();
}

void TLivePreview::LinkClicked(const std::string& address)
{
    if (!IsOpenableLink(address)) return;
    // Results up to 32 mean failure, as with the Windows ShellExecute call.
    if (frame_.OpenInShell(address) <= 32) frame_.LogError("LivePreview: the shell could not open " + address);
}

void TLivePreview::SashMoved(wxSplitterEvent& event)
{
    event.Skip();
    TSettingsStore s;
    // ShowPane reads this position back the next time it splits the window.
    s.Write(QuilletSettings::kUserLivePreviewPos, static_cast<long>(event.GetSashPosition()));
}
