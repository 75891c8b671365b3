/*
 * Lets the user choose the colours, template, background image and document type declaration for a
 * new document, and keeps the answers in the settings store for the caller to read. Colours are
 * held in hex_, one string per part, and a change travels through the three scroll bars:
 * SetBarsFromColor puts a colour on them, then ApplyBarsToPart reads them back into hex_ and the
 * sample text. Calling the second without the first gives a part whatever the bars last showed.
 * FormCreate fills the finished controls from the store; nothing goes back until OK runs
 * TransferDataFromWindow, while any other ending makes ShowModal store a blank template.
 */
#include "generate/TfrmNew.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SettingsStore.h"
#include "app/WxText.h"
#include "dialogs/KeyedScrollBar.h"
#include "dialogs/TColorGrid.h"
#include "editing/core/Palette.h"
#include "generate/core/Templates.h"

namespace {

// Indexed by part number, as are kPartKeys, hex_ and the entries of cmbPart: background, text,
// link, visited link, active link. A change of order in one must be made in the others, or a
// colour ends up under another part's name or key.
const char* const kPartNames[] = {"Background Color", "Text Color", "Anchor Text Color", "Visted Anchor Text Color",
                                  "Active Anchor Text Color"};
const TSettingKey* const kPartKeys[] = {&QuilletSettings::kDocumentBgColor, &QuilletSettings::kDocumentTextColor,
                                        &QuilletSettings::kDocumentLinkColor, &QuilletSettings::kDocumentVLinkColor,
                                        &QuilletSettings::kDocumentALinkColor};

// The casts keep only the low eight bits, so each component has to be within 0..255; 256 would
// turn into 0.
wxColour ColourOfHex(const std::string& hex)
{
    int r, g, b;
    ComponentsOfHex(hex, r, g, b);
    return wxColour(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b));
}

wxScrollBar* Bar(wxWindow* parent, const char* name, const char* hint)
{
    auto* bar = new wxScrollBar(parent, wxID_ANY, wxDefaultPosition, wxSize(150, -1), wxSB_HORIZONTAL);
    // The arguments are position, thumb size, range and page size. The highest position is range
    // less thumb size, 256 - 1 = 255, so the bar covers exactly one colour component; a page step
    // moves it by 15.
    bar->SetScrollbar(0, 1, 256, 15);
    bar->SetName(name);
    bar->SetToolTip(hint);
    UseScrollBarWithKeys(*bar);
    return bar;
}

} // namespace

TfrmNew::TfrmNew(wxWindow* parent) : TDialogBase(parent, kNewCaption, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    SetName("TfrmNew");
    // One starting value per part, in part order; FormCreate replaces them with the stored
    // colours.
    hex_ = {kDefaultBackgroundHex, kDefaultTextHex, kDefaultLinkHex, kDefaultVLinkHex, kDefaultALinkHex};

    // The colour scheme.
    auto* scheme = new wxStaticBoxSizer(wxVERTICAL, this, "Color Scheme");
    wxWindow* sb = scheme->GetStaticBox();
    sb->SetName("grpScheme");
    cmbPart = new wxChoice(sb, wxID_ANY);
    for (const char* n : kPartNames) cmbPart->Append(n);
    cmbPart->SetName("cmbPart");
    cmbPart->SetToolTip("Choose item to configure from list, or click on it below");
    scheme->Add(cmbPart, 0, wxEXPAND | wxALL, 4);
    ColorBar = new TColorGrid(sb, wxID_ANY, 16, 1, wxSize(14, 14));
    ColorBar->SetName("ColorBar");
    ColorBar->SetToolTip("Click on a color to change the selections appearance");
    ColorBar->SetKeyboardUse(true);
    // The event's int is the number of the cell clicked, which ColorBarClick uses as a palette
    // index.
    ColorBar->Bind(EVT_COLORGRID_CLICK, [this](wxCommandEvent& e) { ColorBarClick(e.GetInt()); });
    scheme->Add(new wxStaticText(sb, wxID_ANY, "&Palette:"), 0, wxLEFT | wxRIGHT | wxTOP, 4);
    scheme->Add(ColorBar, 0, wxALL, 4);
    auto* bars = new wxFlexGridSizer(3, 4, 6);
    // The middle column, which holds the bars, takes the extra width when the dialog is made
    // wider.
    bars->AddGrowableCol(1, 1);
    scrRed = Bar(sb, "scrRed", "Red Value (0..255)");
    // The fixed width and wxST_NO_AUTORESIZE keep the label's size when its text goes from one
    // digit to three, so the row does not shift while a bar is dragged.
    lblRed =
        new wxStaticText(sb, wxID_ANY, "000", wxDefaultPosition, wxSize(30, -1), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    scrGreen = Bar(sb, "scrGreen", "Green Value (0..255)");
    lblGreen =
        new wxStaticText(sb, wxID_ANY, "000", wxDefaultPosition, wxSize(30, -1), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    scrBlue = Bar(sb, "scrBlue", "Blue Value (0..255)");
    lblBlue =
        new wxStaticText(sb, wxID_ANY, "000", wxDefaultPosition, wxSize(30, -1), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    lblRed->SetName("lblRed");
    lblGreen->SetName("lblGreen");
    lblBlue->SetName("lblBlue");
    const char* const barCaptions[] = {"&Red", "&Green", "Bl&ue"};
    int row = 0;
    for (auto [bar, label] : {std::pair{scrRed, lblRed}, {scrGreen, lblGreen}, {scrBlue, lblBlue}}) {
        bars->Add(new wxStaticText(sb, wxID_ANY, barCaptions[row++]), 0, wxALIGN_CENTER_VERTICAL);
        bars->Add(bar, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        bars->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        // The init capture copies the pointer: a structured binding cannot be captured by plain
        // name before C++20, and a reference to it would dangle once the loop is over.
        bar->Bind(wxEVT_SCROLL_CHANGED, [this, bar = bar](wxScrollEvent&) { ScrollBarChanged(bar); });
        // Thumb tracking recolours the sample during a drag, not just at its end. One movement can
        // raise several of these events; since ScrollBarChanged only reads the current position, a
        // repeat gives the same result.
        bar->Bind(wxEVT_SCROLL_THUMBTRACK, [this, bar = bar](wxScrollEvent&) { ScrollBarChanged(bar); });
        bar->Bind(wxEVT_SCROLL_LINEUP, [this, bar = bar](wxScrollEvent&) { ScrollBarChanged(bar); });
        bar->Bind(wxEVT_SCROLL_LINEDOWN, [this, bar = bar](wxScrollEvent&) { ScrollBarChanged(bar); });
        bar->Bind(wxEVT_SCROLL_PAGEUP, [this, bar = bar](wxScrollEvent&) { ScrollBarChanged(bar); });
        bar->Bind(wxEVT_SCROLL_PAGEDOWN, [this, bar = bar](wxScrollEvent&) { ScrollBarChanged(bar); });
    }
    scheme->Add(bars, 0, wxEXPAND | wxALL, 4);
    bgcolor = new wxPanel(sb, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);
    bgcolor->SetName("bgcolor");
    text = new wxStaticText(bgcolor, wxID_ANY, "This is regular text");
    link = new wxStaticText(bgcolor, wxID_ANY, "This is anchor text");
    vlink = new wxStaticText(bgcolor, wxID_ANY, "This is visited anchor text");
    alink = new wxStaticText(bgcolor, wxID_ANY, "This is active anchor text");
    const char* const sampleNames[] = {"text", "link", "vlink", "alink"};
    const char* const sampleHints[] = {"Color of normal text", "Color of text that are links",
                                       "Color of links that have already been visited",
                                       "Color of links when they are clicked with the mouse"};
    auto* samples = new wxBoxSizer(wxVERTICAL);
    // The loop walks the samples in part order from kText on. The name and hint tables have no
    // background entry, hence part - 1: the text sample, part 1, takes entry 0, and the active
    // link, part 4, takes entry 3.
    int part = kText;
    for (wxStaticText* t : {text, link, vlink, alink}) {
        t->SetName(sampleNames[part - 1]);
        t->SetToolTip(sampleHints[part - 1]);
        // Captured by value, because part goes on counting after the handler is bound.
        t->Bind(wxEVT_LEFT_DOWN, [this, part](wxMouseEvent&) { SampleClick(part); });
        samples->Add(t, 0, wxALL, 3);
        ++part;
    }
    // Reached only by clicks beside the sample texts: mouse events do not travel up from a child
    // window to its parent, so each text needs its own handler above.
    bgcolor->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { SampleClick(kBackground); });
    bgcolor->SetSizer(samples);
    scheme->Add(bgcolor, 1, wxEXPAND | wxALL, 4);
    btnRestore = new wxButton(sb, wxID_ANY, "Restore to Default Colors");
    btnRestore->SetName("btnRestore");
    btnRestore->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { btnRestoreClick(); });
    scheme->Add(btnRestore, 0, wxALL, 4);

    // The template.
    auto* docframe = new wxStaticBoxSizer(wxVERTICAL, this, "Document Template");
    wxWindow* db = docframe->GetStaticBox();
    db->SetName("docframe");
    // wxRB_GROUP opens the group, and the three radio buttons created next join it, so choosing
    // one clears the others. A new button belonging to this group must be created after this one,
    // without the flag.
    optBlank = new wxRadioButton(db, wxID_ANY, "&Blank Document", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    optBlank->SetName("optBlank");
    optBlank->SetToolTip("Start document with no text");
    optNormal = new wxRadioButton(db, wxID_ANY, "&Normal");
    optNormal->SetName("optNormal");
    optNormal->SetToolTip("Starts with DTD, simple heading, and body");
    optFrames = new wxRadioButton(db, wxID_ANY, "&Frames");
    optFrames->SetName("optFrames");
    optFrames->SetToolTip("Starts with DTD, simple heading, frameset");
    optCustom = new wxRadioButton(db, wxID_ANY, "&Custom:");
    optCustom->SetName("optCustom");
    optCustom->SetToolTip("Starts with HTML file of your choice");
    txtCustom = new wxTextCtrl(db, wxID_ANY);
    txtCustom->SetName("txtCustom");
    txtCustom->SetToolTip("Path to HTML file");
    // Editing the path chooses the custom template; passing through the
    // field with Tab does not.
    txtCustom->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { optCustom->SetValue(true); });
    btnCustom = new wxButton(db, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    btnCustom->SetName("btnCustom");
    btnCustom->SetToolTip("Browse for your custom template file");
    btnCustom->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { btnCustomClick(); });
    for (wxRadioButton* o : {optBlank, optNormal, optFrames}) docframe->Add(o, 0, wxALL, 3);
    auto* custom = new wxBoxSizer(wxHORIZONTAL);
    custom->Add(optCustom, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    custom->Add(txtCustom, 1, wxEXPAND | wxRIGHT, 4);
    custom->Add(btnCustom, 0);
    docframe->Add(custom, 0, wxEXPAND | wxALL, 3);
    docframe->Add(new wxStaticText(db, wxID_ANY, "Background &Image:"), 0, wxLEFT | wxRIGHT | wxTOP, 3);
    txtBgImage = new wxTextCtrl(db, wxID_ANY);
    txtBgImage->SetName("txtBgImage");
    txtBgImage->SetToolTip("Image to include as background in body tag");
    docframe->Add(txtBgImage, 0, wxEXPAND | wxALL, 3);
    docframe->Add(new wxStaticText(db, wxID_ANY, "&Document Type Declaration"), 0, wxLEFT | wxRIGHT | wxTOP, 3);
    txtDocType = new wxTextCtrl(db, wxID_ANY, wxString(), wxDefaultPosition, wxSize(320, -1));
    txtDocType->SetName("txtDocType");
    docframe->Add(txtDocType, 0, wxEXPAND | wxALL, 3);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(scheme, 1, wxEXPAND | wxRIGHT, 6);
    columns->Add(docframe, 1, wxEXPAND);
    FinishLayout(columns, "btnOk", "btnCancel");
    btnOk = OkButton();
    btnCancel = CancelButton();

    // Must come after all the controls are made, since it writes into them.
    FormCreate();
    CentreOnScreen();
}

void TfrmNew::FormCreate()
{
    using namespace QuilletSettings;
    // The loop at the end of this method leaves the bars on the background colour to agree with
    // this selection.
    cmbPart->SetSelection(kBackground);
    TSettingsStore s;
    txtBgImage->ChangeValue(Wx(s.ReadString(kDocumentBgImage)));
    for (int p = 0; p < kPartCount; ++p) hex_[static_cast<std::size_t>(p)] = s.ReadString(*kPartKeys[p]);
    // The dialog offers the default declaration, also for one stored empty.
    const std::string dtd = s.ReadString(kDocumentDtd, kDefaultDtd);
    txtDocType->ChangeValue(Wx(dtd.empty() ? kDefaultDtd : dtd));
    // ChangeValue, unlike SetValue, sends no wxEVT_TEXT, so filling in the stored path does not
    // trigger the handler that chooses the custom template.
    txtCustom->ChangeValue(Wx(s.ReadString(kDocumentCustomFile, kDefaultCustomTemplate)));
    // The choices are numbered as in SelectedChoice: 1 blank, 2 normal, 3 frames, 4 custom.
    // Whatever is not 1, 3 or 4 selects Normal.
    switch (TemplateChoiceOf(s.ReadInteger(kUserLastTemplate))) {
    case 1: optBlank->SetValue(true); break;
    case 3: optFrames->SetValue(true); break;
    case 4: optCustom->SetValue(true); break;
    default: optNormal->SetValue(true); break;
    }
    // Each part passes through the same three bars, so the last one handled is the one they go on
    // showing. The background therefore comes last.
    for (int p : {kActive, kVisited, kLink, kText, kBackground}) {
        SetBarsFromColor(hex_[static_cast<std::size_t>(p)]);
        ApplyBarsToPart(p);
    }
}

// Answers with the colour the sample on screen has, not with the string in hex_. Any number other
// than the first four parts gives the active link's colour.
wxColour TfrmNew::PartSampleColour(int part) const
{
    switch (part) {
    case kBackground: return bgcolor->GetBackgroundColour();
    case kText: return text->GetForegroundColour();
    case kLink: return link->GetForegroundColour();
    case kVisited: return vlink->GetForegroundColour();
    default: return alink->GetForegroundColour();
    }
}

// Moving the thumbs from code raises no scroll event, so the labels are set here by hand, and
// neither hex_ nor the samples change until ApplyBarsToPart is called.
void TfrmNew::SetBarsFromColor(const std::string& hex)
{
    int r, g, b;
    ComponentsOfHex(hex, r, g, b);
    scrRed->SetThumbPosition(r);
    scrGreen->SetThumbPosition(g);
    scrBlue->SetThumbPosition(b);
    lblRed->SetLabel(wxString::Format("%d", r));
    lblGreen->SetLabel(wxString::Format("%d", g));
    lblBlue->SetLabel(wxString::Format("%d", b));
}

void TfrmNew::ApplyBarsToPart(int part)
{
    // A list with nothing selected reports wxNOT_FOUND, which is -1; it must be turned away before
    // it is used as an index into hex_.
    if (part < 0 || part >= kPartCount) return;
    const std::string hex =
        HexOfComponents(scrRed->GetThumbPosition(), scrGreen->GetThumbPosition(), scrBlue->GetThumbPosition());
    hex_[static_cast<std::size_t>(part)] = hex;
    const wxColour c = ColourOfHex(hex);
    switch (part) {
    case kBackground:
        bgcolor->SetBackgroundColour(c);
        // The texts are windows with a background of their own, so colouring the panel alone would
        // leave them as boxes in the old colour.
        for (wxStaticText* t : {text, link, vlink, alink}) t->SetBackgroundColour(c);
        bgcolor->Refresh();
        break;
    case kText:
        text->SetForegroundColour(c);
        text->Refresh();
        break;
    case kLink:
        link->SetForegroundColour(c);
        link->Refresh();
        break;
    case kVisited:
        vlink->SetForegroundColour(c);
        vlink->Refresh();
        break;
    default:
        alink->SetForegroundColour(c);
        alink->Refresh();
        break;
    }
}

// Only the moved bar's label needs new text, but the colour is made from all three bars. With the
// bars at 10, 20 and 30, moving red to 200 stores 200, 20, 30 for the part selected in cmbPart.
void TfrmNew::ScrollBarChanged(wxScrollBar* bar)
{
    wxStaticText* label = bar == scrRed ? lblRed : bar == scrGreen ? lblGreen : lblBlue;
    label->SetLabel(wxString::Format("%d", bar->GetThumbPosition()));
    ApplyBarsToPart(cmbPart->GetSelection());
}

// The palette colour takes the way through the bars as well, so that bars, labels, sample and hex_
// agree afterwards.
void TfrmNew::ColorBarClick(int index)
{
    const TRgb c = PaletteColor(index);
    SetBarsFromColor(HexOfComponents(c.r, c.g, c.b));
    ApplyBarsToPart(cmbPart->GetSelection());
}

// The bars must take on this part's colour before ApplyBarsToPart reads them; the other way round,
// a mere click would paint the part in the colour of the one shown before.
void TfrmNew::SampleClick(int part)
{
    cmbPart->SetSelection(part);
    SetBarsFromColor(hex_[static_cast<std::size_t>(part)]);
    ApplyBarsToPart(part);
}

void TfrmNew::btnRestoreClick()
{
    const char* const defaultHex[] = {kDefaultBackgroundHex, kDefaultTextHex, kDefaultLinkHex, kDefaultVLinkHex,
                                      kDefaultALinkHex};
    // Counts down so that the background, part 0, is handled last and the bars match the selection
    // made below. The store is not touched: Cancel after a restore keeps the saved colours.
    for (int p = kPartCount - 1; p >= 0; --p) {
        SetBarsFromColor(defaultHex[p]);
        ApplyBarsToPart(p);
        hex_[static_cast<std::size_t>(p)] = defaultHex[p]; // in the defaults' own small letters
    }
    cmbPart->SetSelection(kBackground);
}

void TfrmNew::btnCustomClick()
{
    wxFileDialog dlg(this, "Custom Template File", wxString(), "*.txt;*.html;*.htm;*.shtml;*.map;*.css",
                     "Text|*.html;*.htm;*.shtml;*.txt;*.map|All files|*.*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Cancelling the file dialog leaves both the path and the chosen template as they were.
    if (dlg.ShowModal() != wxID_OK) return;
    const wxString path = dlg.GetPath();
    if (path.empty()) return;
    txtCustom->ChangeValue(path);
    // Needed because ChangeValue sends no text event, so the handler on txtCustom does not choose
    // the custom template here.
    optCustom->SetValue(true);
}

// The numbers have to stay the ones FormCreate switches on. Normal is the fallback and is not
// asked for, so the result is in 1..4 even if no button were set.
int TfrmNew::SelectedChoice() const
{
    if (optBlank->GetValue()) return 1;
    if (optFrames->GetValue()) return 3;
    if (optCustom->GetValue()) return 4;
    return 2;
}

// wxWidgets calls this when OK is pressed, before the dialog closes; returning false would keep it
// open.
bool TfrmNew::TransferDataFromWindow()
{
    using namespace QuilletSettings;
    TSettingsStore s;
    s.Write(kDocumentBgImage, Utf8(txtBgImage->GetValue()));
    for (int p = 0; p < kPartCount; ++p) s.Write(*kPartKeys[p], hex_[static_cast<std::size_t>(p)]);
    s.Write(kDocumentDtd, Utf8(txtDocType->GetValue()));
    s.Write(kDocumentTemplate, TemplateNumberOfChoice(SelectedChoice()));
    s.Write(kDocumentCustomFile, Utf8(txtCustom->GetValue()));
    // The choice is stored twice on purpose: kDocumentTemplate holds the template number the new
    // document is made from, and kUserLastTemplate holds the button to preselect next time.
    // Cancelling resets only the first, so the last choice made with OK is remembered.
    s.Write(kUserLastTemplate, SelectedChoice());
    return true;
}

// Hides the base class method to add the work for a cancelled dialog, so it takes effect only when
// called through a TfrmNew, as NewDocument does, unless the base declares it virtual.
int TfrmNew::ShowModal()
{
    const int rc = wxDialog::ShowModal();
    if (rc != wxID_OK) {
        // Cancel, Escape or the close box: the next document is blank.
        TSettingsStore s;
        // Nothing else is written, so the colours, image, declaration and custom path stay as last
        // stored and appear again when the dialog is next opened.
        s.Write(QuilletSettings::kDocumentTemplate, 0);
    }
    return rc;
}
