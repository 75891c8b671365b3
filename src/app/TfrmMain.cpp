#include "app/TfrmMain.h"

#include <ctime>
#include <map>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statline.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include "app/DatePattern.h"
#include "app/MainRules.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TfrmAbout.h"
#include "app/WxText.h"
#include "dialogs/TColorGrid.h"
#include "editing/FormatBar.h"
#include "editing/TagCommandIds.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "platform/Shell.h"

namespace {

constexpr int kBarHeight = 25;

} // namespace

TfrmMain::TfrmMain(const std::vector<std::string>& params, const std::string& workingDir)
    : wxFrame(nullptr, wxID_ANY, "Quillet", wxDefaultPosition, wxSize(725, 579)), Timer1(this)
{
    SetName("TfrmMain");
    BuildMenus();
    BuildToolbars();
    BuildClientArea();
    BuildStatusBar();

    BindShellCommands();
    BindDocumentCommands();
    BindEditCommands();
    BindTagCommands();
    BindConvertCommands();
    BindDialogCommands();
    BindLayoutDialogCommands();
    ApplyCommandAvailability();

    Bind(wxEVT_SIZE, &TfrmMain::FormResize, this);
    Bind(wxEVT_CLOSE_WINDOW, &TfrmMain::FormCloseQuery, this);
    Bind(wxEVT_TIMER, &TfrmMain::Timer1Timer, this, Timer1.GetId());
    body->Bind(wxEVT_CONTEXT_MENU, &TfrmMain::bodyContextMenu, this);

    CreationSequence(params, workingDir);
}

TfrmMain::~TfrmMain()
{
    Timer1.Stop();
    delete pmenu;
}

// ---------------------------------------------------------------------------
// Menus

namespace {

struct TItem {
    int id;          // 0: separator
    const char* text;
    const char* accel;
    wxItemKind kind;
};

void Fill(wxMenu* menu, std::initializer_list<TItem> items)
{
    for (const TItem& it : items) {
        if (it.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        wxString label = wxString::FromUTF8(it.text);
        if (it.accel && *it.accel) label += "\t" + wxString(it.accel);
        menu->Append(it.id, label, wxString(), it.kind);
    }
}

constexpr wxItemKind N = wxITEM_NORMAL;
constexpr wxItemKind C = wxITEM_CHECK;

} // namespace

void TfrmMain::BuildMenus()
{
    auto* bar = new wxMenuBar;

    auto* file = new wxMenu;
    Fill(file, {{cmdFileNew, "&New", "Alt+N", N},
                {cmdFileOpen, "&Open...", "Alt+O", N},
                {0, nullptr, nullptr, N},
                {cmdFileSave, "&Save", "Ctrl+S", N},
                {cmdFileSaveAs, "Save &As...", "", N},
                {0, nullptr, nullptr, N},
                {cmdFilePrint, "&Print", "", N},
                {0, nullptr, nullptr, N}});
    for (int i = 0; i < 4; ++i) file->Append(cmdMru1 + i, wxString::Format("&%d", i + 1));
    Fill(file, {{0, nullptr, nullptr, N}, {cmdFileExit, "E&xit", "", N}});
    bar->Append(file, "&File");

    auto* edit = new wxMenu;
    Fill(edit, {{cmdEditUndo, "&Undo", "Ctrl+Z", N},
                {0, nullptr, nullptr, N},
                {cmdEditCut, "Cu&t", "Ctrl+X", N},
                {cmdEditCopy, "&Copy", "Ctrl+C", N},
                {cmdEditPaste, "&Paste", "Ctrl+V", N},
                {0, nullptr, nullptr, N},
                {cmdEditSelectAll, "Select &All", "Ctrl+A", N},
                {0, nullptr, nullptr, N},
                {cmdEditFind, "&Find...", "Ctrl+F", N},
                {cmdEditFindNext, "Find &Next", "F3", N},
                {cmdEditReplace, "&Replace", "Ctrl+H", N},
                {0, nullptr, nullptr, N},
                {cmdEditGoLine, "&Go to line...", "Alt+G", N},
                {0, nullptr, nullptr, N},
                {cmdEditWordWrap, "&Word Wrap", "", C}});
    bar->Append(edit, "&Edit");

    auto* view = new wxMenu;
    Fill(view, {{cmdViewStandardToolbar, "&Standard Toolbar", "", C},
                {cmdViewExtendedToolbar, "&Extended Toolbar", "", C},
                {cmdViewCustomToolbar, "C&ustom Toolbar", "", C},
                {0, nullptr, nullptr, N}});
    auto* side = new wxMenu;
    Fill(side, {{cmdViewSideHide, "&Hide", "F8", C},
                {cmdViewSideShowAll, "&Show All", "", C},
                {0, nullptr, nullptr, N},
                {cmdViewTileHorizontal, "Tile Hori&zontal", "", C},
                {cmdViewTileVertical, "Tile &Vertical", "", C}});
    view->AppendSubMenu(side, "E&xplorer View");
    Fill(view, {{cmdViewStatusBar, "S&tatus Bar", "", C},
                {0, nullptr, nullptr, N},
                {cmdViewColorize, "S&yntax Highlighting", "", C},
                {cmdViewEditorFont, "Editor &Font...", "", N},
                {0, nullptr, nullptr, N},
                {cmdViewRefresh, "&Refresh", "F5", N}});
    bar->Append(view, "&View");

    auto* format = new wxMenu;
    Fill(format, {{cmdFormatParagraph, "&Paragraph", "Ctrl+P", N},
                  {cmdFormatBold, "&Bold", "Ctrl+B", N},
                  {cmdFormatItalic, "&Italic", "Ctrl+I", N},
                  {cmdFormatUnderline, "Und&erline", "Alt+U", N},
                  {cmdFormatCenter, "&Center", "Ctrl+T", N},
                  {cmdFormatComments, "Comme&nts", "Ctrl+N", N},
                  {0, nullptr, nullptr, N},
                  {cmdFormatTableCell, "Table Ce&ll", "Ctrl+D", N},
                  {cmdFormatTableRow, "Table &Row", "Ctrl+R", N},
                  {0, nullptr, nullptr, N}});
    auto* heading = new wxMenu;
    for (int i = 0; i < 6; ++i)
        heading->Append(cmdFormatHeading1 + i, wxString::Format("Heading &%d\tCtrl+%d", i + 1, i + 1));
    format->AppendSubMenu(heading, "&Heading");
    Fill(format, {{0, nullptr, nullptr, N},
                  {cmdFormatOrderedList, "Or&dered List", "Ctrl+O", N},
                  {cmdFormatUnorderedList, "&Unordered List", "Ctrl+U", N},
                  {cmdFormatListItem, "&List Item", "Ctrl+L", N},
                  {0, nullptr, nullptr, N},
                  {cmdFormatTypedText, "&Typed Text", "Ctrl+Y", N},
                  {cmdFormatPreformatted, "Pre-f&ormatted Text", "Ctrl+W", N},
                  {0, nullptr, nullptr, N},
                  {cmdFormatFontAttributes, "&Font Attributes", "Ctrl+Shift+F", N}});
    bar->Append(format, "For&mat");

    auto* insert = new wxMenu;
    Fill(insert, {{cmdInsertBody, "&Body", "Ctrl+Shift+F7", N},
                  {cmdInsertFrameset, "Fra&meset", "Ctrl+Shift+F8", N},
                  {cmdInsertTable, "T&able", "Ctrl+Shift+F9", N},
                  {0, nullptr, nullptr, N},
                  {cmdInsertAnchor, "An&chor", "Ctrl+Shift+A", N},
                  {cmdInsertEmail, "&E-Mail Link", "Ctrl+E", N},
                  {cmdInsertImage, "&Image", "Ctrl+G", N},
                  {cmdInsertStyleSheet, "Sty&le Sheet", "Shift+Alt+Y", N},
                  {0, nullptr, nullptr, N},
                  {cmdInsertLineBreak, "&Line Break", "Ctrl+K", N},
                  {cmdInsertHorizontalLine, "&Horizontal Line", "Ctrl+Shift+H", N},
                  {cmdInsertSpace, "S&pace", "Shift+Alt+Space", N},
                  {0, nullptr, nullptr, N},
                  {cmdInsertForm, "&Form", "Shift+F1", N},
                  {cmdInsertHidden, "H&idden Value", "Shift+F2", N},
                  {cmdInsertTextBox, "&Text Box", "Shift+F3", N},
                  {cmdInsertTextArea, "Te&xt Area", "Shift+F4", N},
                  {cmdInsertRadio, "&Radio Button", "Shift+F5", N},
                  {cmdInsertCheckBox, "Chec&k Box", "Shift+F6", N},
                  {cmdInsertListBox, "List B&ox", "Shift+F7", N},
                  {cmdInsertSubmit, "Su&bmit Button", "Shift+F8", N},
                  {cmdInsertReset, "Reset B&utton", "Shift+F9", N},
                  {0, nullptr, nullptr, N},
                  {cmdInsertTextFromFile, "Text From A&nother File", "Ctrl+Shift+Ins", N},
                  {cmdInsertUpdateStamp, "Update &Stamp", "Ctrl+Shift+S", N}});
    bar->Append(insert, "&Insert");

    auto* special = new wxMenu;
    Fill(special, {{cmdSpecialMarquee, "&Marquee", "Shift+Alt+W", N},
                   {cmdSpecialBlink, "&Blink", "Shift+Alt+B", N},
                   {cmdSpecialApplet, "&Applet", "Shift+Alt+A", N},
                   {0, nullptr, nullptr, N},
                   {cmdSpecialScript, "&Script", "", N}});
    auto* meta = new wxMenu;
    Fill(meta, {{cmdSpecialMetaKeywords, "&Keywords", "", N},
                {cmdSpecialMetaGenerator, "&Generator", "", N},
                {0, nullptr, nullptr, N},
                {cmdSpecialMetaRefresh, "&Refresh", "", N}});
    special->AppendSubMenu(meta, "Meta Command");
    Fill(special, {{0, nullptr, nullptr, N},
                   {cmdSpecialRegistered, "&Registered", "Shift+Alt+R", N},
                   {cmdSpecialCopyright, "&Copyright", "Shift+Alt+C", N},
                   {cmdSpecialTrademark, "&Trademark", "Shift+Alt+T", N},
                   {0, nullptr, nullptr, N},
                   {cmdSpecialOneFourth, "&One Fourth", "", N},
                   {cmdSpecialOneHalf, "One &Half", "", N},
                   {cmdSpecialThreeFourths, "T&hree Fourths", "", N},
                   {cmdSpecialMicro, "Micr&o", "", N},
                   {cmdSpecialDegree, "De&gree", "", N},
                   {cmdSpecialCent, "C&ent", "", N},
                   {cmdSpecialPound, "Pound Ster&ling", "", N},
                   {cmdSpecialYen, "&Yen", "", N}});
    bar->Append(special, "&Special");

    auto* custom = new wxMenu;
    for (int i = 0; i < 10; ++i)
        custom->Append(cmdCustom1 + i, wxString::Format("&%d Custom\tAlt+%d", i + 1, (i + 1) % 10));
    bar->Append(custom, "&Custom");

    auto* convert = new wxMenu;
    Fill(convert, {{cmdConvertToUnorderedList, "Convert to &Un-ordered List", "Ctrl+Alt+U", N},
                   {cmdConvertToOrderedList, "Convert to Ordered &List", "Ctrl+Alt+O", N},
                   {0, nullptr, nullptr, N}});
    auto* special2 = new wxMenu;
    Fill(special2, {{cmdConvertSpecialToHtml, "&Special Characters To HTML", "", N},
                    {cmdConvertHtmlToSpecial, "&HTML to Special Characters", "", N}});
    convert->AppendSubMenu(special2, "&Convert Special Characters");
    auto* allTags = new wxMenu;
    Fill(allTags, {{cmdConvertUpperCase, "&Upper Case", "", N},
                   {cmdConvertLowerCase, "&Lower Case", "", N}});
    convert->AppendSubMenu(allTags, "Con&vert All Tags To..");
    bar->Append(convert, "Conve&rt");

    auto* tools = new wxMenu;
    Fill(tools, {{cmdToolsUpdateBrowser, "Update &Web Browser", "F9", N},
                 {0, nullptr, nullptr, N},
                 {cmdToolsColorFinder, "Co&lor Finder...", "F7", N},
                 {0, nullptr, nullptr, N},
                 {cmdToolsUser1, "&1 User Defined Tool", "F10", N},
                 {cmdToolsUser2, "&2 User Defined Tool", "F11", N},
                 {cmdToolsUser3, "&3 User Defined Tool", "F12", N},
                 {0, nullptr, nullptr, N},
                 {cmdToolsRemoveEmptySpaces, "&Remove Empty Spaces", "Ctrl+J", N},
                 {cmdToolsRemoveAllTags, "R&emove All Tags", "", N},
                 {cmdToolsQuickPage, "&Quick Page Wizard", "", N},
                 {0, nullptr, nullptr, N},
                 {cmdToolsOptions, "&Options...", "", N}});
    bar->Append(tools, "&Tools");

    auto* help = new wxMenu;
    Fill(help, {{cmdHelpContents, "&Contents", "F1", N},
                {0, nullptr, nullptr, N},
                {cmdHelpAbout, "&About Quillet...", "", N}});
    bar->Append(help, "&Help");

    SetMenuBar(bar);

    // The recent-file items and their separator show only while the list
    // has entries (ShowRecentFileItems puts them back).
    fileMenu_ = file;
    for (int i = 0; i < 4; ++i) mruItems_[i] = file->Remove(cmdMru1 + i);
    mruLine_ = file->Remove(file->FindItemByPosition(7));

    // Shortcuts without a visible menu item.
    AddHiddenShortcut(wxACCEL_SHIFT, WXK_DELETE, cmdHiddenCut);
    AddHiddenShortcut(wxACCEL_CTRL, WXK_INSERT, cmdHiddenCopy);
    AddHiddenShortcut(wxACCEL_SHIFT, WXK_INSERT, cmdHiddenPaste);

    pmenu = new wxMenu;
    Fill(pmenu, {{cmdEditUndo, "&Undo", "", N},
                 {0, nullptr, nullptr, N},
                 {cmdEditCut, "Cu&t", "", N},
                 {cmdEditCopy, "&Copy", "", N},
                 {cmdEditPaste, "&Paste", "", N},
                 {cmdEditSelectAll, "Select &All", "", N},
                 {0, nullptr, nullptr, N},
                 {cmdFilePrint, "Prin&t", "", N},
                 {0, nullptr, nullptr, N},
                 {cmdEditFind, "&Find", "", N},
                 {cmdEditReplace, "&Replace", "", N},
                 {0, nullptr, nullptr, N},
                 {cmdToolsColorFinder, "&Color Finder...", "", N},
                 {cmdInsertTextFromFile, "Insert Te&xt...", "", N},
                 {0, nullptr, nullptr, N},
                 {cmdViewEditorFont, "&Editor Font", "", N}});
}

void TfrmMain::ShowRecentFileItems(const std::vector<std::string>& captions)
{
    for (int i = 0; i < 4; ++i)
        if (mruVisible_[i]) fileMenu_->Remove(mruItems_[i]);
    if (mruLineVisible_) fileMenu_->Remove(mruLine_);
    mruLineVisible_ = false;
    size_t pos = 7;
    for (int i = 0; i < 4; ++i) {
        const std::string caption = i < static_cast<int>(captions.size()) ? captions[static_cast<size_t>(i)] : "";
        mruVisible_[i] = !caption.empty();
        if (!mruVisible_[i]) continue;
        if (!mruLineVisible_) {
            fileMenu_->Insert(pos++, mruLine_);
            mruLineVisible_ = true;
        }
        mruItems_[i]->SetItemLabel(wxString::FromUTF8(caption));
        fileMenu_->Insert(pos++, mruItems_[i]);
        mruItems_[i]->Enable(boundCommands_.count(cmdMru1 + i) != 0);
    }
}

std::vector<std::string> TfrmMain::RecentFileItemLabels() const
{
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i)
        if (mruVisible_[i]) out.push_back(mruItems_[i]->GetItemLabel().utf8_string());
    return out;
}

void TfrmMain::AddHiddenShortcut(int flags, int keyCode, int commandId)
{
    hiddenShortcuts_.emplace_back(flags, keyCode, commandId);
    SetAcceleratorTable(
        wxAcceleratorTable(static_cast<int>(hiddenShortcuts_.size()), hiddenShortcuts_.data()));
}

// ---------------------------------------------------------------------------
// Tool bars

wxPanel* TfrmMain::MakeToolPanel()
{
    auto* p = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, kBarHeight));
    p->SetMinSize(wxSize(-1, kBarHeight));
    p->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    return p;
}

void TfrmMain::AddToolButton(wxPanel* bar, int id, const wxString& hint, const wxString& caption,
                             const wxString& art, const wxString& icon)
{
    wxButton* b = nullptr;
    if (!caption.empty()) {
        b = new wxButton(bar, id, caption, wxDefaultPosition, wxSize(-1, 22), wxBU_EXACTFIT);
    } else {
        b = new wxButton(bar, id, wxString(), wxDefaultPosition, wxSize(23, 22), wxBU_EXACTFIT);
        wxBitmapBundle bmp;
        if (!art.empty()) bmp = wxArtProvider::GetBitmapBundle(art, wxART_TOOLBAR, wxSize(16, 16));
        if (!bmp.IsOk() && !icon.empty())
            bmp = wxBitmapBundle::FromSVGFile(
                wxString::FromUTF8(ResourceFolder()) + "icons/" + icon + ".svg", wxSize(16, 16));
        if (bmp.IsOk()) b->SetBitmap(bmp);
    }
    b->SetToolTip(hint);
    b->SetName(hint);
    // Tool buttons never take the focus from the editor.
    b->SetCanFocus(false);
    b->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { RunCommand(id); });
    bar->GetSizer()->Add(b, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 1);
    toolButtons_.emplace(id, b);
}

void TfrmMain::BuildToolbars()
{
    gline = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 7));
    gline->SetMinSize(wxSize(-1, 7));
    auto* gs = new wxBoxSizer(wxVERTICAL);
    gs->Add(new wxStaticLine(gline), 0, wxEXPAND | wxTOP, 3);
    gline->SetSizer(gs);

    pnlTools = MakeToolPanel();
    struct TB {
        int id;
        const char* hint;
        const char* caption;
        const char* art;
        const char* icon;
    };
    const TB standard[] = {
        {cmdFileNew, "New", "", wxART_NEW, "new"},
        {cmdFileOpen, "Open", "", wxART_FILE_OPEN, "open"},
        {cmdFileSave, "Save", "", wxART_FILE_SAVE, "save"},
        {cmdFileSaveAs, "Save As", "", "", "saveas"},
        {cmdToolUndo, "Undo", "", wxART_UNDO, "undo"},
        {cmdEditCut, "Cut", "", wxART_CUT, "cut"},
        {cmdEditCopy, "Copy", "", wxART_COPY, "copy"},
        {cmdEditPaste, "Paste", "", wxART_PASTE, "paste"},
        {cmdEditFind, "Find", "", wxART_FIND, "find"},
        {cmdEditReplace, "Replace", "", wxART_FIND_AND_REPLACE, "replace"},
        {cmdInsertAnchor, "Anchor", "", "", "anchor"},
        {cmdInsertImage, "Image", "", "", "image"},
        {cmdInsertEmail, "E-Mail Link", "", "", "email"},
        {cmdInsertHorizontalLine, "Horizontal Line", "", "", "hline"},
        {cmdInsertStyleSheet, "Style Sheet", "", "", "stylesheet"},
        {cmdInsertTextFromFile, "Insert Text", "", "", "inserttext"},
        {cmdInsertUpdateStamp, "Update Stamp", "", "", "stamp"},
        {cmdToolPreviewIE, "Internet Explorer Preview", "", "", "ie"},
        {cmdToolPreviewNetscape, "Netscape Preview", "", "", "netscape"},
    };
    for (const TB& t : standard) AddToolButton(pnlTools, t.id, t.hint, t.caption, t.art, t.icon);
    // The 16 palette colours in one row; a click inserts a colour once the
    // colour tools are there.
    auto* grid = new TColorGrid(pnlTools, cmdToolColorGrid, 16, 1, wxSize(10, 10));
    grid->SetName("ColorGrid");
    grid->SetToolTip("Hex Color Codes - Right Click for Custom Colors");
    pnlTools->GetSizer()->Add(grid, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    toolButtons_.emplace(cmdToolColorGrid, grid);

    pnlFormat = MakeToolPanel();
    // The tag buttons come from the tag commands' own table, with their
    // control names; five of them show a picture instead of a caption.
    const std::map<std::string, const char*> pictures = {
        {"btnPara", "paragraph"}, {"btnBold", "bold"}, {"btnItalic", "italic"},
        {"btnCenter", "center"}, {"btnUnderline", "underline"}};
    for (const TFormatBarButton& t : FormatBarButtons()) {
        const int id = TagCommandId(t.handler);
        auto picture = pictures.find(t.button);
        AddToolButton(pnlFormat, id, t.hint, t.caption, "", picture == pictures.end() ? "" : picture->second);
        ToolButton(id)->SetName(t.button);
    }
    AddToolButton(pnlFormat, cmdFormatFontAttributes, "Font", "", "", "font");
    AddToolButton(pnlFormat, cmdToolQuick, "Quick-Insert Items", " Script", "", "");
    AddToolButton(pnlFormat, cmdToolTagList, "Custom Tag List Entries", " Tags", "", "");

    pnlCustom = MakeToolPanel();
    for (int i = 0; i < 10; ++i) {
        auto* b = new wxButton(pnlCustom, cmdCustom1 + i, wxString::Format("Custom %d", i + 1),
                               wxDefaultPosition, wxSize(63, 20), wxBU_EXACTFIT);
        b->SetName(wxString::Format("btnCustom%d", i + 1));
        b->SetToolTip("Right-Click to Customize");
        b->SetCanFocus(false);
        b->SetMinSize(wxSize(63, 20));
        const int id = cmdCustom1 + i;
        b->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { RunCommand(id); });
        pnlCustom->GetSizer()->Add(b, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 1);
        toolButtons_.emplace(id, b);
    }
}

// ---------------------------------------------------------------------------
// Side view, editor and progress bar

void TfrmMain::BuildClientArea()
{
    spMain = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxSP_3DSASH | wxSP_NOBORDER);
    spMain->SetName("spMain");
    spMain->SetMinimumPaneSize(1);
    spSide = new wxSplitterWindow(spMain, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxSP_3DSASH | wxSP_NOBORDER);
    spSide->SetName("spSide");
    spSide->SetMinimumPaneSize(1);
    dirbox = new wxPanel(spSide, wxID_ANY);
    dirbox->SetName("dirbox");
    filebox = new wxPanel(spSide, wxID_ANY);
    filebox->SetName("filebox");
    spSide->SplitHorizontally(dirbox, filebox, 100);

    editorPane = new wxPanel(spMain, wxID_ANY);
    auto* es = new wxBoxSizer(wxVERTICAL);
    body = new TBody(editorPane, wxID_ANY);
    body->SetName("body");
    es->Add(body, 1, wxEXPAND);
    pbarpanel = new wxPanel(editorPane, wxID_ANY, wxDefaultPosition, wxSize(-1, 19));
    pbarpanel->SetMinSize(wxSize(-1, 19));
    auto* ps = new wxBoxSizer(wxHORIZONTAL);
    pbar = new wxGauge(pbarpanel, wxID_ANY, 100);
    ps->Add(pbar, 1, wxEXPAND | wxALL, 1);
    pbarpanel->SetSizer(ps);
    es->Add(pbarpanel, 0, wxEXPAND);
    pbarpanel->Hide();
    editorPane->SetSizer(es);
    spMain->SplitVertically(spSide, editorPane, 180);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(gline, 0, wxEXPAND);
    top->Add(pnlTools, 0, wxEXPAND);
    top->Add(pnlFormat, 0, wxEXPAND);
    top->Add(pnlCustom, 0, wxEXPAND);
    top->Add(spMain, 1, wxEXPAND);
    SetSizer(top);
}

void TfrmMain::BuildStatusBar()
{
    StatusBar1 = CreateStatusBar(5);
    StatusBar1->SetName("StatusBar1");
    StatusBar1->SetMinHeight(18);
    wxFont f(wxFontInfo(8).FaceName("Arial"));
    if (f.IsOk()) StatusBar1->SetFont(f);
}

// ---------------------------------------------------------------------------
// Command availability

void TfrmMain::Command(int id, std::function<void(wxCommandEvent&)> handler)
{
    Bind(wxEVT_MENU, handler, id);
    boundCommands_.insert(id);
}

bool TfrmMain::IsCommandEnabled(int id) const
{
    wxMenuItem* item = MenuItem(id);
    if (item) return item->IsEnabled();
    wxWindow* b = ToolButton(id);
    return b && b->IsEnabled();
}

wxMenuItem* TfrmMain::MenuItem(int id) const
{
    // A recent-file item that is not in the menu now is left alone.
    if (id >= cmdMru1 && id < cmdMru1 + 4) return mruVisible_[id - cmdMru1] ? mruItems_[id - cmdMru1] : nullptr;
    return GetMenuBar()->FindItem(id);
}

wxWindow* TfrmMain::ToolButton(int id) const
{
    auto it = toolButtons_.find(id);
    return it == toolButtons_.end() ? nullptr : it->second;
}

void TfrmMain::EnableCommand(int id, bool enabled)
{
    if (wxMenuItem* item = MenuItem(id)) item->Enable(enabled);
    if (wxMenuItem* item = pmenu ? pmenu->FindItem(id) : nullptr) item->Enable(enabled);
    auto range = toolButtons_.equal_range(id);
    for (auto it = range.first; it != range.second; ++it) it->second->Enable(enabled);
}

void TfrmMain::ApplyCommandAvailability()
{
    for (int id = cmdFirst + 1; id < cmdLast; ++id) EnableCommand(id, boundCommands_.count(id) != 0);
}

void TfrmMain::RunCommand(int id)
{
    if (!boundCommands_.count(id)) return;
    wxCommandEvent ev(wxEVT_MENU, id);
    ev.SetEventObject(this);
    ProcessWindowEvent(ev);
}

// ---------------------------------------------------------------------------
// Start-up

void TfrmMain::CreationSequence(const std::vector<std::string>& params, const std::string& workingDir)
{
    wxToolTip::SetDelay(600);
    shiftHeld_ = false;
    shiftCtrlHeld_ = false;
    LoadWindowSettings();
    spMain->SetSashPosition(sidePosition_);
    spSide->SetSashPosition(treePosition_);
    ShowRecentFiles();
    ApplyToolbarLayout();
    ApplyWordWrap();
    ApplySideViewLayout();
    SetDocumentTitle("untitled.html");

    if (!params.empty()) {
        std::string path = JoinCommandLine(params, workingDir);
        if (!path.empty()) {
            const bool exists = wxFileName::FileExists(wxString::FromUTF8(path));
            if (exists && LoadDocumentFile(path)) {
                documentPath_ = path;
                SetDocumentTitle(path);
                body->ClearModifiedFlag();
                body->SetSelStart(0);
            } else if (exists) {
                // The load has shown why the file could not be read.
                LogError("formCreate: failed to open " + path + " (passed on command line)");
            } else {
                Show();
                wxMessageBox(wxString::FromUTF8("Quillet can't find " + path), "Information",
                             wxOK | wxICON_INFORMATION, this);
                LogError("formCreate: failed to open " + path + " (passed on command line)");
            }
        }
    }

    ClearSearchTexts();
    body->ClearModifiedFlag();
    Show();
    body->SetFocus();
    body->SetSelStart(0);
    ApplyEditorFont();
    if (body->GetLength() < 3 && body->GetLength() > 0) {
        // A file of one or two characters is taken as empty; it keeps its name.
        body->LoadText("");
    }
    UpdateStatusBar();
    body->ClearModifiedFlag();
    if (Preferences.colorize) ColorizeAll();
    // Wrapped lines need no horizontal scroll bar.
    body->SetUseHorizontalScrollBar(body->GetWrapMode() == wxSTC_WRAP_NONE);
    body->SetUseVerticalScrollBar(true);
    ShowWelcomePage();
}

void TfrmMain::LoadWindowSettings()
{
    {
        TSettingsStore s;
        int top = static_cast<int>(s.ReadInteger("window", "top", 1));
        int left = static_cast<int>(s.ReadInteger("window", "left", 1));
        int width = static_cast<int>(s.ReadInteger("window", "width", 639));
        int height = static_cast<int>(s.ReadInteger("window", "height", 479));
        SetSize(left, top, width, height);
        toolbarFlag_ = s.ReadBool("window", "toolbar", true);
        custombarFlag_ = s.ReadBool("window", "custombar", false);
        formatbarFlag_ = s.ReadBool("window", "formatbar", true);
        std::string dir = s.ReadString("user", "dir", "");
        sideviewFlag_ = s.ReadBool("window", "sideview", true);
        long tiling = s.ReadInteger("window", "sidetile", 1);
        if (sideviewFlag_) {
            if (tiling == 1) {
                MenuItem(cmdViewTileVertical)->Check(true);
                MenuItem(cmdViewTileHorizontal)->Check(false);
            } else if (tiling == 2) {
                MenuItem(cmdViewTileVertical)->Check(false);
                MenuItem(cmdViewTileHorizontal)->Check(true);
            }
            // The side view's folder follows "dir" once the side view has its tree.
            (void)dir;
        }
        ApplySideViewLayout();
        sidePosition_ = static_cast<int>(s.ReadInteger("window", "splitterpos", 180));
        treePosition_ = static_cast<int>(
            s.ReadInteger("window", "splitterpos2", GetClientSize().GetHeight() / 2 - 60));
        Preferences.colorize = s.ReadBool("user", "colorize", false);
        MenuItem(cmdViewColorize)->Check(Preferences.colorize);
        bool status = s.ReadBool("window", "statusbar", true);
        StatusBar1->Show(status);
        MenuItem(cmdViewStatusBar)->Check(status);
        if (status)
            Timer1.Start(250);
        else
            Timer1.Stop();
        if (s.ReadBool("window", "maxed", false)) {
            Show();
            Maximize(true);
            spMain->SetSashPosition(sidePosition_);
        }
    }
    ApplyPreferences();
    spMain->SetSashPosition(sidePosition_);
    spSide->SetSashPosition(treePosition_);
}

void TfrmMain::ApplyPreferences()
{
    bool showAll = ReadPreferences(Preferences);
    MenuItem(cmdViewSideShowAll)->Check(showAll);
    body->SetSyntaxColour(ToWxColour(Preferences.syntaxColor));
    // The side view's file list takes Preferences.sideMask once it exists.
}

void TfrmMain::ShowWelcomePage()
{
    bool first;
    {
        TSettingsStore s;
        first = s.ReadBool("user", "welcome", true);
        if (first) s.WriteBool("user", "welcome", false);
    }
    if (first) OpenInShell(ResourceFolder() + "welcome.html");
}

// ---------------------------------------------------------------------------
// Title, log, shell, status bar

void TfrmMain::SetDocumentTitle(const std::string& nameOrPath)
{
    SetTitle(wxString::FromUTF8(DocumentCaption(nameOrPath)));
    applicationTitle_ = FileNamePart(nameOrPath);
    wxTheApp->SetAppDisplayName(wxString::FromUTF8(applicationTitle_));
}

std::string TfrmMain::DocumentNameFromTitle() const
{
    return DocumentNameFromCaption(GetTitle().utf8_string());
}

void TfrmMain::LogError(const std::string& message)
{
    std::string path = ProgramDataFolder() + "err.txt";
    // Entries are only ever added; a log that cannot be written is not reported.
    AppendFileBytes(path, FormatLogEntry(LocalNow(), message));
}

long TfrmMain::OpenInShell(const std::string& name) { return ShellOpen(name); }

std::string TfrmMain::StatusText(int panel) const
{
    return StatusBar1->GetStatusText(panel).utf8_string();
}

void TfrmMain::UpdateStatusBar()
{
    StatusBar1->SetStatusText(wxString::FromUTF8(documentPath_), 0);
    StatusBar1->SetStatusText(FormatByteCount(static_cast<std::size_t>(body->GetLength())), 1);
    long sel = body->SelStart();
    int line = body->LineOfPos(sel);
    long col = sel - body->LineStart(line) + 1;
    StatusBar1->SetStatusText(wxString::Format("Ln:%d Col:%ld", line + 1, col), 2);
    StatusBar1->SetStatusText(body->IsModifiedFlag() ? "Modified" : "Unmodified", 3);
    TDateLocale loc = CurrentDateLocale();
    StatusBar1->SetStatusText(wxString::FromUTF8(FormatDatePattern("ddddd t", LocalNow(), loc)), 4);
}

void TfrmMain::Timer1Timer(wxTimerEvent&) { UpdateStatusBar(); }

// ---------------------------------------------------------------------------
// Layout

bool TfrmMain::ToolbarShown(int which) const
{
    const wxPanel* p = which == 0 ? pnlTools : which == 1 ? pnlFormat : pnlCustom;
    return p->IsShown();
}

bool TfrmMain::SeparatorShown() const { return gline->IsShown(); }

void TfrmMain::ApplyToolbarLayout()
{
    // The sizer keeps the order separator, standard, extended, custom.
    pnlTools->Show(toolbarFlag_);
    pnlFormat->Show(formatbarFlag_);
    pnlCustom->Show(custombarFlag_);
    MenuItem(cmdViewStandardToolbar)->Check(toolbarFlag_);
    MenuItem(cmdViewExtendedToolbar)->Check(formatbarFlag_);
    MenuItem(cmdViewCustomToolbar)->Check(custombarFlag_);
    gline->Show(toolbarFlag_ || formatbarFlag_ || custombarFlag_);
    Layout();
}

void TfrmMain::ApplySideViewLayout()
{
    MenuItem(cmdViewSideHide)->Check(!sideviewFlag_);
    for (int id : {cmdViewSideShowAll, cmdViewTileHorizontal, cmdViewTileVertical})
        EnableCommand(id, sideviewFlag_ && boundCommands_.count(id));
    if (!sideviewFlag_) {
        if (spMain->IsSplit()) spMain->Unsplit(spSide);
        return;
    }
    bool horizontal = MenuItem(cmdViewTileHorizontal)->IsChecked();
    wxSplitMode mainMode = horizontal ? wxSPLIT_HORIZONTAL : wxSPLIT_VERTICAL;
    wxSplitMode sideMode = horizontal ? wxSPLIT_VERTICAL : wxSPLIT_HORIZONTAL;
    int sidePos = spMain->IsSplit() ? spMain->GetSashPosition() : sidePosition_;
    if (spMain->IsSplit() && spMain->GetSplitMode() != mainMode) spMain->Unsplit(spSide);
    if (!spMain->IsSplit()) {
        spSide->Show();
        if (mainMode == wxSPLIT_VERTICAL)
            spMain->SplitVertically(spSide, editorPane, sidePosition_);
        else
            spMain->SplitHorizontally(spSide, editorPane, sidePosition_);
    } else {
        spMain->SetSashPosition(sidePos);
    }
    if (spSide->GetSplitMode() != sideMode) {
        int treePos = spSide->GetSashPosition();
        spSide->Unsplit(filebox);
        if (sideMode == wxSPLIT_VERTICAL)
            spSide->SplitVertically(dirbox, filebox, treePos);
        else
            spSide->SplitHorizontally(dirbox, filebox, treePos);
    }
}

void TfrmMain::FormResize(wxSizeEvent& event)
{
    event.Skip();
    applicationTitle_ = DocumentNameFromTitle();
    if (!StatusBar1) return;
    // The status bar spans the frame's client area; its own size is only
    // updated after this handler.
    TStatusWidths w = StatusPanelWidths(GetClientSize().GetWidth());
    StatusBar1->SetStatusWidths(5, w.panel);
    if (body) body->Refresh();
}

// ---------------------------------------------------------------------------
// Commands of the window itself

void TfrmMain::BindShellCommands()
{
    Command(cmdViewStandardToolbar, [this](wxCommandEvent&) { ViewToolbarToggle(0); });
    Command(cmdViewExtendedToolbar, [this](wxCommandEvent&) { ViewToolbarToggle(1); });
    Command(cmdViewCustomToolbar, [this](wxCommandEvent&) { ViewToolbarToggle(2); });
    Command(cmdViewStatusBar, [this](wxCommandEvent&) { ViewStatusBarClick(); });
    Command(cmdViewSideHide, [this](wxCommandEvent&) { ViewSideHideClick(); });
    Command(cmdViewTileHorizontal, [this](wxCommandEvent&) { ViewTileClick(true); });
    Command(cmdViewTileVertical, [this](wxCommandEvent&) { ViewTileClick(false); });
    Command(cmdHelpContents, [this](wxCommandEvent&) { HelpContentsClick(); });
    Command(cmdHelpAbout, [this](wxCommandEvent&) { HelpAboutClick(); });
    Command(cmdFileExit, [this](wxCommandEvent&) { Close(); });
}

void TfrmMain::ViewToolbarToggle(int which)
{
    static const char* keys[] = {"toolbar", "formatbar", "custombar"};
    bool* flags[] = {&toolbarFlag_, &formatbarFlag_, &custombarFlag_};
    *flags[which] = !*flags[which];
    {
        TSettingsStore s;
        s.WriteBool("window", keys[which], *flags[which]);
    }
    ApplyToolbarLayout();
}

void TfrmMain::ViewStatusBarClick()
{
    // A check item has toggled itself by the time the menu runs it, so the
    // state is taken from the status bar, not from the check mark.
    bool show = !StatusBar1->IsShown();
    StatusBar1->Show(show);
    MenuItem(cmdViewStatusBar)->Check(show);
    {
        TSettingsStore s;
        s.WriteBool("window", "statusbar", show);
    }
    if (show)
        Timer1.Start(250);
    else
        Timer1.Stop();
    SendSizeEvent();
    ApplyToolbarLayout();
}

void TfrmMain::ViewSideHideClick()
{
    if (sideviewFlag_ && spMain->IsSplit()) sidePosition_ = spMain->GetSashPosition();
    sideviewFlag_ = !sideviewFlag_;
    {
        TSettingsStore s;
        s.WriteBool("window", "sideview", sideviewFlag_);
    }
    ApplySideViewLayout();
}

void TfrmMain::ViewTileClick(bool horizontal)
{
    MenuItem(cmdViewTileHorizontal)->Check(horizontal);
    MenuItem(cmdViewTileVertical)->Check(!horizontal);
    {
        TSettingsStore s;
        s.WriteInteger("window", "sidetile", horizontal ? 2 : 1);
    }
    ApplySideViewLayout();
}

void TfrmMain::HelpContentsClick() { OpenInShell(ResourceFolder() + "help.html"); }

void TfrmMain::HelpAboutClick()
{
    TfrmAbout about(this);
    about.ShowModal();
}

void TfrmMain::bodyContextMenu(wxContextMenuEvent&)
{
    // The popup's Undo follows Edit > Undo.
    pmenu->FindItem(cmdEditUndo)->Enable(MenuItem(cmdEditUndo)->IsEnabled());
    body->PopupMenu(pmenu);
}

// ---------------------------------------------------------------------------
// Closing

void TfrmMain::StoreWindowLayout(bool maximized)
{
    TSettingsStore s;
    if (maximized) {
        s.WriteBool("window", "maxed", true);
        s.WriteBool("window", "toolbar", toolbarFlag_);
    } else {
        wxRect r = GetRect();
        s.WriteInteger("window", "top", r.y);
        s.WriteInteger("window", "left", r.x);
        s.WriteInteger("window", "width", r.width);
        s.WriteInteger("window", "height", r.height);
        s.WriteBool("window", "toolbar", toolbarFlag_);
        s.WriteBool("window", "maxed", false);
        s.WriteString("program", "path", ProgramFilePath());
        // The side view's folder is stored once the side view has its tree.
    }
    if (sideviewFlag_) {
        s.WriteInteger("window", "splitterpos", spMain->IsSplit() ? spMain->GetSashPosition() : sidePosition_);
        s.WriteInteger("window", "splitterpos2", spSide->GetSashPosition());
    }
}

void TfrmMain::FormCloseQuery(wxCloseEvent& event)
{
    std::string name = DocumentNameFromTitle();
    StoreWindowLayout(IsMaximized());
    // A close the system forces (CanVeto false) cannot be refused; the
    // question is still asked so that Yes saves.
    if (!QuerySaveChanges("Save changes to " + name + "?") && event.CanVeto()) {
        event.Veto();
        return;
    }
    {
        // The settings of earlier versions of the program go.
        TRegistryKey old(TRegRoot::CurrentUser, "Software\\Brightfold");
        for (const char* v : {"Quillet 1.2", "Quillet 1.3", "Quillet 1.5", "Quillet 2.0"})
            old.DeleteSubKey(v);
    }
    Timer1.Stop();
    shuttingDown_ = true;
    Destroy();
}

// ---------------------------------------------------------------------------
// Long passes

TfrmMain::TLongPass::TLongPass(TfrmMain& frame, const wxString& caption, bool withProgress)
    : frame_(frame), savedCaption_(frame.GetTitle()), withProgress_(withProgress)
{
    wxBeginBusyCursor();
    if (withProgress_) {
        frame_.SetTitle(caption + " - Please wait...");
        frame_.pbar->SetValue(0);
        frame_.pbarpanel->Show();
        frame_.editorPane->Layout();
        frame_.pbarpanel->Update();
    }
}

void TfrmMain::TLongPass::Progress(int percent)
{
    if (!withProgress_) return;
    frame_.pbar->SetValue(std::max(0, std::min(100, percent)));
    frame_.pbar->Update();
}

TfrmMain::TLongPass::~TLongPass()
{
    if (withProgress_) {
        frame_.pbarpanel->Hide();
        frame_.editorPane->Layout();
        frame_.SetTitle(savedCaption_);
    }
    wxEndBusyCursor();
}
