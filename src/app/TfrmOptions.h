#pragma once
#include <array>
#include <string>

#include <wx/font.h>
#include <wx/timer.h>

#include "app/core/OptionsRules.h"
#include "app/TDialogBase.h"

class TCheckOptionsPage;
class TColorGrid;
class TWritingHelpPage;
class TMainFrame;
class wxButton;
class wxCheckBox;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

inline constexpr const char* kOptionsCaption = "Quillet Options";

// Tools > Options: the preferences, the five quick scripts, the user tools,
// the preview mode and the default-editor association. Nothing is stored
// unless OK is pressed, except "showtab", which every close sets back to 1.
class TfrmOptions : public TDialogBase {
public:
    // `editorFont` gives the syntax sample its face and size.
    TfrmOptions(wxWindow* parent, const wxFont& editorFont);
    ~TfrmOptions() override;

    // Shows the dialog; whatever closes it, "showtab" is 1 afterwards.
    int ShowModal() override;

    // What OK does: saves everything and closes, or, when a script file
    // could not be written, reports it and stays open (the other settings
    // are saved all the same). Returns whether the dialog closed.
    bool btnOKClick() { return ConfirmOK(); }
    bool TransferDataFromWindow() override;
    // Sets the five script tab captions from the files on disk.
    void UpdateScriptCaptions();
    bool TimerRunning() const { return Timer1.IsRunning(); }

    // The program whose association the default-editor box shows.
    const std::string& ProgramPath() const { return programPath_; }
    std::string ScriptPath(int number) const;

    TLetteredNotebook* pgPrefs = nullptr;
    wxPanel* TabSheet1 = nullptr;               // General Options
    wxPanel* TabSheet2 = nullptr;               // User Info
    wxPanel* TabSheet3 = nullptr;               // Update Stamp
    wxPanel* TabSheet4 = nullptr;               // Scripts
    wxPanel* TabSheet7 = nullptr;               // Tools
    TWritingHelpPage* pgWritingHelp = nullptr;  // Writing Help
    TCheckOptionsPage* TabSheetCheck = nullptr; // Checking

    wxTextCtrl* txtSideMask = nullptr;
    wxCheckBox* chkCase = nullptr;
    wxCheckBox* chkFullCellTag = nullptr;
    wxCheckBox* chkUseEvents = nullptr;
    wxCheckBox* chkKeepSel = nullptr;
    wxCheckBox* chkUseNew = nullptr;
    wxTextCtrl* txtPreImage = nullptr;
    TColorGrid* SyntaxClrBar = nullptr;
    wxStaticText* lblSyntax = nullptr;

    wxTextCtrl* txtName = nullptr;
    wxTextCtrl* txtAddress = nullptr;
    wxTextCtrl* txtPhone = nullptr;
    wxTextCtrl* txtFax = nullptr;
    wxTextCtrl* txtMailAddr = nullptr;
    wxTextCtrl* txtURL = nullptr;

    wxCheckBox* chkUpdate = nullptr;
    wxTextCtrl* txtPreCustomStr = nullptr;
    wxTextCtrl* txtCustomStr = nullptr;
    std::array<wxRadioButton*, 6> optTime{}; // optTime1 .. optTime6

    wxNotebook* pgScripts = nullptr;
    std::array<wxTextCtrl*, kQuickScriptCount> memoQuick{};

    wxRadioButton* optLocal = nullptr;
    wxRadioButton* optServer = nullptr;
    wxTextCtrl* txtServer = nullptr;
    std::array<wxTextCtrl*, 3> txtUserTool{};
    std::array<wxTextCtrl*, 3> txtUserName{};
    std::array<wxButton*, 3> BrowseUser{};

    wxCheckBox* chkDefaultEditor = nullptr;
    wxButton* btnOK = nullptr;
    wxButton* btnCancel = nullptr;

    // The radio button of "timeformat" 1..6 that is selected, 0 for none.
    int SelectedTimeFormat() const;
    void SelectTimeFormat(int format);

    // Control events.
    void SyntaxClrBarClick(int index);
    void optLocalClick();
    void optServerClick();
    void BrowseUserClick(int tool);

private:
    void BuildGeneralPage();
    void BuildUserInfoPage();
    void BuildStampPage();
    void BuildScriptsPage();
    void BuildToolsPage();
    void FormCreate(const wxFont& editorFont);
    void LoadScripts();
    bool SaveScripts(std::string& errors);
    // False when a script file could not be written.
    bool Save(std::string& errors);

    wxTimer Timer1;
    wxRadioButton* optTimeNone_ = nullptr; // selected when no format is
    std::string programPath_;
    std::array<TScriptMemo, kQuickScriptCount> scripts_{};
    std::array<bool, kQuickScriptCount> scriptPresent_{};
    std::array<bool, kQuickScriptCount> scriptUnreadable_{};
};

// Tools > Options as every command opens it: on the page "showtab" `showTab`
// names (0 keeps the stored one; kShowTabUserInfo, kShowTabScripts), then the
// preferences applied, whichever button closed the dialog. The Script
// button's Edit Scripts item opens it with kShowTabScripts.
void ShowOptionsDialog(TMainFrame& frame, int showTab = 0);
