#pragma once
#include <memory>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "app/TFramePart.h"

class TDocumentRole;
class TPreviewEngine;
class wxPanel;
class wxSplitterEvent;
class wxSplitterWindow;
class wxStaticText;
class wxStyledTextEvent;

// View > Live Preview: the editor's text as the web engine shows it, in a
// pane beside the editor, updated when typing pauses. No engine exists while
// the pane is hidden. The caret's element is kept in view; a click in the
// pane puts the caret at the source of what was clicked; links open in the
// user's browser.
class TLivePreview : public TFramePart {
public:
    // `documents` gives the document's file, whose folder is the page's base.
    TLivePreview(TMainFrame& frame, TDocumentRole& documents);
    ~TLivePreview() override;

    void StartingUp() override;
    void DocumentLoaded(const std::string& path) override { UpdateNow(false); }
    void DocumentSaved(const std::string& path) override;
    void DocumentStarted() override { UpdateNow(false); }
    void TextChanged() override { Schedule(); }

    // How long typing must pause before the pane follows.
    static constexpr int kPauseMs = 150;
    // How long a new engine has to load its first page before the pane
    // takes it for one that cannot show pages.
    static constexpr int kEngineStartMs = 8000;

private:
    void LivePreviewClick();
    void LivePreviewUpdateClick() { UpdateNow(true); }
    void ShowPane(bool shown);
    void Schedule();
    // Hands the editor's text to the engine; `evenIfLarge` passes the size
    // limit (the update key).
    void UpdateNow(bool evenIfLarge);
    void Loaded();
    void PaneClicked(long mark);
    void LinkClicked(const std::string& address);
    void EditorModified(wxStyledTextEvent& event);
    void EditorUpdated(wxStyledTextEvent& event);
    void SashMoved(wxSplitterEvent& event);
    void SetNotice(const std::string& text);
    void NoEngine();
    void CheckEngineStarted();

    TDocumentRole& documents_;
    wxSplitterWindow* spLivePreview_ = nullptr;
    wxPanel* pnlLivePreview_ = nullptr;
    wxStaticText* lblLivePreview_ = nullptr;
    std::unique_ptr<TPreviewEngine> engine_;
    wxTimer timer_;
    wxTimer engineCheck_;
    bool shown_ = false;
    bool noEngine_ = false; // none could be made or started in this run
    std::string engineProblem_; // what could not be loaded, if anything
    bool updateAfterLoad_ = false;
    std::string shownPath_;           // the document whose folder is the base
    std::vector<std::size_t> starts_; // of the marks of the page last handed over
    long revealed_ = -1;              // the mark last revealed
};
