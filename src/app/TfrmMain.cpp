#include "app/TfrmMain.h"

#include <algorithm>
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
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/tooltip.h>
#include <wx/time.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "app/CommandTable.h"
#include "app/AppIcon.h"
#include "app/DatePattern.h"
#include "app/ErrorLog.h"
#include "app/FrameParts.h"
#include "app/MainRules.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TDocumentCommands.h"
#include "app/TEditCommands.h"
#include "sideview/TSideView.h"
#include "app/TFindReplaceDlg.h"
#include "app/TextPositions.h"
#include "app/WxText.h"
#include "dialogs/TColorGrid.h"
#include "editing/EditResult.h"
#include "editing/TMarkupEditing.h"
#include "editing/TSyntaxColoring.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/SafeFile.h"
#include "platform/Shell.h"

namespace {

constexpr int kBarHeight = 25;
static_assert(static_cast<int>(cmdFirst) > static_cast<int>(wxID_HIGHEST), "command ids must stay above the window library's own");

} // namespace

TfrmMain::TfrmMain(const std::vector<std::string>& params, const std::string& workingDir)
    : wxFrame(nullptr, wxID_ANY, "Quillet", wxDefaultPosition, wxSize(725, 579)), Timer1(this)
{
    SetName("TfrmMain");
    SetIcons(ApplicationIcons());
    BuildMenus();
    BuildToolbars();
    BuildClientArea();
    BuildStatusBar();

    BindShellCommands();
    // The editor's popup menu is bound before the parts: a part's own handler
    // of the same event runs first and may take a click for itself (the
    // colour finder's right click on a colour value).
    body->Bind(wxEVT_CONTEXT_MENU, &TfrmMain::bodyContextMenu, this);
    {
        // The document goes before the other parts: the window and the
        // parts ask it for the document's name and format.
        auto docs = std::make_unique<TDocumentCommands>(
            *this, TDocumentWindow{parts_, [this](bool enabled) { SetUndoButtonEnabled(enabled); },
                                   [this](const std::vector<std::string>& captions) { ShowRecentFileItems(captions); }});
        docs_ = docs.get();
        parts_.push_back(std::move(docs));
    }
    {
        // Colouring: the window and the parts ask it to colour.
        auto coloring = std::make_unique<TSyntaxColoring>(*this);
        coloring_ = coloring.get();
        parts_.push_back(std::move(coloring));
        // What the markup commands start from and how their results reach
        // the editor.
        auto markup = std::make_unique<TMarkupEditing>(*this, *coloring_);
        markup_ = markup.get();
        parts_.push_back(std::move(markup));
    }
    {
        // Search and editing come before the parts with key bindings: those
        // go after the editor's own shortcuts are freed.
        auto edit = std::make_unique<TEditCommands>(*this);
        edit_ = edit.get();
        parts_.push_back(std::move(edit));
    }
    {
        // The side view: the window shows "dir" in it at start-up and
        // stores its folder on closing.
        auto side = std::make_unique<TSideView>(*this);
        sideView_ = side.get();
        parts_.push_back(std::move(side));
    }
    for (auto& part : MakeFrameParts(*this)) parts_.push_back(std::move(part));
    // Each reserved range has one handler, which passes the item's index on
    // to the part that bound the range.
    for (const TCommandRange& range : kCommandRanges) {
        const int first = range.first;
        Bind(wxEVT_MENU, [this, first](wxCommandEvent& e) {
            auto handler = rangeHandlers_.find(first);
            if (handler != rangeHandlers_.end()) RunGuarded(e.GetId(), [&] { handler->second(e.GetId() - first); });
        }, range.first, range.last);
    }
    ApplyCommandAvailability();

    Bind(wxEVT_SIZE, &TfrmMain::FormResize, this);
    Bind(wxEVT_CLOSE_WINDOW, &TfrmMain::FormCloseQuery, this);
    // The system sends the session's end to the application object.
    wxTheApp->Bind(wxEVT_QUERY_END_SESSION, &TfrmMain::QueryEndSession, this);
    wxTheApp->Bind(wxEVT_END_SESSION, &TfrmMain::SessionEnds, this);
    Bind(wxEVT_TIMER, &TfrmMain::Timer1Timer, this, Timer1.GetId());
    Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
        e.Skip();
        for (auto& part : parts_) part->Idle();
        StatusBarIdle();
    });
    statusDelay_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { UpdateStatusBar(); });
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& e) {
        e.Skip();
        if (e.GetActive() && !shuttingDown_)
            for (auto& part : parts_) part->FrameActivated();
    });

    CreationSequence(params, workingDir);
}

TfrmMain::~TfrmMain()
{
    wxTheApp->Unbind(wxEVT_QUERY_END_SESSION, &TfrmMain::QueryEndSession, this);
    wxTheApp->Unbind(wxEVT_END_SESSION, &TfrmMain::SessionEnds, this);
    Timer1.Stop();
    statusDelay_.Stop();
    delete pmenu;
}

// ---------------------------------------------------------------------------
// Menus

namespace {

wxString MenuLabel(const std::string& caption, const std::string& accel)
{
    wxString label = wxString::FromUTF8(caption);
    if (!accel.empty()) label += "\t" + wxString::FromUTF8(accel);
    return label;
}

} // namespace

void TfrmMain::BuildMenus()
{
    auto* bar = new wxMenuBar;
    // Menus and sub-menus by path ("&View/E&xplorer View"), each added where
    // its first row stands.
    std::map<std::string, wxMenu*> menus;
    std::function<wxMenu*(const std::string&)> menuOf = [&](const std::string& path) -> wxMenu* {
        auto found = menus.find(path);
        if (found != menus.end()) return found->second;
        auto* menu = new wxMenu;
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            bar->Append(menu, wxString::FromUTF8(path));
        else
            menuOf(path.substr(0, slash))->AppendSubMenu(menu, wxString::FromUTF8(path.substr(slash + 1)));
        menus[path] = menu;
        return menu;
    };
    for (const TCommandRow& row : CommandTable()) {
        if (row.menu.empty()) continue;
        wxMenu* menu = menuOf(row.menu);
        if (row.kind == TMenuKind::Separator)
            menu->AppendSeparator();
        else
            menu->Append(row.id, MenuLabel(row.caption, row.accelerator), wxString(),
                         row.kind == TMenuKind::Check ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    SetMenuBar(bar);

    // The recent-file items and their separator show only while the list
    // has entries (ShowRecentFileItems puts them back).
    wxMenu* file = menus["&File"];
    fileMenu_ = file;
    for (int i = 0; i < 4; ++i) mruItems_[i] = file->Remove(cmdMru1 + i);
    mruLine_ = file->Remove(file->FindItemByPosition(7));

    // Shortcuts without a visible menu item.
    for (const TCommandRow& row : CommandTable()) {
        if (!row.menu.empty() || row.accelerator.empty()) continue;
        wxAcceleratorEntry entry;
        if (entry.FromString("\t" + wxString::FromUTF8(row.accelerator)))
            AddHiddenShortcut(entry.GetFlags(), entry.GetKeyCode(), row.id);
    }

    pmenu = new wxMenu;
    for (const TPopupRow& row : PopupMenuRows()) {
        if (row.id == 0)
            pmenu->AppendSeparator();
        else
            pmenu->Append(row.id, wxString::FromUTF8(row.caption));
    }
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

namespace {

// The caption drawn through a graphics context into a transparent picture;
// false when nothing of it landed in the picture's alpha (GDI+ under Wine
// draws text without coverage there).
bool DrawCaptionSmoothly(wxImage& image, const wxString& caption, const wxFont& font, const wxColour& ink)
{
    const wxSize size = image.GetSize();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    if (!gc) return false;
    gc->SetFont(font, ink);
    double w = 0, h = 0;
    gc->GetTextExtent(caption, &w, &h);
    gc->DrawText(caption, (size.x - w) / 2, (size.y - h) / 2);
    gc.reset(); // the drawing lands in the image when the context goes
    const unsigned char* alpha = image.GetAlpha();
    return std::any_of(alpha, alpha + size.x * size.y, [](unsigned char a) { return a != 0; });
}

// The caption drawn black on white through a memory DC; its coverage
// becomes the picture's alpha, the ink its colour.
void DrawCaptionThroughDC(wxImage& image, const wxString& caption, const wxFont& font, const wxColour& ink)
{
    const wxSize size = image.GetSize();
    wxBitmap canvas(size, 24);
    {
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        const wxSize text = dc.GetTextExtent(caption);
        dc.DrawText(caption, (size.x - text.x) / 2, (size.y - text.y) / 2);
    }
    const wxImage drawn = canvas.ConvertToImage();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const int light = (drawn.GetRed(x, y) + drawn.GetGreen(x, y) + drawn.GetBlue(x, y)) / 3;
            image.SetRGB(x, y, ink.Red(), ink.Green(), ink.Blue());
            image.SetAlpha(x, y, static_cast<unsigned char>(255 - light));
        }
}

// A text button's picture: its whole caption, drawn at 1x and 2x so that it
// stays sharp on a high-resolution screen. The tool bar greys it when the
// button is disabled, as it does the other pictures.
wxBitmapBundle CaptionPicture(const wxString& caption, const wxFont& font, const wxColour& ink)
{
    // A little smaller than the bar's own font, as the buttons are small.
    wxFont base = font;
    base.SetFractionalPointSize(std::min(font.GetFractionalPointSize(), 8.0));
    int width = 0, height = 0;
    {
        wxBitmap probe(1, 1);
        wxMemoryDC dc(probe);
        dc.SetFont(base);
        dc.GetTextExtent(caption, &width, &height);
    }
    width = std::max(width, 16);
    std::vector<wxBitmap> scales;
    for (int scale : {1, 2}) {
        wxFont f = base;
        f.SetFractionalPointSize(base.GetFractionalPointSize() * scale);
        const wxSize size(width * scale, 16 * scale);
        wxImage image(size);
        image.InitAlpha();
        std::fill(image.GetAlpha(), image.GetAlpha() + size.x * size.y, 0);
        if (!DrawCaptionSmoothly(image, caption, f, ink)) DrawCaptionThroughDC(image, caption, f, ink);
        scales.emplace_back(image);
    }
    return wxBitmapBundle::FromBitmaps(scales[0], scales[1]);
}

// The system's tool-bar art, with the buttons only as wide as their
// pictures and the bar's padding: the themed Windows art adds 3 pixels to
// every button, which makes the bars wider than the default window.
class TToolBarArt : public wxAuiDefaultToolBarArt {
public:
    wxAuiToolBarArt* Clone() override { return new TToolBarArt; }
    wxSize GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item) override
    {
        return wxAuiGenericToolBarArt::GetToolSize(dc, wnd, item);
    }
};

} // namespace

wxAuiToolBar* TfrmMain::MakeToolBar(const char* name)
{
    // Flat buttons with a hover frame, pictures 16 px (32 px at 2x), no
    // captions under them, no gripper.
    auto* bar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND);
    bar->SetName(name);
    bar->SetArtProvider(new TToolBarArt);
    bar->SetToolBitmapSize(wxSize(16, 16));
    bar->SetToolPacking(1);
    bar->SetToolSeparation(6);
    bar->Bind(wxEVT_MENU, [this](wxCommandEvent& e) { RunCommand(e.GetId()); });
    // The drop-down arrow opens the same menu as the button.
    bar->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, [this](wxAuiToolBarEvent& e) { RunCommand(e.GetId()); });
    return bar;
}

// The picture of a tool: ours (resources/icons/<control name>.svg), else the
// window library's stock picture, else the older file named in the row.
void TfrmMain::AddTool(wxAuiToolBar* bar, const TCommandRow& row)
{
    const wxString hint = wxString::FromUTF8(row.hint);
    const wxString icons = wxString::FromUTF8(ResourceFolder()) + "icons/";
    wxBitmapBundle picture;
    if (!row.buttonCaption.empty()) {
        picture = CaptionPicture(wxString::FromUTF8(row.buttonCaption), bar->GetFont(),
                                 wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    } else {
        for (const std::string& file : {row.control, row.icon}) {
            if (file.empty() || picture.IsOk()) continue;
            const wxString path = icons + wxString::FromUTF8(file) + ".svg";
            if (wxFileExists(path)) picture = wxBitmapBundle::FromSVGFile(path, wxSize(16, 16));
            if (!picture.IsOk() && file == row.control && !row.art.empty())
                picture = wxArtProvider::GetBitmapBundle(wxString::FromUTF8(row.art), wxART_TOOLBAR, wxSize(16, 16));
        }
    }
    if (!picture.IsOk()) picture = CaptionPicture(hint.Left(2), bar->GetFont(), *wxBLACK);
    // The Script and Tags buttons carry a drop-down arrow for their menus.
    const bool dropDown = row.id == cmdToolQuick || row.id == cmdToolTagList;
    wxAuiToolBarItem* tool = bar->AddTool(row.id, wxString(), picture, hint, wxITEM_NORMAL);
    tool->SetLongHelp(hint);
    if (dropDown) tool->SetHasDropDown(true);
    tools_[row.id] = tool;
    toolNames_[row.id] = row.control;
}

void TfrmMain::BuildToolbars()
{
    gline = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 7));
    gline->SetMinSize(wxSize(-1, 7));
    auto* gs = new wxBoxSizer(wxVERTICAL);
    gs->Add(new wxStaticLine(gline), 0, wxEXPAND | wxTOP, 3);
    gline->SetSizer(gs);

    // The standard bar: one tool per row of the command table, in order.
    pnlTools = MakeToolBar("pnlTools");
    for (const TCommandRow* row : ToolBarRows(TToolBar::Standard)) {
        if (row->id == cmdToolColorGrid) {
            // The 16 palette colours in one row; a click inserts a colour
            // once the colour tools are there.
            pnlTools->AddSeparator();
            auto* grid = new TColorGrid(pnlTools, cmdToolColorGrid, 16, 1, wxSize(10, 10));
            grid->SetName(wxString::FromUTF8(row->control));
            grid->SetToolTip(wxString::FromUTF8(row->hint));
            pnlTools->AddControl(grid);
            toolButtons_.emplace(cmdToolColorGrid, grid);
            toolNames_[cmdToolColorGrid] = row->control;
            continue;
        }
        AddTool(pnlTools, *row);
    }
    pnlTools->Realize();

    // The extended bar: the format buttons, then Script and Tags.
    pnlFormat = MakeToolBar("pnlFormat");
    for (const TCommandRow* row : ToolBarRows(TToolBar::Extended)) AddTool(pnlFormat, *row);
    pnlFormat->Realize();

    pnlCustom = MakeToolPanel();
    for (const TCommandRow* row : ToolBarRows(TToolBar::Custom)) {
        // 63 x 20 at the least, wider where the caption needs it.
        auto* b = new wxButton(pnlCustom, row->id, wxString::FromUTF8(row->buttonCaption), wxDefaultPosition,
                               wxSize(-1, 20), wxBU_EXACTFIT);
        b->SetName(wxString::FromUTF8(row->control));
        b->SetToolTip(wxString::FromUTF8(row->hint));
        b->SetCanFocus(false);
        // The small face of the tool bars' captions, so that ten buttons of
        // 63 pixels still fit the window's default width.
        wxFont small = b->GetFont();
        small.SetFractionalPointSize(std::min(small.GetFractionalPointSize(), 8.0));
        b->SetFont(small);
        b->SetMinSize(wxSize(std::max(63, b->GetBestSize().GetWidth()), 20));
        const int id = row->id;
        b->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { RunCommand(id); });
        // Side by side without a gap: ten of them fill 630 pixels, inside
        // the default window on every system.
        pnlCustom->GetSizer()->Add(b, 0, wxALIGN_CENTER_VERTICAL);
        toolButtons_.emplace(id, b);
        toolNames_[id] = row->control;
    }
}

wxAuiToolBarItem* TfrmMain::Tool(int id) const
{
    auto it = tools_.find(id);
    return it == tools_.end() ? nullptr : it->second;
}

std::string TfrmMain::ToolName(int id) const
{
    auto it = toolNames_.find(id);
    return it == toolNames_.end() ? std::string() : it->second;
}

bool TfrmMain::ToolEnabled(int id) const
{
    if (const wxAuiToolBarItem* tool = Tool(id)) return !(tool->GetState() & wxAUI_BUTTON_STATE_DISABLED);
    const wxWindow* control = ToolButton(id);
    return control && control->IsEnabled();
}

void TfrmMain::ClickTool(int id)
{
    if (wxAuiToolBarItem* tool = Tool(id)) {
        // What the bar sends for a click on an enabled button.
        if (!(tool->GetState() & wxAUI_BUTTON_STATE_DISABLED)) {
            wxAuiToolBar* bar = pnlTools->FindTool(id) ? pnlTools : pnlFormat;
            wxCommandEvent click(wxEVT_MENU, id);
            click.SetEventObject(bar);
            bar->ProcessWindowEvent(click);
        }
        return;
    }
    if (wxWindow* control = ToolButton(id)) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(control);
        control->ProcessWindowEvent(click);
    }
}

void TfrmMain::ShowToolMenu(int id, wxMenu& menu)
{
    wxAuiToolBar* bar = pnlTools->FindTool(id) ? pnlTools : pnlFormat->FindTool(id) ? pnlFormat : nullptr;
    if (!bar) {
        PopupMenu(&menu);
        return;
    }
    const wxRect r = bar->GetToolRect(id);
    bar->PopupMenu(&menu, r.GetBottomLeft());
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

wxWindow& TfrmMain::SideTreePane() { return *dirbox; }

wxWindow& TfrmMain::SideListPane() { return *filebox; }

void TfrmMain::BuildStatusBar()
{
    StatusBar1 = CreateStatusBar(kStatusNotePanel + 1);
    StatusBar1->SetName("StatusBar1");
    StatusBar1->SetMinHeight(18);
    wxFont f(wxFontInfo(8).FaceName("Arial"));
    if (f.IsOk()) StatusBar1->SetFont(f);
}

// ---------------------------------------------------------------------------
// Command availability

void TfrmMain::Command(int id, std::function<void(wxCommandEvent&)> handler)
{
    Bind(wxEVT_MENU, [this, id, handler](wxCommandEvent& e) { RunGuarded(id, [&] { handler(e); }); }, id);
    boundCommands_.insert(id);
}

void TfrmMain::BindCommand(int id, std::function<void()> handler)
{
    Command(id, [handler](wxCommandEvent&) { handler(); });
}

void TfrmMain::BindCommandRange(const TCommandRange& range, std::function<void(int index)> handler)
{
    rangeHandlers_[range.first] = std::move(handler);
    for (int id = range.first; id <= range.last; ++id) boundCommands_.insert(id);
}

void TfrmMain::RunGuarded(int id, const std::function<void()>& run)
{
    // The last resort for a command that fails unexpectedly: the failure is
    // logged with the command's name and shown; the document stays open
    // with whatever the command had changed, modified flag and all.
    std::string what;
    try {
        run();
        return;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown error";
    }
    const std::string name = CommandName(id);
    LogError(name + ": " + what);
    wxMessageBox(wxString::FromUTF8("The command " + name + " failed: " + what), "Error", wxOK | wxICON_ERROR,
                 this);
}

bool TfrmMain::IsCommandEnabled(int id) const
{
    wxMenuItem* item = MenuItem(id);
    if (item) return item->IsEnabled();
    if (const wxAuiToolBarItem* tool = Tool(id)) return !(tool->GetState() & wxAUI_BUTTON_STATE_DISABLED);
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
    for (wxAuiToolBar* bar : {pnlTools, pnlFormat})
        if (bar && bar->FindTool(id)) {
            bar->EnableTool(id, enabled);
            bar->Refresh();
        }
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
    SetKeyStates(false, false);
    LoadWindowSettings();
    spMain->SetSashPosition(sidePosition_);
    spSide->SetSashPosition(treePosition_);
    ShowRecentFiles();
    ApplyToolbarLayout();
    ApplyWordWrap();
    ApplySideViewLayout();
    SetDocumentTitle("untitled.html");
    for (auto& part : parts_) part->StartingUp();

    if (!params.empty()) {
        std::string path = JoinCommandLine(params, workingDir);
        if (!path.empty()) {
            // A folder or FIFO of that name exists too: the reader refuses it
            // with its own message.
            const bool exists = wxFileName::Exists(wxString::FromUTF8(path), wxFILE_EXISTS_ANY);
            // Text restored from an earlier run is only given up when asked;
            // Cancel keeps it and leaves the file unopened.
            const bool keepRestored =
                exists && docs_->Restored() &&
                !docs_->AskSaveChanges("Save changes to " + DocumentNameFromTitle() + "?", true);
            if (keepRestored) {
                // The restored text stays in the editor.
            } else if (exists && LoadDocumentFile(path)) {
                docs_->SetRestored(false);
                SetDocumentPath(path);
                SetDocumentTitle(path);
                body->ClearModifiedFlag();
                body->PutCaretAtStart();
            } else if (exists) {
                // The load has shown why the file could not be read.
                LogError("formCreate: failed to open " + path + " (passed on command line)");
            } else {
                ShowAtNormalBounds();
                wxMessageBox(wxString::FromUTF8("Quillet can't find " + path), "Information",
                             wxOK | wxICON_INFORMATION, this);
                LogError("formCreate: failed to open " + path + " (passed on command line)");
            }
        }
    }

    ClearSearchTexts();
    if (!docs_->Restored()) body->ClearModifiedFlag();
    ShowAtNormalBounds();
    // A settings file the store would not read is said once, and logged.
    const std::string refusal = TRegistryKey::Refusal(TRegRoot::CurrentUser);
    if (!refusal.empty()) {
        wxMessageBox(Wx(refusal), "Warning", wxOK | wxICON_WARNING, this);
        LogError("formCreate: " + refusal);
    }
    body->SetFocus();
    body->PutCaretAtStart();
    ApplyEditorFont();
    UpdateStatusBar();
    StartStatusClock();
    if (!docs_->Restored()) body->ClearModifiedFlag();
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
        int top = static_cast<int>(s.ReadInteger(QuilletSettings::kWindowTop));
        int left = static_cast<int>(s.ReadInteger(QuilletSettings::kWindowLeft));
        int width = static_cast<int>(s.ReadInteger(QuilletSettings::kWindowWidth));
        int height = static_cast<int>(s.ReadInteger(QuilletSettings::kWindowHeight));
        normalBounds_ = wxRect(left, top, width, height);
        SetSize(normalBounds_);
        toolbarFlag_ = s.ReadBool(QuilletSettings::kWindowToolbar);
        custombarFlag_ = s.ReadBool(QuilletSettings::kWindowCustomBar);
        formatbarFlag_ = s.ReadBool(QuilletSettings::kWindowFormatBar);
        std::string dir = s.ReadString(QuilletSettings::kUserDir);
        sideviewFlag_ = s.ReadBool(QuilletSettings::kWindowSideView);
        long tiling = s.ReadInteger(QuilletSettings::kWindowSideTile);
        if (sideviewFlag_) {
            if (tiling == 1) {
                MenuItem(cmdViewTileVertical)->Check(true);
                MenuItem(cmdViewTileHorizontal)->Check(false);
            } else if (tiling == 2) {
                MenuItem(cmdViewTileVertical)->Check(false);
                MenuItem(cmdViewTileHorizontal)->Check(true);
            }
            if (!dir.empty()) sideView_->SetSideFolder(dir);
        }
        ApplySideViewLayout();
        sidePosition_ = static_cast<int>(s.ReadInteger(QuilletSettings::kWindowSplitterPos));
        treePosition_ = static_cast<int>(
            s.ReadInteger(QuilletSettings::kWindowSplitterPos2, GetClientSize().GetHeight() / 2 - 60));
        Preferences.colorize = s.ReadBool(QuilletSettings::kUserColorize);
        MenuItem(cmdViewColorize)->Check(Preferences.colorize);
        bool status = s.ReadBool(QuilletSettings::kWindowStatusBar);
        StatusBar1->Show(status);
        MenuItem(cmdViewStatusBar)->Check(status);
        if (s.ReadBool(QuilletSettings::kWindowMaximized)) {
            ShowAtNormalBounds();
            Maximize(true);
            spMain->SetSashPosition(sidePosition_);
        }
    }
    ApplyPreferences();
    spMain->SetSashPosition(sidePosition_);
    spSide->SetSashPosition(treePosition_);
}

void TfrmMain::ShowAtNormalBounds()
{
    if (IsShown()) return;
    SetSize(normalBounds_);
    // A window manager may place a new window where it likes, but it honours
    // a move of a window that is on the screen: the first placement that is
    // not the stored one is moved back once.
    Bind(wxEVT_MOVE, &TfrmMain::FirstPlacement, this);
    placementPending_ = true;
    Show();
}

void TfrmMain::FirstPlacement(wxMoveEvent& event)
{
    event.Skip();
    Unbind(wxEVT_MOVE, &TfrmMain::FirstPlacement, this);
    // Once the program itself has moved the window, its place stands.
    if (!placementPending_ || IsMaximized() || GetPosition() == normalBounds_.GetPosition()) return;
    CallAfter([this] {
        if (placementPending_ && !IsMaximized()) Move(normalBounds_.GetPosition());
    });
}

void TfrmMain::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    placementPending_ = false;
    wxFrame::DoSetSize(x, y, width, height, sizeFlags);
}

void TfrmMain::ApplyPreferences()
{
    bool showAll = ReadPreferences(Preferences);
    MenuItem(cmdViewSideShowAll)->Check(showAll);
    body->SetSyntaxColour(ToWxColour(Preferences.syntaxColor));
    for (auto& part : parts_) part->PreferencesApplied();
}

void TfrmMain::NoteTextChanged()
{
    SetUndoMenuEnabled(true);
    SetUndoButtonEnabled(true);
    for (auto& part : parts_) part->TextChanged();
}

void TfrmMain::ShowWelcomePage()
{
    bool first;
    {
        TSettingsStore s;
        first = s.ReadBool(QuilletSettings::kUserWelcome);
        if (first) s.Write(QuilletSettings::kUserWelcome, false);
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

void AppendErrorLog(const std::string& message)
{
    std::string path = ProgramDataFolder() + "err.txt";
    // Entries are only ever added; a log that cannot be written is not reported.
    AppendFileBytes(path, FormatLogEntry(LocalNow(), message));
}

void TfrmMain::LogError(const std::string& message) { AppendErrorLog(message); }

long TfrmMain::OpenInShell(const std::string& name) { return ShellOpen(name); }

std::string TfrmMain::StatusText(int panel) const
{
    return StatusBar1->GetStatusText(panel).utf8_string();
}

// The status bar follows changes instead of polling them. Whenever the
// window falls idle after events (keys, clicks, commands) the document
// panels are worked out again; when one changed, the bar is written once the
// events have paused for a moment, or at the latest a quarter of a second
// after the change: a burst of keys is shown once, and held keys still move
// the panels. The clock panel has a timer set to the clock's next change.
// A panel is only written when its text changed, since every write repaints
// the bar at once. What the document panels show is worked out only in
// DocumentStatusTexts.
std::array<wxString, 4> TfrmMain::DocumentStatusTexts()
{
    const long sel = body->SelStart();
    const int line = body->LineOfPos(sel);
    return {wxString::FromUTF8(DocumentPath()), FormatByteCount(DocumentFileLength()),
            wxString::Format("Ln:%d Col:%zu", line + 1, body->ColumnOf(sel)),
            body->IsModifiedFlag() ? "Modified" : "Unmodified"};
}

wxString TfrmMain::StatusClockText()
{
    return wxString::FromUTF8(FormatLocalDate(kStatusClockPattern, LocalNow()));
}

void TfrmMain::ShowStatusText(int panel, const wxString& text)
{
    if (StatusBar1->GetStatusText(panel) != text) StatusBar1->SetStatusText(text, panel);
}

void TfrmMain::UpdateStatusBar()
{
    if (!StatusBar1) return;
    const std::array<wxString, 4> texts = DocumentStatusTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) ShowStatusText(static_cast<int>(i), texts[i]);
    ShowStatusText(4, StatusClockText());
    statusDueSince_ = 0;
    statusDelay_.Stop();
}

void TfrmMain::StatusBarIdle()
{
    if (!StatusBar1 || !StatusBar1->IsShown() || shuttingDown_) return;
    const std::array<wxString, 4> texts = DocumentStatusTexts();
    bool changed = false;
    for (std::size_t i = 0; i < texts.size() && !changed; ++i)
        changed = StatusBar1->GetStatusText(static_cast<int>(i)) != texts[i];
    if (!changed) return;
    constexpr long kPause = 50, kLatest = 250; // ms
    const long long now = wxGetLocalTimeMillis().GetValue();
    if (statusDueSince_ == 0) statusDueSince_ = now;
    const long left = kLatest - static_cast<long>(now - statusDueSince_);
    // Past the latest time, at once: idle events can come more often than a
    // short timer fires (Windows rounds timers up to 10 ms or more), and each
    // would start it again.
    if (left <= 0) {
        UpdateStatusBar();
        return;
    }
    statusDelay_.StartOnce(static_cast<int>(std::min(kPause, left)));
}

void TfrmMain::StartStatusClock()
{
    if (!StatusBar1->IsShown()) {
        Timer1.Stop();
        return;
    }
    const bool seconds = DatePatternShowsSeconds(kStatusClockPattern, CurrentDateLocale());
    const long long now = wxGetUTCTimeMillis().GetValue();
    // A few milliseconds late, so that the clock has turned when it is read.
    Timer1.StartOnce(static_cast<int>(MillisecondsToNextClockChange(now, seconds)) + 5);
}

void TfrmMain::Timer1Timer(wxTimerEvent&)
{
    if (StatusBar1->IsShown()) ShowStatusText(4, StatusClockText());
    StartStatusClock();
}

std::size_t TfrmMain::DocumentFileLength()
{
    const long length = body->GetLength();
    const TDocumentFormat documentFormat = DocumentFormat();
    // Only a format that follows its declaration needs the text's start.
    std::string_view head;
    if (documentFormat.byDeclaration && length > 0) {
        const int n = static_cast<int>(std::min<long>(length, 1024));
        head = std::string_view(body->GetRangePointer(0, n), static_cast<std::size_t>(n));
    }
    return SavedFileLength(static_cast<std::size_t>(length), [this] { return body->CharacterCount(); }, documentFormat,
                           head);
}

// ---------------------------------------------------------------------------
// Layout

bool TfrmMain::ToolbarShown(int which) const
{
    const wxWindow* p = which == 0 ? static_cast<wxWindow*>(pnlTools)
                      : which == 1 ? static_cast<wxWindow*>(pnlFormat)
                                   : static_cast<wxWindow*>(pnlCustom);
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
    // Side by side with the editor the list shows names only; above it, the
    // columns.
    if (sideView_) sideView_->SetDetailView(horizontal);
}

void TfrmMain::FormResize(wxSizeEvent& event)
{
    event.Skip();
    applicationTitle_ = DocumentNameFromTitle();
    if (!StatusBar1) return;
    // The status bar spans the frame's client area; its own size is only
    // updated after this handler.
    SetStatusPanelWidths();
    if (body) body->Refresh();
}

void TfrmMain::SetStatusPanelWidths()
{
    // The note panel, while shown, takes its width from the path panel.
    const int note = statusNoteShown_ ? kStatusNoteWidth : 0;
    TStatusWidths w = StatusPanelWidths(GetClientSize().GetWidth() - note);
    int widths[kStatusNotePanel + 1];
    for (int i = 0; i < kStatusNotePanel; ++i) widths[i] = w.panel[i];
    widths[kStatusNotePanel] = note;
    StatusBar1->SetStatusWidths(kStatusNotePanel + 1, widths);
}

void TfrmMain::ShowStatusNote(const wxString& text)
{
    if (!StatusBar1) return;
    if (statusNoteShown_ != !text.empty()) {
        statusNoteShown_ = !text.empty();
        SetStatusPanelWidths();
    }
    ShowStatusText(kStatusNotePanel, text);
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
    Command(cmdFileExit, [this](wxCommandEvent&) { Close(); });
}

void TfrmMain::ViewToolbarToggle(int which)
{
    static const TSettingKey* keys[] = {&QuilletSettings::kWindowToolbar, &QuilletSettings::kWindowFormatBar,
                                        &QuilletSettings::kWindowCustomBar};
    bool* flags[] = {&toolbarFlag_, &formatbarFlag_, &custombarFlag_};
    *flags[which] = !*flags[which];
    {
        TSettingsStore s;
        s.Write(*keys[which], *flags[which]);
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
        s.Write(QuilletSettings::kWindowStatusBar, show);
    }
    if (show) UpdateStatusBar();
    StartStatusClock();
    SendSizeEvent();
    ApplyToolbarLayout();
}

void TfrmMain::ViewSideHideClick()
{
    if (sideviewFlag_ && spMain->IsSplit()) sidePosition_ = spMain->GetSashPosition();
    sideviewFlag_ = !sideviewFlag_;
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kWindowSideView, sideviewFlag_);
    }
    ApplySideViewLayout();
}

void TfrmMain::ViewTileClick(bool horizontal)
{
    MenuItem(cmdViewTileHorizontal)->Check(horizontal);
    MenuItem(cmdViewTileVertical)->Check(!horizontal);
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kWindowSideTile, horizontal ? 2 : 1);
    }
    ApplySideViewLayout();
}

void TfrmMain::bodyContextMenu(wxContextMenuEvent& e)
{
    // The popup's Undo follows Edit > Undo.
    pmenu->FindItem(cmdEditUndo)->Enable(MenuItem(cmdEditUndo)->IsEnabled());
    // The text under the mouse, or the caret's from the keyboard.
    long pos = body->GetCurrentPos();
    if (e.GetPosition() != wxDefaultPosition) {
        const long under = body->PositionFromPointClose(body->ScreenToClient(e.GetPosition()).x,
                                                        body->ScreenToClient(e.GetPosition()).y);
        if (under >= 0) pos = under;
    }
    for (auto& part : parts_) part->ContextMenuOpening(*pmenu, pos);
    body->PopupMenu(pmenu);
    for (auto& part : parts_) part->ContextMenuClosed(*pmenu);
}

// ---------------------------------------------------------------------------
// Closing

void TfrmMain::StoreWindowLayout(bool maximized)
{
    TSettingsStore s;
    if (maximized) {
        s.Write(QuilletSettings::kWindowMaximized, true);
        s.Write(QuilletSettings::kWindowToolbar, toolbarFlag_);
    } else {
        wxRect r = GetRect();
        s.Write(QuilletSettings::kWindowTop, r.y);
        s.Write(QuilletSettings::kWindowLeft, r.x);
        s.Write(QuilletSettings::kWindowWidth, r.width);
        s.Write(QuilletSettings::kWindowHeight, r.height);
        s.Write(QuilletSettings::kWindowToolbar, toolbarFlag_);
        s.Write(QuilletSettings::kWindowMaximized, false);
        s.Write(QuilletSettings::kProgramPath, ProgramFilePath());
        if (sideviewFlag_) s.Write(QuilletSettings::kUserDir, sideView_->TreeFolder());
    }
    if (sideviewFlag_) {
        s.Write(QuilletSettings::kWindowSplitterPos, spMain->IsSplit() ? spMain->GetSashPosition() : sidePosition_);
        s.Write(QuilletSettings::kWindowSplitterPos2, spSide->GetSashPosition());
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
    for (auto& part : parts_)
        if (!part->CanClose() && event.CanVeto()) {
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
    statusDelay_.Stop();
    shuttingDown_ = true;
    Destroy();
}

void TfrmMain::EndSession()
{
    if (shuttingDown_) return;
    StoreWindowLayout(IsMaximized());
    for (auto& part : parts_) part->SessionEnding();
    Timer1.Stop();
    statusDelay_.Stop();
    shuttingDown_ = true;
}

void TfrmMain::QueryEndSession(wxCloseEvent& event)
{
    if (shuttingDown_) return;
    if (event.CanVeto()) {
        // Yes saves, No gives the changes up, Cancel keeps the session.
        if (!Close(false)) event.Veto();
        return;
    }
    EndSession();
    Destroy();
}

void TfrmMain::SessionEnds(wxCloseEvent&)
{
    if (shuttingDown_) return;
    EndSession();
    Destroy();
}

// ---------------------------------------------------------------------------
// Long passes

void TfrmMain::BeginProgress(const wxString& caption)
{
    savedCaption_ = GetTitle();
    SetTitle(caption + " - Please wait...");
    pbar->SetValue(0);
    pbarpanel->Show();
    editorPane->Layout();
    pbarpanel->Update();
}

void TfrmMain::SetProgress(int percent)
{
    pbar->SetValue(std::max(0, std::min(100, percent)));
    pbar->Update();
}

void TfrmMain::EndProgress()
{
    pbarpanel->Hide();
    editorPane->Layout();
    SetTitle(savedCaption_);
}

// ---------------------------------------------------------------------------
// The document, kept by its part

const std::string& TfrmMain::DocumentPath() const { return docs_->Path(); }
void TfrmMain::SetDocumentPath(const std::string& path) { docs_->SetPath(path); }
TDocumentFormat TfrmMain::DocumentFormat() const { return docs_->Format(); }
bool TfrmMain::DocumentIsUtf8() const { return docs_->Format().encoding == TDocumentEncoding::Utf8; }
bool TfrmMain::DocumentHasByteOrderMark() const { return docs_->Format().byteOrderMark; }
std::string TfrmMain::DocumentLineBreak() { return docs_->DocumentLineBreak(); }
bool TfrmMain::LoadDocumentFile(const std::string& path) { return docs_->LoadDocumentFile(path); }
bool TfrmMain::WriteDocumentFile(const std::string& path) { return docs_->WriteDocumentFile(path); }
void TfrmMain::ClearDocument() { docs_->ClearDocument(); }
bool TfrmMain::ReloadDocument() { return docs_->ReloadDocument(); }
void TfrmMain::RestoreDocument(const std::string& path, const TDecodedDocument& doc, const std::string& lineBreak,
                               const TFileStamp& stamp)
{
    docs_->RestoreDocument(path, doc, lineBreak, stamp);
}
void TfrmMain::FileRenamed(const std::string& from, const std::string& to) { docs_->FileRenamed(from, to); }
bool TfrmMain::QuerySaveChanges(const std::string& question) { return docs_->AskSaveChanges(question, true); }
bool TfrmMain::SaveDocument(bool updateRecent) { return docs_->SaveDocument(updateRecent); }
void TfrmMain::OpenOrInsertFile(const std::string& path) { docs_->OpenOrInsertFile(path); }
int TfrmMain::ImageWidth(const std::string& path) { return docs_->ImageWidth(path); }
int TfrmMain::ImageHeight(const std::string& path) { return docs_->ImageHeight(path); }
void TfrmMain::ShowRecentFiles() { docs_->ShowRecentFiles(); }
void TfrmMain::AddRecentFile(const std::string& fileName) { docs_->AddRecentFile(fileName); }
void TfrmMain::OpenRecentFile(const std::string& caption) { docs_->OpenRecentFile(caption); }
std::string TfrmMain::PrintHeader() const { return docs_->PrintHeader(); }
wxPrintDialogData TfrmMain::PrintSetup() const { return docs_->PrintSetup(); }
bool TfrmMain::PrintDocument(wxPrintDialogData& data, bool prompt) { return docs_->PrintDocument(data, prompt); }

// ---------------------------------------------------------------------------
// Syntax colouring, kept by its part

void TfrmMain::ColorizeAll() { coloring_->ColorizeAll(); }
void TfrmMain::RecolorNearCaret() { coloring_->RecolorNearCaret(); }
void TfrmMain::ResetColors() { coloring_->ResetColors(); }

// ---------------------------------------------------------------------------
// Markup into the editor, kept by its part

bool TfrmMain::ShiftHeld() const { return markup_->ShiftHeld(); }
bool TfrmMain::ShiftCtrlHeld() const { return markup_->ShiftCtrlHeld(); }
void TfrmMain::SetKeyStates(bool shiftHeld, bool shiftCtrlHeld) { markup_->SetKeyStates(shiftHeld, shiftCtrlHeld); }
TEditContext TfrmMain::EditContext() { return markup_->EditContext(); }
void TfrmMain::ApplyEditResult(const TEditResult& result) { markup_->ApplyEditResult(result); }
void TfrmMain::InsertInTagCase(const std::string& text) { markup_->InsertInTagCase(text); }

// ---------------------------------------------------------------------------
// Search and editing, kept by their part

void TfrmMain::ClearSearchTexts() { edit_->ClearSearchTexts(); }
TFindReplaceDlg* TfrmMain::FindDialog() const { return edit_->FindDialog(); }
TFindReplaceDlg* TfrmMain::ReplaceDialog() const { return edit_->ReplaceDialog(); }
void TfrmMain::SetUndoMenuEnabled(bool enabled) { edit_->SetUndoMenuEnabled(enabled); }
void TfrmMain::SetUndoButtonEnabled(bool enabled) { edit_->SetUndoButtonEnabled(enabled); }
void TfrmMain::ApplyWordWrap() { edit_->ApplyWordWrap(); }
void TfrmMain::ApplyEditorFont() { edit_->ApplyEditorFont(); }
