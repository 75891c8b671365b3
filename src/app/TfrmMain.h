#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "app/Commands.h"
#include "app/Preferences.h"

class TBody;
class TSettingsStore;
class wxGauge;
class wxMenu;
class wxMenuItem;
class wxPanel;
class wxSplitterWindow;
class wxStatusBar;
class wxWindow;
class wxFindReplaceDialog;

// The main window: menu bar, three tool bars, side view, the editor `body`,
// the progress bar and the status bar. Every command is a handler here or in
// a dialog opened from here.
class TfrmMain : public wxFrame {
public:
    // `params` are the command-line parameters after the program name;
    // `workingDir` the folder the program was started in.
    TfrmMain(const std::vector<std::string>& params, const std::string& workingDir);
    ~TfrmMain() override;

    // Operations other parts of the program call.
    void SetDocumentTitle(const std::string& nameOrPath);
    std::string DocumentNameFromTitle() const;
    void LogError(const std::string& message);
    long OpenInShell(const std::string& name);
    void UpdateStatusBar();
    void ApplyToolbarLayout();
    void ApplySideViewLayout();
    void ApplyPreferences();

    // Stores the window layout as the close query does.
    void StoreWindowLayout(bool maximized);

    TBody* Body() const { return body; }
    const TPreferences& Prefs() const { return Preferences; }
    TPreferences& Prefs() { return Preferences; }
    const std::string& DocumentPath() const { return documentPath_; }
    void SetDocumentPath(const std::string& path) { documentPath_ = path; }
    const std::string& ApplicationTitle() const { return applicationTitle_; }
    std::string StatusText(int panel) const;
    bool ToolbarShown(int which) const; // 0 standard, 1 extended, 2 custom
    bool SeparatorShown() const;
    bool SideViewShown() const { return sideviewFlag_; }
    bool IsCommandEnabled(int id) const;
    wxMenuItem* MenuItem(int id) const;
    wxWindow* ToolButton(int id) const;
    wxSplitterWindow* MainSplitter() const { return spMain; }
    wxSplitterWindow* SideSplitter() const { return spSide; }
    wxMenu* EditorPopupMenu() const { return pmenu; }
    const std::string& CurrentSideMask() const { return Preferences.sideMask; }
    wxTimer& StatusTimer() { return Timer1; }

    // Shows the recent files as File menu items "&1 name" .. "&4 name",
    // with the separator above them; none and no separator for an empty list.
    void ShowRecentFileItems(const std::vector<std::string>& names);
    std::vector<std::string> RecentFileItemLabels() const;

    // Runs a command as its menu item would.
    void RunCommand(int id);

    // Adds a shortcut that no visible menu item carries.
    void AddHiddenShortcut(int flags, int keyCode, int commandId);

    // Documents (app/TfrmMainDocuments.cpp).
    // Fills the File menu's recent-file items from the settings.
    void ShowRecentFiles();
    // Reads a file into the editor as a load does; an error box and false
    // when it cannot be read, the editor then left as it was.
    bool LoadDocumentFile(const std::string& path);
    // Asks the save-changes question when the document is modified; false
    // when the command that asked must stop.
    bool QuerySaveChanges(const std::string& question);

    // Search and editing (app/TfrmMainEdit.cpp).
    void ApplyEditorFont();
    void ApplyWordWrap();
    // The Undo menu item and the Undo tool button have states of their own.
    void SetUndoMenuEnabled(bool enabled);
    void SetUndoButtonEnabled(bool enabled);

    // Syntax colouring (editing/TfrmMainTags.cpp).
    void ColorizeAll();
    void RecolorNearCaret();
    void ResetColors();

    // Shows the progress bar and the caption "<text> - Please wait..." for a
    // long pass; restores both when it goes out of scope.
    class TLongPass {
    public:
        TLongPass(TfrmMain& frame, const wxString& caption, bool withProgress);
        ~TLongPass();
        void Progress(int percent);

    private:
        TfrmMain& frame_;
        wxString savedCaption_;
        bool withProgress_;
    };

private:
    // Building the window.
    void BuildMenus();
    void BuildToolbars();
    void BuildClientArea();
    void BuildStatusBar();
    wxPanel* MakeToolPanel();
    void AddToolButton(wxPanel* bar, int id, const wxString& hint, const wxString& caption,
                       const wxString& art, const wxString& icon);
    // Commands whose handlers exist are enabled; every other item stays
    // present and disabled.
    void Command(int id, std::function<void(wxCommandEvent&)> handler);
    void EnableCommand(int id, bool enabled);
    void ApplyCommandAvailability();

    void CreationSequence(const std::vector<std::string>& params, const std::string& workingDir);
    void LoadWindowSettings();
    void OpenCommandLine(const std::vector<std::string>& params);
    void ShowWelcomePage();

    // Event handlers.
    void FormResize(wxSizeEvent& event);
    void FormCloseQuery(wxCloseEvent& event);
    void Timer1Timer(wxTimerEvent& event);
    void bodyContextMenu(wxContextMenuEvent& event);
    void ViewToolbarToggle(int which);
    void ViewStatusBarClick();
    void ViewSideHideClick();
    void ViewTileClick(bool horizontal);
    void HelpContentsClick();
    void HelpAboutClick();

    // Bound by the command groups, each in its own file.
    void BindShellCommands();     // app/TfrmMain.cpp
    void BindDocumentCommands();  // app/TfrmMainDocuments.cpp
    void BindEditCommands();      // app/TfrmMainEdit.cpp
    void BindTagCommands();       // editing/TfrmMainTags.cpp
    void BindConvertCommands();   // convert/TfrmMainConvert.cpp
    void BindDialogCommands();    // dialogs/TfrmMainDialogs.cpp
    void BindLayoutDialogCommands(); // dialogs/TfrmMainLayoutDialogs.cpp

    // Members of the command groups, each group between its own markers.
    // <documents>
    // </documents>
    // <edit>
    // </edit>
    // <tags>
    // </tags>
    // <convert>
    // </convert>
    // <dialogs>
    // </dialogs>
    // <layoutdialogs>
    // </layoutdialogs>

    // Controls.
    wxPanel* gline = nullptr;
    wxPanel* pnlTools = nullptr;
    wxPanel* pnlFormat = nullptr;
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
    wxTimer Timer1;
    wxMenu* pmenu = nullptr;
    wxMenu* fileMenu_ = nullptr;
    wxMenuItem* mruItems_[4] = {};
    wxMenuItem* mruLine_ = nullptr;
    int mruShown_ = 0;

    // Window state.
    bool toolbarFlag_ = true;
    bool custombarFlag_ = false;
    bool formatbarFlag_ = true;
    bool sideviewFlag_ = true;
    int sidePosition_ = 180;
    int treePosition_ = 0;
    bool shiftHeld_ = false;
    bool shiftCtrlHeld_ = false;
    std::string documentPath_;
    std::string applicationTitle_;
    TPreferences Preferences;

    std::vector<wxAcceleratorEntry> hiddenShortcuts_;
    std::set<int> boundCommands_;
    std::multimap<int, wxWindow*> toolButtons_;
    bool shuttingDown_ = false;
};
