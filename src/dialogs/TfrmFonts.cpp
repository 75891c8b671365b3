/*
 * Runs a font dialog whose colour comes from a palette grid or from a mixer of three scroll bars.
 * The hex text in pnlPreview is the value that counts: palette clicks, mixer moves and Apply write
 * it, and Fields() reads it. Construction builds the controls, loads the stored settings into them
 * and then applies the Color tick, an order in which later steps rely on earlier ones. Result()
 * turns the fields into markup and stores the settings when there is markup to insert. Whether the
 * mixer is open is read from the window's width, so showing, hiding and resizing belong together.
 */
#include "dialogs/TfrmFonts.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcbuffer.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SettingsStore.h"
#include "app/WxText.h"
#include "dialogs/LayoutDialogControls.h"
#include "dialogs/TColorGrid.h"

namespace {

constexpr int kPaletteCell = 18;

using layout_dialog::Label;
using layout_dialog::Name;

wxButton* SmallButton(wxWindow* parent, const TControlText& t)
{
    auto* b = new wxButton(parent, wxID_ANY, t.label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    Name(b, t);
    return b;
}

wxScrollBar* MixerBar(wxWindow* parent, const TControlText& t)
{
    // With a thumb one unit long, the highest position is the range less one: values 0 to 255 need
    // a range of 256, which puts the last position at 255.
    auto* s = new wxScrollBar(parent, wxID_ANY, wxDefaultPosition, wxSize(110, -1), wxSB_HORIZONTAL);
    // One position per value 0..255; a page is the large change.
    s->SetScrollbar(kFontScrollMin, 1, kFontScrollMax - kFontScrollMin + 1, kFontScrollLargeChange);
    s->SetName(t.name);
    return s;
}

// Limits the value before narrowing it to int, so 300 becomes 255 and -5 becomes 0.
int Clamped(long v) { return static_cast<int>(std::clamp<long>(v, kFontScrollMin, kFontScrollMax)); }

} // namespace

// ---------------------------------------------------------------------------

TColorSample::TColorSample(wxWindow* parent, const wxString& text, const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_SUNKEN), text_(text), sample_(*wxBLACK)
{
    SetMinSize(size);
    // wxAutoBufferedPaintDC needs this style. It also means that the background is not erased
    // beforehand, so the paint handler has to clear the whole panel itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        dc.SetFont(GetFont());
        dc.SetTextForeground(sample_);
        wxSize extent = dc.GetTextExtent(text_);
        wxSize client = GetClientSize();
        // Half of the spare room goes on either side: text 40 wide in a client area 110 wide
        // starts at 35. Text wider than the panel gets a negative start and is cut at both ends.
        dc.DrawText(text_, (client.x - extent.x) / 2, (client.y - extent.y) / 2);
    });
}

void TColorSample::SetText(const wxString& text)
{
    text_ = text;
    // Refresh() marks the panel for repainting; the text is drawn when the paint event arrives.
    Refresh();
}

void TColorSample::SetSampleColour(const wxColour& colour)
{
    sample_ = colour;
    Refresh();
}

// ---------------------------------------------------------------------------

TfrmFonts::TfrmFonts(wxWindow* parent, bool lowerCaseTags, std::string_view documentText)
    : TDialogBase(parent, kFontCaption), lowerCaseTags_(lowerCaseTags)
{
    SetName("TfrmFonts");
    BuildControls();
    LoadSettings();
    // The samples show on the page's own background.
    if (std::optional<TRgb> page = PageBackground(documentText)) {
        // When the document gives no page colour, both samples keep their default background.
        pnlPreview->SetBackgroundColour(ToWxColour(*page));
        pnlCustomPreview->SetBackgroundColour(ToWxColour(*page));
    }
    // Setting the check box in code sends no event, so the palette or the "No Change" panel is
    // brought in line with the restored tick here.
    ApplyColorCheck();
    CentreOnParent();
}

void TfrmFonts::BuildControls()
{
    auto* left = new wxPanel(this, wxID_ANY);
    auto* ls = new wxBoxSizer(wxVERTICAL);

    auto* fields = new wxFlexGridSizer(2, 6, 8);
    fields->AddGrowableCol(1);
    wxArrayString sizes;
    for (const char* item : kFontSizeItems) sizes.Add(item);
    // The list is not read-only, so a size outside it can be typed; loading and storing the
    // settings allow for that.
    cmbSize = new wxComboBox(left, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, sizes, wxCB_DROPDOWN);
    Name(cmbSize, kFontSize);
    fields->Add(Label(left, kFontSize.label), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(cmbSize, 0, wxALIGN_CENTER_VERTICAL);
    txtFontFace = new wxTextCtrl(left, wxID_ANY);
    Name(txtFontFace, kFontFace);
    fields->Add(Label(left, kFontFace.label), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(txtFontFace, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    ls->Add(fields, 0, wxEXPAND | wxALL, 8);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    chkColor = new wxCheckBox(left, wxID_ANY, kFontColorCheck.label);
    Name(chkColor, kFontColorCheck);
    row->Add(chkColor, 0, wxALIGN_CENTER_VERTICAL);
    row->AddStretchSpacer();
    btnCustom = new wxButton(left, wxID_ANY, kFontCustomOpen, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    Name(btnCustom, kFontCustom);
    row->Add(btnCustom, 0, wxALIGN_CENTER_VERTICAL);
    ls->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    // The palette with its hex text, and "No Change" in their place while
    // Color is not ticked.
    auto* colorArea = new wxBoxSizer(wxVERTICAL);
    FontClr = new TColorGrid(left, wxID_ANY, kPaletteSize, 1, wxSize(kPaletteCell, kPaletteCell));
    Name(FontClr, kFontPalette);
    FontClr->SetKeyboardUse(true);
    colorArea->Add(FontClr, 0, wxBOTTOM, 6);
    pnlPreview = new TColorSample(left, wxString(), wxSize(110, 24));
    Name(pnlPreview, kFontPreview);
    colorArea->Add(pnlPreview, 0);
    // The "No Change" panel gets the size of what it replaces, so ticking Color does not shift the
    // layout. The 6 repeats the gap below the palette: a palette 20 high and a sample 24 high give
    // 20 + 6 + 24 = 50.
    wxSize paletteArea(std::max(FontClr->GetBestSize().x, pnlPreview->GetMinSize().x),
                       FontClr->GetBestSize().y + 6 + pnlPreview->GetMinSize().y);
    pnlNone = new wxPanel(left, wxID_ANY, wxDefaultPosition, paletteArea, wxBORDER_SUNKEN);
    pnlNone->SetName(kFontNone.name);
    pnlNone->SetMinSize(paletteArea);
    auto* ns = new wxBoxSizer(wxVERTICAL);
    ns->AddStretchSpacer();
    ns->Add(new wxStaticText(pnlNone, wxID_ANY, kFontNone.label), 0, wxALIGN_CENTER_HORIZONTAL);
    ns->AddStretchSpacer();
    pnlNone->SetSizer(ns);
    colorArea->Add(pnlNone, 0);
    ls->Add(colorArea, 0, wxALL, 8);

    ls->AddStretchSpacer();
    ls->Add(MakeButtonRow(left), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    left->SetSizer(ls);

    // The custom mixer, out of view until btnCustom opens it.
    auto* right = new wxPanel(this, wxID_ANY);
    // This is the whole right-hand panel, not just the framed group, so hiding it takes the mixer
    // and its margins out of the layout.
    customGroup_ = right;
    auto* group = new wxStaticBoxSizer(wxVERTICAL, right, kFontCustomGroup);
    // The mixer's controls are made children of the static box itself, the parent wxWidgets
    // recommends for the contents of a static box sizer.
    wxWindow* box = group->GetStaticBox();
    pnlCustomPreview = new TColorSample(box, kFontCustomPreview.label, wxSize(170, 30));
    Name(pnlCustomPreview, kFontCustomPreview);
    group->Add(pnlCustomPreview, 0, wxEXPAND | wxALL, 4);
    auto* bars = new wxFlexGridSizer(3, 4, 4);
    bars->AddGrowableCol(1);
    // The bar and value pointers are passed by reference, so a call fills the dialog's own
    // members.
    auto addBar = [&](const TControlText& t, wxScrollBar*& bar, wxStaticText*& value, const char* valueName) {
        bars->Add(Label(box, t.label), 0, wxALIGN_CENTER_VERTICAL);
        bar = MixerBar(box, t);
        bars->Add(bar, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        // The label is created with three digits and does not resize itself, which keeps the
        // column steady when the value changes from, say, 255 to 7.
        value = new wxStaticText(box, wxID_ANY, "255", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
        value->SetName(valueName);
        bars->Add(value, 0, wxALIGN_CENTER_VERTICAL);
    };
    addBar(kFontRed, scrRed, lblRed, "lblRed");
    addBar(kFontGreen, scrGreen, lblGreen, "lblGreen");
    addBar(kFontBlue, scrBlue, lblBlue, "lblBlue");
    group->Add(bars, 0, wxEXPAND | wxALL, 4);
    auto* shade = new wxBoxSizer(wxHORIZONTAL);
    btnDarker = SmallButton(box, kFontDarker);
    btnLighter = SmallButton(box, kFontLighter);
    shade->Add(btnDarker, 1, wxRIGHT, 4);
    shade->Add(btnLighter, 1);
    group->Add(shade, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 4);
    auto* fine = new wxBoxSizer(wxHORIZONTAL);
    btnFineDown = SmallButton(box, kFontFineDown);
    btnFineUp = SmallButton(box, kFontFineUp);
    btnApply = SmallButton(box, kFontApply);
    fine->Add(btnFineDown, 0, wxRIGHT, 4);
    fine->Add(btnFineUp, 0, wxRIGHT, 4);
    fine->Add(btnApply, 1);
    group->Add(fine, 0, wxEXPAND | wxALL, 4);
    auto* rs = new wxBoxSizer(wxVERTICAL);
    rs->Add(group, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
    right->SetSizer(rs);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 0, wxEXPAND);
    top->Add(right, 0, wxEXPAND);
    SetSizer(top);

    // Narrow, only the left part shows; wide, the mixer beside it.
    wxSize frame = GetSize() - GetClientSize();
    // The width constants are for the whole window, so the frame is taken off to get the client
    // width: a window 300 wide with 16 of frame would leave 284.
    int narrowClient = kFontNarrowWidth - frame.x;
    left->SetMinSize(wxSize(std::max(narrowClient, left->GetBestSize().x), -1));
    right->SetMinSize(wxSize(std::max(kFontWideWidth - kFontNarrowWidth, right->GetBestSize().x), -1));
    // The height is measured over both parts, so it already fits the taller one. Opening and
    // closing the mixer can then keep the current height and change the width alone.
    int height = std::max(left->GetBestSize().y, right->GetBestSize().y) + frame.y;
    // The mixer is hidden after it has been measured and before the final layout, so the dialog
    // opens narrow.
    right->Hide();
    SetSize(kFontNarrowWidth, height);
    Layout();

    FontClr->Bind(EVT_COLORGRID_CLICK, [this](wxCommandEvent& e) { FontClrClick(e.GetInt()); });
    chkColor->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { chkColorClick(); });
    btnCustom->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { btnCustomClick(); });
    btnApply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { btnApplyClick(); });
    // The four shade buttons differ in step and sign; they share ShiftMixer().
    btnDarker->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShiftMixer(-kFontDarkerStep); });
    btnLighter->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShiftMixer(kFontDarkerStep); });
    btnFineDown->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShiftMixer(-kFontFineStep); });
    btnFineUp->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShiftMixer(kFontFineStep); });
    // One drag can raise several of these events. ScrollChange() reads the current positions and
    // adds nothing up, so repeated calls give the same result.
    for (wxScrollBar* bar : {scrRed, scrGreen, scrBlue}) {
        for (const wxEventTypeTag<wxScrollEvent>& type :
             {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
              wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
            bar->Bind(type, [this](wxScrollEvent&) { ScrollChange(); });
    }
}

void TfrmFonts::LoadSettings()
{
    TSettingsStore s;
    long size = s.ReadInteger(QuilletSettings::kFontDialogSize);
    // A size typed rather than chosen was stored as no item; it opens on the default.
    if (size < 0 || size >= static_cast<long>(kFontSizeItems.size())) size = kFontDefaultSizeIndex;
    cmbSize->SetSelection(static_cast<int>(size));
    pnlPreview->SetText(Wx(s.ReadString(QuilletSettings::kFontDialogColor)));
    // ChangeValue() sets the text without sending a text event.
    txtFontFace->ChangeValue(Wx(s.ReadString(QuilletSettings::kFontDialogFace)));
    chkColor->SetValue(s.ReadBool(QuilletSettings::kFontDialogColors));
    // Stored numbers are limited first, so a setting outside the scroll range still gives a valid
    // thumb position.
    scrRed->SetThumbPosition(Clamped(s.ReadInteger(QuilletSettings::kFontDialogRed)));
    scrGreen->SetThumbPosition(Clamped(s.ReadInteger(QuilletSettings::kFontDialogGreen)));
    scrBlue->SetThumbPosition(Clamped(s.ReadInteger(QuilletSettings::kFontDialogBlue)));
    // Moving a thumb in code sends no scroll event, so the number labels have to be updated here.
    ShowMixerLabels();
    // The samples take the mixer's colour; the hex text stays the remembered one.
    SetSampleColours(ToWxColour(MixerColour()));
}

void TfrmFonts::StoreSettings() const
{
    TSettingsStore s;
    // FindString() gives wxNOT_FOUND, which is -1, for a typed size that is not in the list.
    // LoadSettings() meets that -1 on the next opening and picks the default size.
    s.Write(QuilletSettings::kFontDialogSize, cmbSize->FindString(cmbSize->GetValue()));
    s.Write(QuilletSettings::kFontDialogColor, Utf8(pnlPreview->Text()));
    s.Write(QuilletSettings::kFontDialogFace, Utf8(txtFontFace->GetValue()));
    s.Write(QuilletSettings::kFontDialogColors, chkColor->GetValue());
    s.Write(QuilletSettings::kFontDialogRed, scrRed->GetThumbPosition());
    s.Write(QuilletSettings::kFontDialogGreen, scrGreen->GetThumbPosition());
    s.Write(QuilletSettings::kFontDialogBlue, scrBlue->GetThumbPosition());
}

TFontFields TfrmFonts::Fields() const
{
    TFontFields f;
    // GetValue() returns the text in the box, whether typed or chosen from the list.
    f.size = Utf8(cmbSize->GetValue());
    f.color = chkColor->GetValue();
    // The hex text is filled in even when Color is not ticked; `f.color` carries the tick
    // separately.
    f.colorHex = Utf8(pnlPreview->Text());
    f.face = Utf8(txtFontFace->GetValue());
    return f;
}

// More than a query: a call that yields markup also writes the settings, so it belongs after OK
// and not in code that merely wants to look at the fields.
std::optional<TMarkupEdit> TfrmFonts::Result(const std::string& selectedText)
{
    std::optional<TMarkupEdit> edit = FontMarkup(Fields(), lowerCaseTags_, selectedText);
    if (edit) StoreSettings();
    return edit;
}

TRgb TfrmFonts::MixerColour() const
{
    // The clamp keeps the cast to unsigned char from wrapping; without it 256 would turn into 0.
    auto v = [](wxScrollBar* s) { return static_cast<unsigned char>(Clamped(s->GetThumbPosition())); };
    return {v(scrRed), v(scrGreen), v(scrBlue)};
}

// Moves the thumbs and nothing else. Labels, hex text and samples follow once ScrollChange() runs,
// as ShiftMixer() does right after this.
void TfrmFonts::SetMixer(TRgb rgb)
{
    scrRed->SetThumbPosition(rgb.r);
    scrGreen->SetThumbPosition(rgb.g);
    scrBlue->SetThumbPosition(rgb.b);
}

void TfrmFonts::ShowMixerLabels()
{
    lblRed->SetLabel(wxString::Format("%d", scrRed->GetThumbPosition()));
    lblGreen->SetLabel(wxString::Format("%d", scrGreen->GetThumbPosition()));
    lblBlue->SetLabel(wxString::Format("%d", scrBlue->GetThumbPosition()));
}

void TfrmFonts::SetSampleColours(const wxColour& colour)
{
    pnlPreview->SetSampleColour(colour);
    pnlCustomPreview->SetSampleColour(colour);
}

// There is no separate flag. The wide width must stay above kFontNarrowMaxWidth and the narrow
// width must not exceed it, or opening and closing would be mistaken for each other.
bool TfrmFonts::CustomPanelOpen() const { return GetSize().x > kFontNarrowMaxWidth; }

void TfrmFonts::FontClrClick(int index)
{
    // Starts from the text now shown, so it remains if PaletteHex() writes nothing for the index.
    std::string hex = Utf8(pnlPreview->Text());
    PaletteHex(index, hex);
    pnlPreview->SetText(Wx(hex));
    // The scroll bars stay where they are, so the next mixer step starts from their positions and
    // not from the palette colour just picked.
    SetSampleColours(ToWxColour(PaletteColor(index)));
}

void TfrmFonts::ScrollChange()
{
    ShowMixerLabels();
    // While the mixer is closed its colour must not replace the hex text, which may come from the
    // palette or the settings.
    if (!CustomPanelOpen()) return;
    pnlPreview->SetText(Wx(RgbHex(MixerColour())));
    SetSampleColours(ToWxColour(MixerColour()));
}

void TfrmFonts::ShiftMixer(int delta)
{
    // The new positions raise no scroll event, hence the direct call to ScrollChange() afterwards.
    SetMixer(ShiftRgb(MixerColour(), delta));
    ScrollChange();
}

void TfrmFonts::btnCustomClick()
{
    if (!CustomPanelOpen()) {
        wxPoint at = GetPosition();
        customGroup_->Show();
        // The window moves left as it widens, and CloseCustomPanel() adds the same shift back. The
        // flag makes -1 a real coordinate: a window at 20 moved by a shift of 21 would land on -1,
        // which would otherwise mean "leave as it is".
        SetSize(at.x - kFontWideShift, at.y, kFontWideWidth, GetSize().y, wxSIZE_ALLOW_MINUS_ONE);
        btnCustom->SetLabel(kFontCustomClose);
        Layout();
    } else {
        CloseCustomPanel();
    }
}

void TfrmFonts::CloseCustomPanel()
{
    // Without this check, closing an already narrow dialog would push it to the right by the
    // shift. ApplyColorCheck() does call this with the mixer closed, for instance during
    // construction with Color not ticked.
    if (!CustomPanelOpen()) return;
    // A mixer control with the focus would keep it while hidden (Windows
    // leaves it there) and go on taking the keys unseen; the focus moves
    // first to the button that opens the mixer again.
    wxWindow* focus = FindFocus();
    // The button is hidden when Color has just been unticked, and a hidden control is no place for
    // the focus, so the check box takes it then.
    if (focus && customGroup_->IsDescendant(focus))
        (btnCustom->IsShown() ? static_cast<wxWindow*>(btnCustom) : chkColor)->SetFocus();
    wxPoint at = GetPosition();
    customGroup_->Hide();
    SetSize(at.x + kFontWideShift, at.y, kFontNarrowWidth, GetSize().y, wxSIZE_ALLOW_MINUS_ONE);
    btnCustom->SetLabel(kFontCustomOpen);
    Layout();
}

void TfrmFonts::btnApplyClick()
{
    // Opening the mixer does not change the hex text, so Apply copies the colour even if no bar
    // was moved.
    pnlPreview->SetText(Wx(RgbHex(MixerColour())));
    SetSampleColours(ToWxColour(MixerColour()));
    CloseCustomPanel();
}

void TfrmFonts::chkColorClick() { ApplyColorCheck(); }

void TfrmFonts::ApplyColorCheck()
{
    // The palette with its sample and the "No Change" panel take turns in the same place, so
    // exactly one of the two is shown.
    bool on = chkColor->GetValue();
    FontClr->Show(on);
    pnlPreview->Show(on);
    pnlNone->Show(!on);
    btnCustom->Show(on);
    // Has to come after the button is hidden, because CloseCustomPanel() looks at the button's
    // visibility to decide where the focus goes.
    if (!on) CloseCustomPanel();
    // Showing or hiding a control does not rearrange its neighbours; the left panel is laid out
    // again so that hidden items give up their room.
    FontClr->GetParent()->Layout();
}
