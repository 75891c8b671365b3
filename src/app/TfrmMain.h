#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/accel.h>
#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "app/Commands.h"
#include "app/DocumentText.h"
#include "app/Preferences.h"
#include "app/TFramePart.h"

class TBody;
class TSettingsStore;
class wxGauge;
class wxMenu;
class wxMenuItem;
class wxPanel;
class wxSplitterWindow;
class wxStatusBar;
class wxAuiToolBar;
class wxAuiToolBarItem;
class wxWindow;
class wxFindReplaceDialog;

// The main window: menu bar, three tool bars, side view, the editor `body`,
// the progress bar and the status bar, built from the command table; the
// creation and close sequences; and the parts (FrameParts.cpp), which bind
// their own commands through the TMainFrame interface. The View menu's
// layout items are the window's own; the document and edit commands are
// parts the window creates itself and forwards to (the groups below).
class TfrmMain : public wxFrame, public TMainFrame {
public:
    // `params` are the command-line parameters after the program name;
    // `workingDir` the folder the program was started in.
    TfrmMain(const std::vector<std::string>& params, const std::string& workingDir);
    ~TfrmMain() override;

    // Operations other parts of the program call.
    void SetDocumentTitle(const std::string& nameOrPath) override;
    std::string DocumentNameFromTitle() const override;
    void LogError(const std::string& message) override;
    long OpenInShell(const std::string& name) override;
    void UpdateStatusBar() override;
    // The status bar's length: the document's size in its file's encoding,
    // from counts the editor keeps up to date (nothing is recounted).
    std::size_t DocumentFileLength();
    // The caret's column counted in characters from 1.
    void ApplyToolbarLayout();
    void ApplySideViewLayout();
    void ApplyPreferences() override;

    // Stores the window layout as the close query does.
    void StoreWindowLayout(bool maximized);
    // The program ends now without asking (the session ends, or the system
    // told it to stop): the layout is stored and every part keeps what must
    // outlive the run (the recovery copy, written at once). The caller ends
    // the program.
    void EndSession();

    TBody* Body() const { return body; }
    class TSideView* SideView() const { return sideView_; }
    const TPreferences& Prefs() const { return Preferences; }
    TPreferences& Prefs() override { return Preferences; }
    const std::string& DocumentPath() const override;
    void SetDocumentPath(const std::string& path) override;
    const std::string& ApplicationTitle() const { return applicationTitle_; }
    std::string StatusText(int panel) const;
    void ShowStatusNote(const wxString& text) override;
    bool ToolbarShown(int which) const; // 0 standard, 1 extended, 2 custom
    bool SeparatorShown() const;
    bool SideViewShown() const { return sideviewFlag_; }
    bool IsCommandEnabled(int id) const;
    wxMenuItem* MenuItem(int id) const override;
    wxWindow* ToolButton(int id) const override;
    wxAuiToolBarItem* Tool(int id) const override;
    void ShowToolMenu(int id, wxMenu& menu) override;
    // The control name of a tool ("btnBold"), as the command table gives it.
    std::string ToolName(int id) const;
    // Does what a click on the tool bar button of `id` does.
    void ClickTool(int id);
    // Whether the tool bar button of `id` (a tool or a control) is enabled.
    bool ToolEnabled(int id) const;
    wxAuiToolBar* StandardBar() const { return pnlTools; }
    wxAuiToolBar* ExtendedBar() const { return pnlFormat; }
    wxSplitterWindow* MainSplitter() const { return spMain; }
    wxSplitterWindow* SideSplitter() const { return spSide; }
    wxMenu* EditorPopupMenu() const { return pmenu; }
    const std::string& CurrentSideMask() const { return Preferences.sideMask; }
    wxTimer& StatusTimer() { return Timer1; }

    // Shows the recent-file items mru1..mru4 with these captions ("&1 name";
    // an empty caption hides its item), with the separator above them while
    // any is shown.
    void ShowRecentFileItems(const std::vector<std::string>& captions);
    std::vector<std::string> RecentFileItemLabels() const;

    // Runs a command as its menu item would.
    void RunCommand(int id) override;

    // Adds a shortcut that no visible menu item carries.
    void AddHiddenShortcut(int flags, int keyCode, int commandId);

    // Documents (app/TDocumentCommands, the window's own part).
    // Fills the File menu's recent-file items from the settings.
    void ShowRecentFiles();
    // Reads a file into the editor as a load does; an error box and false
    // when it cannot be read, the editor then left as it was.
    bool LoadDocumentFile(const std::string& path) override;
    bool WriteDocumentFile(const std::string& path) override;
    void ClearDocument() override;
    // Asks the save-changes question when the document is modified; false
    // when the command that asked must stop.
    bool QuerySaveChanges(const std::string& question) override;

    // Search and editing (app/TEditCommands).
    void ApplyEditorFont() override;
    void ApplyWordWrap();
    // The Undo menu item and the Undo tool button have states of their own.
    void SetUndoMenuEnabled(bool enabled) override;
    void SetUndoButtonEnabled(bool enabled);

    // Syntax colouring (editing/TSyntaxColoring, the window's own part).
    void ColorizeAll() override;
    void RecolorNearCaret() override;
    void ResetColors() override;

    using TLongPass = ::TLongPass;

    // What the parts see of the window (TMainFrame).
    wxFrame& Window() override { return *this; }
    TBody& Editor() override { return *body; }
    void BindCommand(int id, std::function<void()> handler) override;
    void BindCommandRange(const TCommandRange& range, std::function<void(int index)> handler) override;
    void EnableCommand(int id, bool enabled) override;
    void NoteTextChanged() override;
    wxWindow& SideTreePane() override;
    wxWindow& SideListPane() override;
    TDocumentFormat DocumentFormat() const override;
    std::string DocumentLineBreak() override;
    bool ReloadDocument() override;
    void RestoreDocument(const std::string& path, const TDecodedDocument& doc,
                         const std::string& lineBreak, const TFileStamp& stamp) override;
    void FileRenamed(const std::string& from, const std::string& to) override;
    void BeginProgress(const wxString& caption) override;
    void SetProgress(int percent) override;
    void EndProgress() override;

private:
    // Building the window.
    void BuildMenus();
    void BuildToolbars();
    void BuildClientArea();
    void BuildStatusBar();
    wxPanel* MakeToolPanel();
    wxAuiToolBar* MakeToolBar(const char* name);
    void AddTool(wxAuiToolBar* bar, const struct TCommandRow& row);
    // Commands whose handlers exist are enabled; every other item stays
    // present and disabled.
    void Command(int id, std::function<void(wxCommandEvent&)> handler);
    // Runs a command's handler; an exception that escapes it is logged and
    // shown, and the window carries on.
    void RunGuarded(int id, const std::function<void()>& run);
    void ApplyCommandAvailability();

    void CreationSequence(const std::vector<std::string>& params, const std::string& workingDir);
    void LoadWindowSettings();
    // Shows the window at the bounds it was stored with (before it is
    // maximized, so that restoring it gives those bounds back).
    void ShowAtNormalBounds();
    void FirstPlacement(wxMoveEvent& event);
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
    void OpenCommandLine(const std::vector<std::string>& params);
    void ShowWelcomePage();

    // Event handlers.
    void FormResize(wxSizeEvent& event);
    void FormCloseQuery(wxCloseEvent& event);
    // The session's end: when it may be refused, the close query asks as
    // Exit does; when not, EndSession and the window closes.
    void QueryEndSession(wxCloseEvent& event);
    void SessionEnds(wxCloseEvent& event);
    void Timer1Timer(wxTimerEvent& event);
    // The status bar: see UpdateStatusBar.
    std::array<wxString, 4> DocumentStatusTexts();
    wxString StatusClockText();
    void ShowStatusText(int panel, const wxString& text);
    // The status bar's last panel, a part's note (ShowStatusNote).
    static constexpr int kStatusNotePanel = 5;
    static constexpr int kStatusNoteWidth = 230;
    bool statusNoteShown_ = false;
    void SetStatusPanelWidths();
    void StatusBarIdle();
    // Sets the clock timer to the clock panel's next change.
    void StartStatusClock();
    static constexpr const char* kStatusClockPattern = "ddddd t";
    void bodyContextMenu(wxContextMenuEvent& event);
    void ViewToolbarToggle(int which);
    void ViewStatusBarClick();
    void ViewSideHideClick();
    void ViewTileClick(bool horizontal);

    // Bound by the window itself; the other commands belong to the parts.
    void BindShellCommands();     // app/TfrmMain.cpp (the view menu's layout items)

    // Members of the command groups, each group between its own markers
    // (<tags>: the frame's side of the tag commands, editing/TMarkupEditing,
    // and the colouring, editing/TSyntaxColoring: parts the window creates
    // itself).
    // <documents> (app/TDocumentCommands, the window's own part for the document)
public:
    // Writes the document to DocumentPath, or asks for a name first when it
    // is untitled; with `updateRecent` the name goes into the recent-files
    // list. False when nothing was written (dialog cancelled, replacing
    // declined, or the write failed: the document then stays modified).
    bool SaveDocument(bool updateRecent) override;
    // Opens a document, or inserts an image tag for a GIF or JPEG picture;
    // programs, bitmaps and word-processor files are ignored.
    void OpenOrInsertFile(const std::string& path) override;
    // Pixel size of a picture; 0 when it cannot be read.
    int ImageWidth(const std::string& path);
    int ImageHeight(const std::string& path);
    void AddRecentFile(const std::string& fileName);
    // Opens the file a recent-file item's caption names ("&1 name").
    void OpenRecentFile(const std::string& caption);
    // The printed header line: DocumentPath, "  -  Quillet" and the time.
    std::string PrintHeader() const;
    // The print settings File > Print starts from.
    wxPrintDialogData PrintSetup() const;
    // Prints the document with `data`, after the print dialog when `prompt`
    // is set; false when nothing was printed (a failure is reported).
    bool PrintDocument(wxPrintDialogData& data, bool prompt);
    // How the document's file is encoded, as found when it was loaded.
    bool DocumentIsUtf8() const;
    bool DocumentHasByteOrderMark() const;

private:
    class TDocumentCommands* docs_ = nullptr;
    // </documents>
    // <edit> (app/TEditCommands, the window's own part for search and editing)
public:
    void ClearSearchTexts() override;
    class TFindReplaceDlg* FindDialog() const;
    class TFindReplaceDlg* ReplaceDialog() const;

private:
    class TEditCommands* edit_ = nullptr;
    class TSideView* sideView_ = nullptr;
    // </edit>
    // <tags>
public:
    // The editor's Shift-held and Shift-Ctrl-held states, read by the tag and
    // custom commands; only the editor's key events and the closing-tag
    // commands change them.
    bool ShiftHeld() const override;
    bool ShiftCtrlHeld() const override;
    void SetKeyStates(bool shiftHeld, bool shiftCtrlHeld) override;
    // What a markup command starts from: the selection, the preferences and
    // the key states, read afresh.
    TEditContext EditContext() override;
    // Applies a markup command's result to the editor as one undo step.
    void ApplyEditResult(const TEditResult& result) override;
    // Replaces the selection with `text` in the tag case, then colours the
    // tags near the caret while colouring is on.
    void InsertInTagCase(const std::string& text) override;

private:
    class TSyntaxColoring* coloring_ = nullptr;
    class TMarkupEditing* markup_ = nullptr;
    // </tags>

    // Controls.
    wxPanel* gline = nullptr;
    wxAuiToolBar* pnlTools = nullptr;
    wxAuiToolBar* pnlFormat = nullptr;
    wxPanel* pnlCustom = nullptr;
    wxSplitterWindow* spMain = nullptr;
    wxSplitterWindow* spSide = nullptr;
    wxPanel* dirbox = nullptr;
    wxPanel* filebox = nullptr;
    wxPanel* editorPane = nullptr;
    TBody* body = nullptr;
    wxPanel* pbarpanel = nullptr;
    wxGauge* pbar = nullptr;
    wxStatusBar* StatusBar1 = nullptr;
    wxTimer Timer1;                // the clock panel's next change
    wxTimer statusDelay_;          // writes changed document panels after a pause
    long long statusDueSince_ = 0; // ms; when a change first waited for the bar
    wxMenu* pmenu = nullptr;
    wxMenu* fileMenu_ = nullptr;
    wxMenuItem* mruItems_[4] = {};
    wxMenuItem* mruLine_ = nullptr;
    bool mruVisible_[4] = {};
    bool mruLineVisible_ = false;

    // Window state.
    bool toolbarFlag_ = true;
    bool custombarFlag_ = false;
    bool formatbarFlag_ = true;
    bool sideviewFlag_ = true;
    wxRect normalBounds_; // from the settings
    bool placementPending_ = false; // shown, and not yet moved by the program
    int sidePosition_ = 180;
    int treePosition_ = 0;
    std::string applicationTitle_;
    TPreferences Preferences;

    std::vector<wxAcceleratorEntry> hiddenShortcuts_;
    std::map<int, std::function<void(int)>> rangeHandlers_; // by the range's first id
    std::vector<std::unique_ptr<TFramePart>> parts_;
    wxString savedCaption_; // while a long pass shows its own
    std::set<int> boundCommands_;
    std::multimap<int, wxWindow*> toolButtons_;     // controls on the bars
    std::map<int, wxAuiToolBarItem*> tools_;       // tools of the standard and extended bars
    std::map<int, std::string> toolNames_;          // control names of both
    bool shuttingDown_ = false;
};
