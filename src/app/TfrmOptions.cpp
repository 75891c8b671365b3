/*
 * Shows the options dialog, fills it from the settings store and the quick script files, and
 * writes both back on OK. ShowOptionsDialog stores the page to open, then constructs the dialog,
 * whose constructor builds the controls before FormCreate loads their values. Many fields are tied
 * to settings by control name alone, so one table walk loads them and a mirrored one in Save
 * stores them. OK arrives at TransferDataFromWindow, which runs Save and SaveScripts and stays
 * open if a script could not be written. Meanwhile a one-second timer rereads the script files for
 * their tab captions.
 */
#include "app/TfrmOptions.h"
#include "check/TCheckOptionsPage.h"

#include <filesystem>
#include <system_error>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TFramePart.h"
#include "app/ThemeColours.h"
#include "app/WxText.h"
#include "dialogs/TColorGrid.h"
#include "editing/core/Palette.h"
#include "editing/TWritingHelpPage.h"
#include "generate/core/UpdateStamp.h"
#include "platform/DefaultEditor.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "tools/core/UserTools.h"

namespace {

wxStaticText* Label(wxWindow* parent, const char* text) { return new wxStaticText(parent, wxID_ANY, Wx(text)); }

// The name is more than a label for tests: FormCreate and Save find a field by it through the
// settings table, so renaming a field here cuts it off from its setting. The field starts empty,
// and a null hint leaves it without a tool tip.
wxTextCtrl* Edit(wxWindow* parent, const char* name, const char* hint, long style = 0)
{
    auto* e = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style);
    e->SetName(name);
    if (hint) e->SetToolTip(Wx(hint));
    return e;
}

const auto Check = &NamedCheckBox;

// A label above its field.
void AddLabelled(wxSizer* s, wxWindow* parent, const char* label, wxWindow* field, int proportion = 0)
{
    s->Add(Label(parent, label), 0, wxLEFT | wxRIGHT | wxTOP, 6);
    // In a vertical sizer the proportion shares out spare height, so the default of 0 keeps the
    // field at its own height while wxEXPAND stretches its width.
    s->Add(field, proportion, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
}

// The white sunken panel behind the syntax sample; no stop of the Tab key.
class TSamplePanel : public wxPanel {
public:
    explicit TSamplePanel(wxWindow* parent)
        : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN)
    {
    }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};

const char* const kTimeHint = "Format to use when inserting the time into update stamp";

} // namespace

// The order matters: the pages must exist before FormCreate fills their controls, and the timer's
// handler is bound before FormCreate starts the timer. Timer1 is given the dialog as its owner,
// which is why its events can be caught by a Bind on the dialog itself.
TfrmOptions::TfrmOptions(wxWindow* parent, const wxFont& editorFont)
    : TDialogBase(parent, kOptionsCaption, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER), Timer1(this)
{
    SetName("TfrmOptions");
    pgPrefs = new TLetteredNotebook(this, wxID_ANY);
    pgPrefs->SetName("pgPrefs");
    BuildGeneralPage();
    BuildUserInfoPage();
    BuildStampPage();
    BuildScriptsPage();
    BuildToolsPage();
    pgWritingHelp = new TWritingHelpPage(pgPrefs);
    TabSheetCheck = new TCheckOptionsPage(pgPrefs);
    pgPrefs->AddPage(TabSheetCheck, kCheckOptionsPageCaption);

    // A child of the dialog, not of a page, so it stays in view below the notebook whichever page
    // is in front.
    chkDefaultEditor = Check(this, "chkDefaultEditor", "Set &Quillet as the default HTML editor",
                             "Check this box to associate Quillet with editing HTML documents (not opening)");
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { UpdateScriptCaptions(); });
    // Filled before the layout, so that the sizes fit the texts shown.
    FormCreate(editorFont);

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(pgPrefs, 1, wxEXPAND);
    content->Add(chkDefaultEditor, 0, wxTOP, 6);
    FinishLayout(content, "btnOK", "btnCancel");
    btnOK = OkButton();
    btnCancel = CancelButton();
    const wxSize fitted = GetClientSize();
    // The fitted size is a lower bound in each direction separately: a fitted client area of 450
    // by 320 becomes 498 by 320.
    SetClientSize(wxSize(std::max(fitted.x, 498), std::max(fitted.y, 288)));
    // Pages that are not in front get their size only when first shown; laid
    // out at once, their controls are never squeezed to nothing meanwhile.
    for (wxNotebook* book : {pgScripts, static_cast<wxNotebook*>(pgPrefs)})
        for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
            // The script notebook lies inside a page of pgPrefs, so this covers both levels of
            // pages. The cast in the list above gives both entries the one type that a braced list
            // needs.
            wxWindow* page = book->GetPage(i);
            page->SetSize(page->GetBestSize());
            page->Layout();
        }
    CentreOnScreen();
}

// ShowModal and a successful OK stop the timer too; this covers a dialog that is destroyed without
// having been shown.
TfrmOptions::~TfrmOptions() { Timer1.Stop(); }

// Creates the controls without values; FormCreate supplies those later. The page is added to the
// notebook last, and the order in which the Build methods run sets the order of the tabs.
void TfrmOptions::BuildGeneralPage()
{
    TabSheet1 = new wxPanel(pgPrefs);
    TabSheet1->SetName("TabSheet1");
    wxPanel* p = TabSheet1;
    auto* s = new wxBoxSizer(wxVERTICAL);
    auto* maskLabel = Label(p, "Side &View Files Filter:");
    txtSideMask =
        Edit(p, "txtSideMask", "Choose which file types the side list shows, seperate extensions with semi-colon");
    s->Add(maskLabel, 0, wxLEFT | wxRIGHT | wxTOP, 6);
    s->Add(txtSideMask, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    chkCase = Check(p, "chkCase", "Use &lower case tags", "Toggle between using upper or lower case tags");
    chkFullCellTag =
        Check(p, "chkFullCellTag", "Use &extended tag syntax for Table Cells", "Use full syntax or just <TD>");
    chkUseEvents = Check(p, "chkUseEvents", "Use events in &tags",
                         "Scripting events will be inserted into tags that support them");
    chkKeepSel = Check(p, "chkKeepSel", "&Keep selection highlighted after performing actions",
                       "Selected text will remain highlighted after performing format and custom actions");
    chkUseNew = Check(p, "chkUseNew", "Sho&w \"New\" dialog when creating new documents",
                      "Toggle use of the  \"New\" dialog when creating a new document.");
    for (wxCheckBox* c : {chkCase, chkFullCellTag, chkUseEvents, chkKeepSel, chkUseNew})
        s->Add(c, 0, wxLEFT | wxRIGHT | wxTOP, 6);
    AddLabelled(s, p, " &When dropping images into editor, preceed image file name with':",
                txtPreImage = Edit(p, "txtPreImage",
                                   "Any text here will be placed before the image file name when dragged and dropped"));

    auto* colour = new wxBoxSizer(wxHORIZONTAL);
    colour->Add(Label(p, "S&ytnax Highlight Color:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // Eight by two cells make sixteen. The index of the selected cell is what PaletteColor takes
    // and what is stored under kUserSyntaxColor.
    SyntaxClrBar = new TColorGrid(p, wxID_ANY, 8, 2, wxSize(16, 16));
    SyntaxClrBar->SetName("SyntaxClrBar");
    SyntaxClrBar->SetToolTip("Color to use for Syntax Highlighting");
    SyntaxClrBar->ShowSelection(true);
    SyntaxClrBar->SetKeyboardUse(true);
    // A click recolours the sample at once, but the setting is written by Save, so Cancel leaves
    // the stored colour as it was.
    SyntaxClrBar->Bind(EVT_COLORGRID_CLICK, [this](wxCommandEvent& e) { SyntaxClrBarClick(e.GetInt()); });
    colour->Add(SyntaxClrBar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    auto* sample = new TSamplePanel(p);
    sample->SetName("pnlSyntax");
    sample->SetBackgroundColour(*wxWHITE);
    lblSyntax = new wxStaticText(sample, wxID_ANY, "<Sample Text>");
    lblSyntax->SetName("lblSyntax");
    lblSyntax->SetBackgroundColour(*wxWHITE);
    auto* ss = new wxBoxSizer(wxVERTICAL);
    ss->Add(lblSyntax, 0, wxALL | wxALIGN_CENTER, 6);
    sample->SetSizer(ss);
    colour->Add(sample, 1, wxEXPAND);
    s->Add(colour, 0, wxEXPAND | wxALL, 6);
    p->SetSizer(s);
    pgPrefs->AddPage(p, "&General Options");
}

void TfrmOptions::BuildUserInfoPage()
{
    TabSheet2 = new wxPanel(pgPrefs);
    TabSheet2->SetName("TabSheet2");
    wxPanel* p = TabSheet2;
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    grid->AddGrowableCol(1, 1);
    // Each call adds two cells, label then field, which fills exactly one row of the two-column
    // grid. Rows are therefore numbered by the order of these calls.
    auto row = [&](const char* label, wxTextCtrl* edit, int proportion = 0) {
        grid->Add(Label(p, label), 0, wxALIGN_TOP | wxTOP, 4);
        grid->Add(edit, proportion, wxEXPAND);
    };
    row("&Name", txtName = Edit(p, "txtName", "Your full name or company name"));
    txtAddress = Edit(p, "txtAddress", "Street address", wxTE_MULTILINE);
    txtAddress->SetMinSize(wxSize(-1, 54));
    row("&Address", txtAddress);
    // Rows count from 0, so 1 is the address just added. Its multi-line field takes the spare
    // height while the one-line fields keep theirs.
    grid->AddGrowableRow(1, 1);
    row("&Phone Number", txtPhone = Edit(p, "txtPhone", "Voice phone number"));
    row("&Fax Number", txtFax = Edit(p, "txtFax", "Fax number"));
    row("&E-Mail Address", txtMailAddr = Edit(p, "txtMailAddr", "E-Mail address"));
    row("Your &URL", txtURL = Edit(p, "txtURL", "Address (URL) for Web Site"));
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(grid, 1, wxEXPAND | wxALL, 8);
    p->SetSizer(s);
    pgPrefs->AddPage(p, "&User Info");
}

// The time format buttons are made without captions, because those show the current time and are
// set in FormCreate.
void TfrmOptions::BuildStampPage()
{
    TabSheet3 = new wxPanel(pgPrefs);
    TabSheet3->SetName("TabSheet3");
    wxPanel* p = TabSheet3;
    auto* s = new wxBoxSizer(wxVERTICAL);
    chkUpdate = Check(p, "chkUpdate", "&Insert Update Stamp as comment",
                      "Toggle displaying Update Stamp on page or as a comment");
    s->Add(chkUpdate, 0, wxLEFT | wxRIGHT | wxTOP, 6);
    AddLabelled(s, p, "Preceed the Time Stamp with the below text",
                txtPreCustomStr = Edit(p, "txtPreCustomStr", "Any text here will preceed the time stamp"));
    AddLabelled(s, p, "Append the Time Stamp with the below text",
                txtCustomStr = Edit(p, "txtCustomStr", "Any text here will be appended to the time stamp"));
    s->Add(Label(p, "Use this time format:"), 0, wxLEFT | wxRIGHT | wxTOP, 6);
    // Two columns: 1, 3, 5 on the left and 2, 4, 6 on the right.
    auto* grid = new wxGridSizer(2, 4, 12);
    for (int i = 0; i < 6; ++i) {
        // wxRB_GROUP on the first button opens a group, and the ones created after it without the
        // flag join it. A radio button inserted between them would become part of the same choice.
        optTime[static_cast<std::size_t>(i)] =
            new wxRadioButton(p, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        wxRadioButton* o = optTime[static_cast<std::size_t>(i)];
        o->SetName(wxString::Format("optTime%d", i + 1));
        o->SetToolTip(kTimeHint);
        o->Bind(wxEVT_RADIOBUTTON, [](wxCommandEvent&) {});
        grid->Add(o, 0, wxEXPAND);
    }
    // A radio group always has one selected button: this hidden one stands
    // for a stored format that none of the six shows.
    optTimeNone_ = new wxRadioButton(p, wxID_ANY, "none");
    // No sizer holds this button, so it is given its size by hand. Created after the six without
    // wxRB_GROUP, it shares their group, and selecting it clears whichever of them was on.
    optTimeNone_->SetSize(optTimeNone_->GetBestSize());
    optTimeNone_->Hide();
    s->Add(grid, 0, wxEXPAND | wxALL, 6);
    p->SetSizer(s);
    pgPrefs->AddPage(p, "Update &Stamp");
}

void TfrmOptions::BuildScriptsPage()
{
    TabSheet4 = new wxPanel(pgPrefs);
    TabSheet4->SetName("TabSheet4");
    wxPanel* p = TabSheet4;
    auto* s = new wxBoxSizer(wxVERTICAL);
    auto* note = Label(p, "  The first line must be a comment.  It is used to display a title on the "
                          "\"Script\" menu button.");
    note->SetName("lblScriptNote");
    note->SetForegroundColour(ReadableText(wxColour(0, 0, 128), *p));
    s->Add(note, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    pgScripts = new wxNotebook(p, wxID_ANY);
    pgScripts->SetName("pgScripts");
    // The loop below takes one name per script, so kQuickScriptCount must not exceed the five
    // names here. The gap in the numbers is the Tools page, which is called TabSheet7.
    const char* const sheets[] = {"TabSheet5", "TabSheet6", "TabSheet8", "TabSheet9", "TabSheet10"};
    const wxFont courier(8, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Courier New");
    for (int i = 0; i < kQuickScriptCount; ++i) {
        auto* sheet = new wxPanel(pgScripts);
        sheet->SetName(sheets[i]);
        // wxTE_DONTWRAP keeps each script line on one line of the box, with a horizontal scroll
        // bar for the long ones.
        auto* memo = new wxTextCtrl(sheet, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE | wxTE_DONTWRAP | wxHSCROLL | wxVSCROLL);
        memo->SetName(wxString::Format("memoQuick%d", i + 1));
        memo->SetFont(courier);
        memoQuick[static_cast<std::size_t>(i)] = memo;
        auto* ms = new wxBoxSizer(wxVERTICAL);
        ms->Add(memo, 1, wxEXPAND);
        sheet->SetSizer(ms);
        // The number is a first caption; UpdateScriptCaptions puts the script's title in its place
        // when there is one.
        pgScripts->AddPage(sheet, wxString::Format("%d", i + 1));
    }
    s->Add(pgScripts, 1, wxEXPAND | wxALL, 6);
    p->SetSizer(s);
    pgPrefs->AddPage(p, "Scr&ipts");
}

void TfrmOptions::BuildToolsPage()
{
    TabSheet7 = new wxPanel(pgPrefs);
    TabSheet7->SetName("TabSheet7");
    wxPanel* p = TabSheet7;
    auto* s = new wxBoxSizer(wxVERTICAL);
    auto* preview = new wxStaticBoxSizer(wxVERTICAL, p, "Preview Options");
    // The preview controls are children of the static box and not of the page. FindWindow searches
    // through nested children, so a field in here can still be found by name from the dialog.
    wxWindow* box = preview->GetStaticBox();
    // wxRB_GROUP starts the pair's own group; optServer, created next without the flag, joins it.
    optLocal = new wxRadioButton(box, wxID_ANY, "&Local Update", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    optLocal->SetName("optLocal");
    optLocal->SetToolTip("Updates preview using  file name with local file path");
    optServer = new wxRadioButton(box, wxID_ANY, "&Server Root:");
    optServer->SetName("optServer");
    optServer->SetToolTip("Updates preview using  file name with specified http prefix");
    txtServer = Edit(box, "txtServer", "Updates file name with specified http prefix");
    optLocal->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { optLocalClick(); });
    optServer->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { optServerClick(); });
    preview->Add(optLocal, 0, wxALL, 4);
    auto* server = new wxBoxSizer(wxHORIZONTAL);
    server->Add(optServer, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    server->Add(txtServer, 1, wxEXPAND);
    preview->Add(server, 0, wxEXPAND | wxALL, 4);
    s->Add(preview, 0, wxEXPAND | wxALL, 6);

    auto* tools = new wxFlexGridSizer(5, 4, 6);
    // Columns count from 0: 1 is the path and 4 the name. They share spare width two to one, so 90
    // extra pixels give 60 to the path and 30 to the name.
    tools->AddGrowableCol(1, 2);
    tools->AddGrowableCol(4, 1);
    const char* const toolLabels[] = {"User Defined Tool &1:", "User Defined Tool &2:", "User Defined Tool &3:"};
    const char* const pathHints[] = {"Path to your choice of program #1 that launches from the Tools menu",
                                     "Path to your choice of program #2 that launches from the Tools menu",
                                     "Path to your choice of program #3 that launches from the Tools menu"};
    std::array<wxStaticText*, 3> pathLabels{}, nameLabels{};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        pathLabels[k] = Label(p, toolLabels[i]);
        txtUserTool[k] = Edit(p, i == 0 ? "txtUserTool1" : i == 1 ? "txtUserTool2" : "txtUserTool3", pathHints[i]);
        nameLabels[k] = Label(p, "Name:");
        txtUserName[k] = Edit(p,
                              i == 0   ? "txtUser1Name"
                              : i == 1 ? "txtUser2Name"
                                       : "txtUser3Name",
                              "Name of defined tool");
    }
    // The browse buttons come after the fields in the tab order.
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        BrowseUser[k] = new wxButton(p, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        BrowseUser[k]->SetName(wxString::Format("BrowseUser%d", i + 1));
        BrowseUser[k]->SetToolTip("Browse for program");
        // The index is captured by value, since the loop variable is gone by the time the button
        // is clicked.
        BrowseUser[k]->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { BrowseUserClick(i); });
    }
    // Lay out each tool as: label, path, "...", "Name:", name.
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        tools->Add(pathLabels[k], 0, wxALIGN_CENTER_VERTICAL);
        tools->Add(txtUserTool[k], 1, wxEXPAND);
        tools->Add(BrowseUser[k], 0);
        tools->Add(nameLabels[k], 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
        tools->Add(txtUserName[k], 1, wxEXPAND);
    }
    s->Add(tools, 0, wxEXPAND | wxALL, 6);
    p->SetSizer(s);
    pgPrefs->AddPage(p, "Too&ls");
}

// Script numbers start at 1, while the arrays that hold the scripts start at 0, hence the i + 1 in
// the callers. The two parts are joined as they are, with no separator put between them.
std::string TfrmOptions::ScriptPath(int number) const { return ProgramDataFolder() + QuickScriptFileName(number); }

// Loads every control from the settings and the script files. It relies on all pages having been
// built, and it leaves programPath_ set for Save to use.
void TfrmOptions::FormCreate(const wxFont& editorFont)
{
    using namespace QuilletSettings;
    // 1. The timer and the script tab captions.
    Timer1.Start(1000);
    // The timer first fires after a full second, so the captions are set once directly.
    UpdateScriptCaptions();

    TSettingsStore s;
    // 2. The default-editor box. Until the program has stored its path at a
    // close, the running program's own file name stands in.
    programPath_ = s.ReadString(kProgramPath);
    // A path of nothing but spaces counts as not stored, just like an empty one. The path settled
    // on here is also the one Save registers or unregisters.
    if (programPath_.find_first_not_of(' ') == std::string::npos) programPath_ = ProgramFilePath();
    chkDefaultEditor->SetValue(IsDefaultHtmlEditor(programPath_));

    // 3. The sample in the editor's face and size.
    wxFont sampleFont = lblSyntax->GetFont();
    // Just the face and the size are taken over; weight and slant stay those of the label's own
    // font.
    sampleFont.SetFaceName(editorFont.GetFaceName());
    sampleFont.SetPointSize(editorFont.GetPointSize());
    lblSyntax->SetFont(sampleFont);

    // 4. The time formats, each shown as the current date and time.
    const TDateTime now = LocalNow();
    // One moment and one locale serve all six captions, so the buttons differ in format alone.
    // They do not tick while the dialog is open.
    const TDateLocale locale = CurrentDateLocale();
    for (int i = 0; i < 6; ++i) optTime[static_cast<std::size_t>(i)]->SetLabel(Wx(StampTime(i + 1, now, locale)));

    // 5.
    pgPrefs->SetSelection(static_cast<std::size_t>(OptionsPageOfShowTab(s.ReadInteger(kUserShowTab))));
    // 6.
    const long colour = s.ReadInteger(kUserSyntaxColor);
    lblSyntax->SetForegroundColour(ToWxColour(PaletteColor(static_cast<int>(colour))));
    // An index outside the palette, such as -1 or kPaletteSize itself, selects no cell.
    SyntaxClrBar->SetSelection(colour >= 0 && colour < kPaletteSize ? static_cast<int>(colour) : -1);
    // 7. The fields the settings table's rows name.
    for (const TSettingKey* key : SettingsTable()) {
        // Rows without a control name are passed over; the colour, the time format and the update
        // choice have steps of their own.
        if (!key->control) continue;
        // A name that matches no control gives null, both casts below then give null as well, and
        // the row is skipped without a message. The same holds in Save.
        wxWindow* control = FindWindow(key->control);
        // Comparing with != flips the value for inverted rows and leaves the rest alone. A stored
        // true on an inverted row gives true != true, so the box is unticked; Save turns that back
        // with false != true, which is true.
        if (auto* check = dynamic_cast<wxCheckBox*>(control))
            check->SetValue(s.ReadBool(*key) != (key->shownAs == TShownAs::Inverted));
        else if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) {
            const std::string value =
                key->controlDefault ? s.ReadString(*key, key->controlDefault) : s.ReadString(*key);
            // ChangeValue sets the text without sending a text event, unlike SetValue. For rows
            // shown as Lines, MemoLines here and StoredLines in Save must stay each other's
            // reverse, or each OK would alter the stored text.
            edit->ChangeValue(Wx(key->shownAs == TShownAs::Lines ? MemoLines(value) : value));
        }
    }
    // The store is closed before the scripts are loaded, because LoadScripts may wait at a message
    // box; a second store serves the remaining steps.
    s.Close();
    // 8.
    LoadScripts();
    // 9.
    TSettingsStore s2;
    const long format = s2.ReadInteger(kUserTimeFormat);
    // Anything outside 1 to 6 becomes 0, which selects the hidden button. A stored 7 thus shows no
    // format as chosen, and Save then leaves the 7 in place.
    SelectTimeFormat(format >= 1 && format <= 6 ? static_cast<int>(format) : 0);
    // 10.
    if (s2.ReadBool(kUserLocalUpdate)) {
        // SetValue on a radio button sends no click event, so the handler is called by hand here
        // and in the other branch to bring the server field into step.
        optLocal->SetValue(true);
        optLocalClick();
    } else {
        optServer->SetValue(true);
        optServerClick();
    }
}

// Leaves each script in one of three states that SaveScripts depends on: missing, present and
// read, or present but unreadable. Problems are collected, so one bad file does not keep the
// others from loading.
void TfrmOptions::LoadScripts()
{
    std::string problems;
    for (int i = 0; i < kQuickScriptCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string path = ScriptPath(i + 1);
        scripts_[k] = TScriptMemo{};
        // Anything at the path counts: a folder there is reported, not replaced.
        std::error_code ec;
        // With an error code passed in, exists returns false on failure instead of throwing.
        scriptPresent_[k] = std::filesystem::exists(path, ec);
        scriptUnreadable_[k] = false;
        if (!scriptPresent_[k]) continue; // a missing script opens empty; OK creates it
        std::string bytes, error;
        if (!ReadFileBytes(path, bytes, error)) {
            // Shown empty and read-only, and not written back: OK must not
            // replace a file the dialog could not read.
            scriptUnreadable_[k] = true;
            memoQuick[k]->SetEditable(false);
            problems += "Could not read \"" + path + "\": " + error + ".\n";
            continue;
        }
        // The whole result is kept, not just the text: SaveScripts compares the box with this text
        // and hands the record to ScriptFileFromMemo when it writes.
        scripts_[k] = ScriptMemoFromFile(bytes);
        memoQuick[k]->ChangeValue(Wx(scripts_[k].text));
    }
    // All problems share one box. Each ends in a newline, and the last of these is cut off.
    if (!problems.empty())
        wxMessageBox(Wx(problems.substr(0, problems.size() - 1)), "Error", wxOK | wxICON_ERROR, this);
}

// Titles come from the files on disk, not from the boxes, so typing does not change a caption
// until the script is saved. A file changed by another program shows its new title within about a
// second.
void TfrmOptions::UpdateScriptCaptions()
{
    for (int i = 0; i < kQuickScriptCount; ++i) {
        std::string bytes, error, title;
        const std::string path = ScriptPath(i + 1);
        std::error_code ec;
        // A read failure is passed over quietly here, as this runs every second; LoadScripts is
        // the one that reports it.
        if (std::filesystem::exists(path, ec) && ReadFileBytes(path, bytes, error)) title = QuickScriptTitle(bytes);
        // A tab without a title keeps its number, so that it can still be found.
        const wxString caption = title.empty() ? wxString::Format("%d", i + 1) : Wx(title);
        // Setting a caption makes the notebook redraw its tabs, so it is done just when the text
        // differs and not at every tick.
        if (pgScripts->GetPageText(static_cast<std::size_t>(i)) != caption)
            pgScripts->SetPageText(static_cast<std::size_t>(i), caption);
    }
}

int TfrmOptions::SelectedTimeFormat() const
{
    for (int i = 0; i < 6; ++i)
        if (optTime[static_cast<std::size_t>(i)]->GetValue()) return i + 1;
    // Reached when the hidden button is the selected one. Save takes 0 as no choice and writes
    // nothing.
    return 0;
}

// Formats count from 1 and the buttons from 0, so format 3 selects optTime[2]. The reverse of
// SelectedTimeFormat.
void TfrmOptions::SelectTimeFormat(int format)
{
    if (format >= 1 && format <= 6)
        optTime[static_cast<std::size_t>(format - 1)]->SetValue(true);
    else
        optTimeNone_->SetValue(true);
}

void TfrmOptions::SyntaxClrBarClick(int index)
{
    lblSyntax->SetForegroundColour(ToWxColour(PaletteColor(index)));
    // Asks for a repaint, so that the new colour shows at once.
    lblSyntax->Refresh();
}

// The server text is disabled but not cleared, so it is still there when the user switches back.
// The background is set by hand to match the disabled state, and optServerClick undoes both.
void TfrmOptions::optLocalClick()
{
    txtServer->Enable(false);
    txtServer->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

void TfrmOptions::optServerClick()
{
    txtServer->Enable(true);
    txtServer->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

// The tool index counts from 0, as the loop that bound the buttons passes it.
void TfrmOptions::BrowseUserClick(int tool)
{
    const auto k = static_cast<std::size_t>(tool);
#ifdef __WXMSW__
    const char* filter = "Program Files|*.exe";
#else
    // Programs here have no extension of their own.
    const char* filter = "Program Files|*";
#endif
    wxFileDialog BrowseDlg(this, "Browse", wxString(), wxString(), filter, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // The dialog starts at the line, a quoted program unquoted.
    wxString current = txtUserTool[k]->GetValue();
    // A line that starts with a quote is split into words and just the first, the program, is
    // used, so its arguments do not end up in the path. A line that yields no words starts the
    // dialog without a path.
    if (current.StartsWith("\"")) {
        const std::vector<std::string> words = SplitCommandLine(Utf8(current));
        current = words.empty() ? wxString() : Wx(words.front());
    }
    if (!current.empty()) BrowseDlg.SetPath(current);
    if (BrowseDlg.ShowModal() != wxID_OK) return;
    const wxString chosen = BrowseDlg.GetPath();
    // The chosen program replaces the whole line, including any arguments typed before.
    if (!chosen.empty()) txtUserTool[k]->SetValue(Wx(ProgramCommandLine(Utf8(chosen))));
}

// Stores everything but the check page. The result tells whether the scripts were saved and
// nothing else: a failure to change the default editor is added to the errors, yet returns true
// and lets the dialog close. Each error ends in a newline.
bool TfrmOptions::Save(std::string& errors)
{
    using namespace QuilletSettings;
    {
        // 1. The default editor.
        std::string error;
        if (!SetDefaultHtmlEditor(programPath_, chkDefaultEditor->GetValue(), error))
            errors += "Could not change the default HTML editor: " + error + ".\n";
    }
    TSettingsStore s;
    // 2. A grid without a selection (a stored index outside the palette)
    // leaves the stored value alone.
    if (SyntaxClrBar->GetSelection() >= 0) s.Write(kUserSyntaxColor, SyntaxClrBar->GetSelection());
    // 3. The fields the settings table's rows name.
    for (const TSettingKey* key : SettingsTable()) {
        if (!key->control) continue;
        const wxWindow* control = FindWindow(key->control);
        if (auto* check = dynamic_cast<const wxCheckBox*>(control))
            s.Write(*key, check->GetValue() != (key->shownAs == TShownAs::Inverted));
        else if (auto* edit = dynamic_cast<const wxTextCtrl*>(control)) {
            // Read as it stands, even from a disabled field, so a value the user cannot edit at
            // the moment is stored again too.
            const std::string value = Utf8(edit->GetValue());
            s.Write(*key, key->shownAs == TShownAs::Lines ? StoredLines(value) : value);
        }
    }
    // 4.
    if (const int format = SelectedTimeFormat()) s.Write(kUserTimeFormat, format);
    // 5.
    const bool scriptsSaved = SaveScripts(errors);
    // 6.
    s.Write(kUserLocalUpdate, optLocal->GetValue());
    return scriptsSaved;
}

// A failure is noted and the loop goes on, so one script that cannot be written does not hold back
// the others.
bool TfrmOptions::SaveScripts(std::string& errors)
{
    bool ok = true;
    for (int i = 0; i < kQuickScriptCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (scriptUnreadable_[k]) continue;
        const std::string text = Utf8(memoQuick[k]->GetValue());
        // An unchanged script keeps its file byte for byte.
        if (scriptPresent_[k] && text == scripts_[k].text) continue;
        const std::string path = ScriptPath(i + 1);
        std::string error;
        if (!WriteFileSafely(path, ScriptFileFromMemo(text, scripts_[k]), error)) {
            errors += "Could not save \"" + path + "\": " + error + ".\n";
            ok = false;
            // The record stays as it was, so the next OK finds the text still different, or the
            // file still missing, and tries again.
            continue;
        }
        // Matters when another script fails and the dialog stays open: this one now counts as
        // unchanged, and the next OK skips it.
        scripts_[k].text = text;
        scriptPresent_[k] = true;
    }
    return ok;
}

// wxDialog calls this for OK and closes only if it returns true. When it returns false the
// settings have already been written, so a Cancel afterwards does not take them back.
bool TfrmOptions::TransferDataFromWindow()
{
    std::string errors;
    const bool scriptsSaved = Save(errors);
    TabSheetCheck->Save();
    // Run before the message box, so the tabs show the saved titles without waiting for the timer.
    UpdateScriptCaptions();
    if (!errors.empty()) wxMessageBox(Wx(errors.substr(0, errors.size() - 1)), "Error", wxOK | wxICON_ERROR, this);
    // A script that could not be written keeps the dialog open, so that its
    // text is not lost.
    if (!scriptsSaved) return false;
    Timer1.Stop();
    return true;
}

int TfrmOptions::ShowModal()
{
    const int rc = wxDialog::ShowModal();
    // Cancel does not pass through TransferDataFromWindow, so the timer is stopped here as well;
    // stopping it twice does no harm.
    Timer1.Stop();
    // Whatever closed the dialog, it opens on the first page next time
    // unless a command asks for another.
    TSettingsStore s;
    s.Write(QuilletSettings::kUserShowTab, 1);
    return rc;
}

// A showTab of 0 or less leaves the stored page alone, which is the first one after any earlier
// run of the dialog. The inner blocks end the first store before the dialog reads the page number,
// and destroy the dialog before the preferences are applied.
void ShowOptionsDialog(TMainFrame& frame, int showTab)
{
    if (showTab > 0) {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserShowTab, showTab);
    }
    {
        TfrmOptions dlg(&frame.Window(), frame.Editor().StyleGetFont(wxSTC_STYLE_DEFAULT));
        dlg.ShowModal();
    }
    // Runs after Cancel too, as the dialog's result is not looked at. That also covers settings
    // stored by an OK that kept the dialog open.
    frame.ApplyPreferences();
}
