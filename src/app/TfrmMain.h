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

#include "app/core/Commands.h"
#include "app/core/DocumentText.h"
#include "app/core/Preferences.h"
#include "app/TFramePart.h"

class TBody;
class TDocumentCommands;
class TMainStatusBar;
class TMainToolBars;
class TEditCommands;
class TMarkupEditing;
class TSideView;
class TSyntaxColoring;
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
// layout items are the window's own.
class TfrmMain : public wxFrame, public TMainFrame {
public:
    // `params` are the command-line parameters after the program name;
    // `workingDir` the folder the program was started in.
    TfrmMain(const std::vector<std::string>& params, const std::string& workingDir);
    ~TfrmMain() override;

    // The theme's font and colours for the window, read once and again when
    // the theme changes: wx asks for them at every paint of the window (each
    // blink of the caret repaints it), and GTK works them out afresh each time.
    wxVisualAttributes GetDefaultAttributes() const override { return themeAttributes_; }

    // What the parts see of the window (TMainFrame).
    wxFrame& Window() override { return *this; }
    TBody& Editor() override { return *body; }
    TPreferences& Prefs() override { return Preferences; }
    void ApplyPreferences() override;
    void LogError(const std::string& message) override;
    void UpdateStatusBar() override;
    void NoteTextChanged() override;
    void BindCommand(int id, std::function<void()> handler) override;
    void BindCommandRange(const TCommandRange& range, std::function<void(int index)> handler) override;
    void EnableCommand(int id, bool enabled) override;
    // Runs a command as its menu item would.
    void RunCommand(int id) override;
    wxMenuItem* MenuItem(int id) const override;
    wxWindow* ToolButton(int id) const override;
    void ShowToolMenu(int id, wxMenu& menu) override;
    void SetDocumentTitle(const std::string& nameOrPath) override;
    std::string DocumentNameFromTitle() const override;
    long OpenInShell(const std::string& name) override;
    wxWindow& SideTreePane() override;
    wxWindow& SideListPane() override;
    void BeginProgress(const wxString& caption) override;
    void SetProgress(int percent) override;
    void EndProgress() override;

    // The parts the window speaks to itself (FrameParts.cpp makes them).
    TDocumentCommands& Documents() const { return *docs_; }
    TEditCommands& Editing() const { return *edit_; }
    TSyntaxColoring& Coloring() const { return *coloring_; }
    TMarkupEditing& Markup() const { return *markup_; }
    TSideView* SideView() const { return sideView_; }

    // What the tests and the window's own code read of it.
    TBody* Body() const { return body; }
    // The part of this class; nullptr when there is none.
    template <class TPart>
    TPart* Part() const
    {
        for (const auto& p : parts_)
            if (auto* part = dynamic_cast<TPart*>(p.get())) return part;
        return nullptr;
    }
    const TPreferences& Prefs() const { return Preferences; }
    const std::string& ApplicationTitle() const { return applicationTitle_; }
    std::string StatusText(int panel) const;
    void ShowStatusNote(const wxString& text) override;
    bool ToolbarShown(int which) const; // 0 standard, 1 extended, 2 custom
    bool SeparatorShown() const;
    bool SideViewShown() const { return sideviewFlag_; }
    bool IsCommandEnabled(int id) const;
    // The tool of `id` on the standard or extended tool bar; nullptr when it
    // has none.
    wxAuiToolBarItem* Tool(int id) const;
    // The control name of a tool ("btnBold"), as the command table gives it.
    std::string ToolName(int id) const;
    // Does what a click on the tool bar button of `id` does.
    void ClickTool(int id);
    // Whether the tool bar button of `id` (a tool or a control) is enabled.
    bool ToolEnabled(int id) const;
    wxAuiToolBar* StandardBar() const;
    wxAuiToolBar* ExtendedBar() const;
    wxSplitterWindow* MainSplitter() const { return spMain; }
    wxSplitterWindow* SideSplitter() const { return spSide; }
    wxMenu* EditorPopupMenu() const { return pmenu; }
    // Where the editor's popup menu last opened, in the editor's coordinates.
    wxPoint EditorPopupPoint() const { return bodyPopupAt_; }
    const std::string& CurrentSideMask() const { return Preferences.sideMask; }
    wxTimer& StatusTimer();
    std::vector<std::string> RecentFileItemLabels() const;
    // Stores the window layout as the close query does.
    void StoreWindowLayout(bool maximized);
    // The program ends now without asking (the session ends, or the system
    // told it to stop): the layout is stored and every part keeps what must
    // outlive the run (the recovery copy, written at once). The caller ends
    // the program.
    void EndSession();

private:
    wxVisualAttributes themeAttributes_;

    // Shows the recent-file items mru1..mru4 with these captions ("&1 name";
    // an empty caption hides its item), with the separator above them while
    // any is shown.
    void ShowRecentFileItems(const std::vector<std::string>& captions);
    // Adds a shortcut that no visible menu item carries.
    void AddHiddenShortcut(int flags, int keyCode, int commandId);
    void ApplyToolbarLayout();
    void ApplySideViewLayout();

    // Building the window.
    void BuildMenus();
    void BuildClientArea();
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
    void ShowWelcomePage();

    // Event handlers.
    void FormResize(wxSizeEvent& event);
    void FormCloseQuery(wxCloseEvent& event);
    // The session's end: when it may be refused, the close query asks as
    // Exit does; when not, EndSession and the window closes.
    void QueryEndSession(wxCloseEvent& event);
    void SessionEnds(wxCloseEvent& event);
    // What the status bar's document panels show. Its length is the
    // document's size in its file's encoding, from counts the editor keeps up
    // to date (nothing is recounted).
    std::array<wxString, 4> DocumentStatusTexts();
    std::size_t DocumentFileLength();
    // The last texts with what they were made from: the status bar asks at
    // every idle time (after each blink of the caret), and while none of
    // these has changed the texts are the same.
    struct TStatusMemo {
        bool valid = false;
        std::string path;
        TDocumentFormat format;
        unsigned long textGeneration = 0;
        long length = 0;
        long selStart = 0;
        bool modified = false;
        std::array<wxString, 4> texts;
    } statusMemo_;
    void bodyContextMenu(wxContextMenuEvent& event);
    void ViewToolbarToggle(int which);
    void ViewStatusBarClick();
    void ViewSideHideClick();
    void ViewTileClick(bool horizontal);

    // The View menu's layout items and File > Exit: the window's own
    // commands; every other command belongs to a part.
    void BindLayoutCommands();

    TDocumentCommands* docs_ = nullptr;
    TEditCommands* edit_ = nullptr;
    TSyntaxColoring* coloring_ = nullptr;
    TMarkupEditing* markup_ = nullptr;
    TSideView* sideView_ = nullptr;

    // Controls.
    std::unique_ptr<TMainToolBars> toolBars_;
    wxSplitterWindow* spMain = nullptr;
    wxSplitterWindow* spSide = nullptr;
    wxPanel* dirbox = nullptr;
    wxPanel* filebox = nullptr;
    wxPanel* editorPane = nullptr;
    TBody* body = nullptr;
    wxPanel* pbarpanel = nullptr;
    wxGauge* pbar = nullptr;
    std::unique_ptr<TMainStatusBar> statusBar_;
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
    wxRect normalBounds_;           // from the settings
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
    bool shuttingDown_ = false;
    wxPoint bodyPopupAt_ = wxDefaultPosition;
};
