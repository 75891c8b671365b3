// The main window's tool bars: the separator line above them, the standard
// bar (with the colour grid), the extended bar and the custom buttons, built
// from the command table's rows, with the pictures of their tools.
#include "app/MainToolBars.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <wx/artprov.h>
#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>

#include "app/core/CommandTable.h"
#include "app/Desktop.h"
#include "app/ThemeColours.h"
#include "dialogs/TColorGrid.h"
#include "platform/Paths.h"

namespace {

constexpr int kBarHeight = 25;

} // namespace

TMainToolBars::TMainToolBars(wxWindow* parent, std::function<void(int id)> run) : parent_(parent), run_(std::move(run))
{
    Build();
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

wxPanel* TMainToolBars::MakeToolPanel()
{
    auto* p = new wxPanel(parent_, wxID_ANY, wxDefaultPosition, wxSize(-1, kBarHeight));
    p->SetMinSize(wxSize(-1, kBarHeight));
    p->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    return p;
}

wxAuiToolBar* TMainToolBars::MakeToolBar(const char* name)
{
    // Flat buttons with a hover frame, pictures 16 px (32 px at 2x), no
    // captions under them, no gripper.
    auto* bar = new wxAuiToolBar(parent_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND);
    bar->SetName(name);
    bar->SetArtProvider(new TToolBarArt);
    bar->SetToolBitmapSize(wxSize(16, 16));
    bar->SetToolPacking(1);
    bar->SetToolSeparation(6);
    bar->Bind(wxEVT_MENU, [this](wxCommandEvent& e) { run_(e.GetId()); });
    // The drop-down arrow opens the same menu as the button.
    bar->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, [this](wxAuiToolBarEvent& e) { run_(e.GetId()); });
    return bar;
}

// The picture of a tool: ours (resources/icons/<control name>.svg), else the
// window library's stock picture, else the older file named in the row.
void TMainToolBars::AddTool(wxAuiToolBar* bar, const TCommandRow& row)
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
            if (wxFileExists(path)) picture = ToolBarPicture(path.utf8_string(), wxSize(16, 16));
            if (!picture.IsOk() && file == row.control && !row.art.empty())
                picture = wxArtProvider::GetBitmapBundle(wxString::FromUTF8(row.art), wxART_TOOLBAR, wxSize(16, 16));
        }
    }
    if (!picture.IsOk())
        picture = CaptionPicture(hint.Left(2), bar->GetFont(),
                                 PictureColour(wxColour(kPictureInk.r, kPictureInk.g, kPictureInk.b)));
    // The Script and Tags buttons carry a drop-down arrow for their menus.
    const bool dropDown = row.id == cmdToolQuick || row.id == cmdToolTagList;
    wxAuiToolBarItem* tool = bar->AddTool(row.id, wxString(), picture, hint, wxITEM_NORMAL);
    tool->SetLongHelp(hint);
    if (dropDown) tool->SetHasDropDown(true);
    tools_[row.id] = tool;
    toolNames_[row.id] = row.control;
}

void TMainToolBars::Build()
{
    gline = new wxPanel(parent_, wxID_ANY, wxDefaultPosition, wxSize(-1, 7));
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
    ExposeToolBar(*pnlTools, "Standard Toolbar", [this](int id) { ClickTool(id); });

    // The extended bar: the format buttons, then Script and Tags.
    pnlFormat = MakeToolBar("pnlFormat");
    for (const TCommandRow* row : ToolBarRows(TToolBar::Extended)) AddTool(pnlFormat, *row);
    pnlFormat->Realize();
    ExposeToolBar(*pnlFormat, "Extended Toolbar", [this](int id) { ClickTool(id); });

    pnlCustom = MakeToolPanel();
    SetAccessibleRole(*pnlCustom, TAccessibleRole::ToolBar, "Custom Toolbar");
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
        b->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { run_(id); });
        // Side by side without a gap: ten of them fill 630 pixels, inside
        // the default window on every system.
        pnlCustom->GetSizer()->Add(b, 0, wxALIGN_CENTER_VERTICAL);
        toolButtons_.emplace(id, b);
        toolNames_[id] = row->control;
    }
}

wxAuiToolBarItem* TMainToolBars::Tool(int id) const
{
    auto it = tools_.find(id);
    return it == tools_.end() ? nullptr : it->second;
}

std::string TMainToolBars::ToolName(int id) const
{
    auto it = toolNames_.find(id);
    return it == toolNames_.end() ? std::string() : it->second;
}

bool TMainToolBars::ToolEnabled(int id) const
{
    if (const wxAuiToolBarItem* tool = Tool(id)) return !(tool->GetState() & wxAUI_BUTTON_STATE_DISABLED);
    const wxWindow* control = ToolButton(id);
    return control && control->IsEnabled();
}

void TMainToolBars::ClickTool(int id)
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

wxAuiToolBar* TMainToolBars::BarOf(int id) const
{
    return pnlTools->FindTool(id) ? pnlTools : pnlFormat->FindTool(id) ? pnlFormat : nullptr;
}

wxWindow* TMainToolBars::ToolButton(int id) const
{
    auto it = toolButtons_.find(id);
    return it == toolButtons_.end() ? nullptr : it->second;
}

void TMainToolBars::Enable(int id, bool enabled)
{
    auto range = toolButtons_.equal_range(id);
    for (auto it = range.first; it != range.second; ++it) it->second->Enable(enabled);
    for (wxAuiToolBar* bar : {pnlTools, pnlFormat})
        if (bar && bar->FindTool(id)) {
            bar->EnableTool(id, enabled);
            bar->Refresh();
        }
}

void TMainToolBars::AddTo(wxSizer& sizer)
{
    // The order separator, standard, extended, custom.
    for (wxWindow* w : {static_cast<wxWindow*>(gline), static_cast<wxWindow*>(pnlTools),
                        static_cast<wxWindow*>(pnlFormat), static_cast<wxWindow*>(pnlCustom)})
        sizer.Add(w, 0, wxEXPAND);
}

void TMainToolBars::Show(bool standard, bool extended, bool custom)
{
    pnlTools->Show(standard);
    pnlFormat->Show(extended);
    pnlCustom->Show(custom);
    gline->Show(standard || extended || custom);
}

bool TMainToolBars::Shown(int which) const
{
    const wxWindow* p = which == 0   ? static_cast<wxWindow*>(pnlTools)
                        : which == 1 ? static_cast<wxWindow*>(pnlFormat)
                                     : static_cast<wxWindow*>(pnlCustom);
    return p->IsShown();
}

bool TMainToolBars::SeparatorShown() const { return gline->IsShown(); }
