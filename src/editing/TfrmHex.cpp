/*
 * Builds and runs the modal colour finder, in which three scroll bars, a hex edit and a preview
 * panel show one colour. The bar positions are the master state: scroll events, the step buttons
 * and the stored settings end in BarChanged, which writes the bar's label and then derives the
 * edit and preview from all three bars. Typed text goes the other way only on Enter, through
 * SetBarsFromHex. The constructor builds the controls and then loads the settings with FormCreate;
 * ShowModal saves them again once the modal loop has ended.
 */
#include "editing/TfrmHex.h"

#include <algorithm>
#include <optional>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/TDialogBase.h"
#include "app/ThemeColours.h"
#include "app/WxText.h"
#include "dialogs/KeyedScrollBar.h"
#include "editing/core/ColorTools.h"

namespace {

// The thumb size of 1 in a range of 256 makes 255 the highest position, because a wx scroll bar
// stops at range minus thumb size.
wxScrollBar* MakeBar(wxWindow* parent, const char* name, const char* hint)
{
    auto* bar = new wxScrollBar(parent, wxID_ANY, wxDefaultPosition, wxSize(200, -1), wxSB_HORIZONTAL);
    bar->SetName(name);
    bar->SetToolTip(hint);
    // Positions 0 to 255; a page is 15.
    bar->SetScrollbar(0, 1, 256, 15);
    UseScrollBarWithKeys(*bar);
    return bar;
}

wxStaticText* MakeValueLabel(wxWindow* parent, const char* name, const char* hint, const wxColour& colour)
{
    auto* label = new wxStaticText(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(30, -1));
    label->SetName(name);
    label->SetToolTip(hint);
    // Red, green and blue figures that read on the theme's background.
    label->SetForegroundColour(ReadableText(colour, *parent));
    return label;
}

} // namespace

TfrmHex::TfrmHex(wxWindow* parent, TTagCase tagCase, const wxPoint& defaultPos,
                 std::function<void(const std::string& code)> insert)
    : wxDialog(parent, wxID_ANY, "Color Finder", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_TOOL_WINDOW),
      tagCase_(tagCase), insert_(std::move(insert))
{
    SetName("TfrmHex");

    pnlColor = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(60, 60), wxBORDER_SUNKEN);
    pnlColor->SetName("pnlColor");
    pnlColor->SetToolTip("Color Preview");
    pnlColor->SetBackgroundColour(*wxBLACK);
    // Without wxTE_PROCESS_ENTER the edit would raise no wxEVT_TEXT_ENTER, and a typed code would
    // never reach the bars.
    txtColor = new wxTextCtrl(this, wxID_ANY, "000000", wxDefaultPosition, wxSize(80, -1), wxTE_PROCESS_ENTER);
    txtColor->SetName("txtColor");
    txtColor->SetToolTip("Color Code in Hex");

    scrRed = MakeBar(this, "scrRed", "Red Value (0..255)");
    scrGreen = MakeBar(this, "scrGreen", "Green Value (0..255)");
    scrBlue = MakeBar(this, "scrBlue", "Blue Value (0..255)");
    lblRed = MakeValueLabel(this, "lblRed", "Actual Red Value", *wxRED);
    lblGreen = MakeValueLabel(this, "lblGreen", "Actual Green Value", wxColour(0, 255, 0));
    lblBlue = MakeValueLabel(this, "lblBlue", "Actual Blue Value", *wxBLUE);

    auto* bars = new wxFlexGridSizer(3, 4, 6);
    // Column 1 holds the bars and takes the spare width; captions and figures keep their own size.
    bars->AddGrowableCol(1);
    const struct {
        const char* caption;
        wxScrollBar* bar;
        wxStaticText* label;
    } rows[] = {{"&Red", scrRed, lblRed}, {"&Green", scrGreen, lblGreen}, {"&Blue", scrBlue, lblBlue}};
    for (const auto& row : rows) {
        bars->Add(new wxStaticText(this, wxID_ANY, row.caption), 0, wxALIGN_CENTER_VERTICAL);
        bars->Add(row.bar, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        bars->Add(row.label, 0, wxALIGN_CENTER_VERTICAL);
        // The handlers outlive `rows`, so they capture a copy of the pointer and not the loop's
        // reference.
        wxScrollBar* bar = row.bar;
        // Each way of moving a bar has its own event type. One action may raise several of them,
        // which does no harm, since BarChanged just reads the position again.
        for (const wxEventTypeTag<wxScrollEvent>& type :
             {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
              wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
            bar->Bind(type, [this, bar](wxScrollEvent&) { BarChanged(bar); });
    }

    wxFont small = GetFont();
    small.SetPointSize(std::max(6, small.GetPointSize() - 1));
    // `small` is captured by reference and used only during the call, while the click handler
    // copies `this` and the method pointer because it runs long after the constructor.
    auto button = [&](const char* caption, const char* name, const char* hint, void (TfrmHex::*click)()) {
        auto* b = new wxButton(this, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        b->SetName(name);
        b->SetToolTip(hint);
        b->SetFont(small);
        b->Bind(wxEVT_BUTTON, [this, click](wxCommandEvent&) { (this->*click)(); });
        return b;
    };
    wxButton* insertButton =
        button("&Insert", "btnInsert", "Insert the hex code into editor", &TfrmHex::btnInsertClick);
    wxButton* copy = button("&Copy", "btnCopy", "Copy the hex code to the clipboard", &TfrmHex::btnCopyClick);
    wxButton* darker = button("&Darker", "btnDarker", "Decrease all values", &TfrmHex::btnDarkerClick);
    wxButton* littleDarker = button("<", "btnLittleDarker", "Fine tune decrease", &TfrmHex::btnLittleDarkerClick);
    wxButton* littleLighter = button(">", "btnLittleLighter", "Fine tune increase", &TfrmHex::btnLittleLighterClick);
    wxButton* lighter = button("&Lighter", "btnLighter", "Increase all Values", &TfrmHex::btnLighterClick);
    // wxID_CANCEL lets wxDialog close the dialog by itself, so this button needs no handler here.
    auto* close = new wxButton(this, wxID_CANCEL, "Cl&ose", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    close->SetName("btnClose");
    close->SetToolTip("Close dialog");
    close->SetFont(small);
    SetEscapeId(wxID_CANCEL);

    txtColor->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { txtColorChanged(); });
    txtColor->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { SetBarsFromHex(); });

    auto* preview = new wxBoxSizer(wxVERTICAL);
    preview->Add(pnlColor, 1, wxEXPAND | wxBOTTOM, 6);
    preview->Add(txtColor, 0, wxEXPAND);
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    upper->Add(preview, 0, wxEXPAND | wxRIGHT, 10);
    upper->Add(bars, 1, wxALIGN_CENTER_VERTICAL);
    auto* steps = new wxBoxSizer(wxHORIZONTAL);
    for (wxButton* b : {darker, littleDarker, littleLighter, lighter}) steps->Add(b, 0, wxRIGHT, 4);
    steps->AddStretchSpacer();
    for (wxButton* b : {insertButton, copy, close}) steps->Add(b, 0, wxLEFT, 4);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(upper, 1, wxEXPAND | wxALL, 10);
    top->Add(steps, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    RouteLabelShortcuts(*this);

    // Has to come last: loading the colour goes through SetBar, which writes to the labels, the
    // edit and the preview panel.
    FormCreate(defaultPos);
}

void TfrmHex::FormCreate(const wxPoint& defaultPos)
{
    using namespace QuilletSettings;
    TSettingsStore s;
    wxPoint pos(static_cast<int>(s.ReadInteger(kHexWinLeft, defaultPos.x)),
                static_cast<int>(s.ReadInteger(kHexWinTop, defaultPos.y)));
    // A place stored on a screen that is no longer there opens at the default.
    if (wxDisplay::GetFromPoint(pos) == wxNOT_FOUND) pos = defaultPos;
    Move(pos);

    // Each call rebuilds the code from all three bars, so edit and preview show the stored colour
    // only after the third.
    SetBar(scrRed, static_cast<int>(s.ReadInteger(kHexWinRed)));
    SetBar(scrGreen, static_cast<int>(s.ReadInteger(kHexWinGreen)));
    SetBar(scrBlue, static_cast<int>(s.ReadInteger(kHexWinBlue)));
}

int TfrmHex::ShowModal()
{
    // Leaving the modal loop hides the dialog without destroying it, so its position and bars can
    // still be read for saving.
    const int rc = wxDialog::ShowModal();
    FormCloseQuery();
    return rc;
}

wxStaticText* TfrmHex::LabelOf(wxScrollBar* bar) const
{
    // Any bar other than red or green is taken for blue, so pass one of the three bars only.
    return bar == scrRed ? lblRed : bar == scrGreen ? lblGreen : lblBlue;
}

void TfrmHex::SetBar(wxScrollBar* bar, int value)
{
    // Moving the thumb from code raises no scroll event, hence the direct call of BarChanged. The
    // clamp also covers stored settings outside 0 to 255.
    bar->SetThumbPosition(std::clamp(value, 0, 255));
    BarChanged(bar);
}

void TfrmHex::BarChanged(wxScrollBar* bar)
{
    LabelOf(bar)->SetLabel(wxString::Format("%d", bar->GetThumbPosition()));
    UpdateHexFromBars();
}

void TfrmHex::UpdateHexFromBars()
{
    const int r = scrRed->GetThumbPosition();
    const int g = scrGreen->GetThumbPosition();
    const int b = scrBlue->GetThumbPosition();
    // ChangeValue, unlike SetValue, raises no wxEVT_TEXT, so this does not run txtColorChanged.
    // Bars at 255, 128 and 0 give "FF8000", or "ff8000" in the lower tag case.
    txtColor->ChangeValue(Wx(ColorCodeInCase(HexFromBars(r, g, b), tagCase_)));
    pnlColor->SetBackgroundColour(wxColour(r, g, b));
    pnlColor->Refresh();
}

void TfrmHex::txtColorChanged()
{
    // The edit shows and takes its letters in the tag case only.
    const wxString text = txtColor->GetValue();
    const wxString cased = Wx(ColorCodeInCase(Utf8(text), tagCase_));
    if (cased == text) return;
    // Replacing the text can move the caret, so its place is read first and put back, and typing
    // goes on where it was.
    const long at = txtColor->GetInsertionPoint();
    txtColor->ChangeValue(cased);
    txtColor->SetInsertionPoint(at);
}

bool TfrmHex::SetBarsFromHex()
{
    const std::string code = Utf8(txtColor->GetValue());
    // The code is parsed completely before a bar moves, because the first SetBar already
    // overwrites the edit. "12345" reads as 0x12, 0x34 and 5, and the edit then shows "123405".
    const std::optional<TRgb> rgb = ParseHexCode(code);
    if (!rgb) {
        wxMessageBox(Wx(InvalidColorCodeMessage(code)), "Warning", wxOK | wxICON_WARNING, this);
        return false;
    }
    SetBar(scrRed, rgb->r);
    SetBar(scrGreen, rgb->g);
    SetBar(scrBlue, rgb->b);
    return true;
}

// Applies the rule to each bar on its own, so a bar at its limit stays while the others move: 250,
// 100 and 3 become 243, 93 and 0 with StepDarker.
void TfrmHex::Step(int (*rule)(int))
{
    for (wxScrollBar* bar : {scrRed, scrGreen, scrBlue}) SetBar(bar, rule(bar->GetThumbPosition()));
}

void TfrmHex::btnDarkerClick() { Step(StepDarker); }
void TfrmHex::btnLighterClick() { Step(StepLighter); }
void TfrmHex::btnLittleDarkerClick() { Step(StepLittleDarker); }
void TfrmHex::btnLittleLighterClick() { Step(StepLittleLighter); }

void TfrmHex::btnInsertClick()
{
    // Calling an empty std::function would throw, hence the test. The edit's text is passed on,
    // which differs from the bars when a typed code was not confirmed with Enter.
    if (insert_) insert_(Utf8(txtColor->GetValue()));
    Finish(wxID_OK);
}

void TfrmHex::btnCopyClick()
{
    txtColor->SetFocus();
    txtColor->SelectAll();
    // Open can fail, for instance while another program holds the clipboard; the copy is then
    // skipped and the dialog still closes.
    if (wxTheClipboard->Open()) {
        // The clipboard takes ownership of the data object, so it must not be deleted here. Flush
        // keeps the text available after the program ends.
        wxTheClipboard->SetData(new wxTextDataObject(txtColor->GetValue()));
        wxTheClipboard->Flush();
        wxTheClipboard->Close();
    }
    Finish(wxID_OK);
}

void TfrmHex::Finish(int rc)
{
    // EndModal may be called only while the modal loop runs.
    if (IsModal()) EndModal(rc);
}

// The colour saved is that of the bars, not of text typed into the edit and left unconfirmed.
void TfrmHex::FormCloseQuery()
{
    using namespace QuilletSettings;
    TSettingsStore s;
    const wxPoint pos = GetPosition();
    s.Write(kHexWinLeft, pos.x);
    s.Write(kHexWinTop, pos.y);
    s.Write(kHexWinRed, scrRed->GetThumbPosition());
    s.Write(kHexWinGreen, scrGreen->GetThumbPosition());
    s.Write(kHexWinBlue, scrBlue->GetThumbPosition());
}
