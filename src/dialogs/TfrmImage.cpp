/*
 * Builds the dialog that collects the fields of an img tag, with a browse button and a stretched
 * preview. Browsing writes the prefixed file name into the image field and hands the full path to
 * ShowPicture, which fills or clears the preview, width and height together. On the way out,
 * Result() takes one snapshot through Fields(), and either a warning or the finished markup comes
 * back. The size fields stay open to editing, and it is their text, not the loaded picture, that
 * reaches the markup.
 */
#include "dialogs/TfrmImage.h"

#include "app/PictureFile.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcbuffer.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/FileFilter.h"
#include "app/SettingsStore.h"
#include "app/WxText.h"
#include "platform/Paths.h"

namespace {

// The setting that holds the prefix put before a browsed image's name.

template <std::size_t N>
wxComboBox* MakeList(wxWindow* parent, const TControlText& text, const std::array<const char*, N>& items)
{
    // Item 0 is selected after the box is made, so the box opens on it and `items` must not be
    // empty. The list is not read-only: the user may type a value of their own, which is why
    // Fields() reads the text and not the selection.
    wxArrayString choices;
    for (const char* item : items) choices.Add(Wx(item));
    auto* list = new wxComboBox(parent, wxID_ANY, Wx(text.initial ? text.initial : ""), wxDefaultPosition,
                                wxSize(110, -1), choices, wxCB_DROPDOWN);
    list->SetName(text.name);
    list->SetSelection(0);
    if (text.hint) list->SetToolTip(Wx(text.hint));
    return list;
}

wxCheckBox* MakeCheck(wxWindow* parent, const TControlText& text)
{
    auto* check = new wxCheckBox(parent, wxID_ANY, Wx(text.label));
    check->SetName(text.name);
    if (text.hint) check->SetToolTip(Wx(text.hint));
    return check;
}

} // namespace

TImagePreview::TImagePreview(wxWindow* parent, const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_SUNKEN)
{
    SetMinSize(size);
    // Required by wxAutoBufferedPaintDC, and leaves clearing the background to the paint handler.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        wxSize area = GetClientSize();
        // Returning after Clear() leaves an empty panel. The size test matters too, because
        // wxImage::Scale needs a width and height above zero.
        if (!picture_.IsOk() || area.x <= 0 || area.y <= 0) return;
        // Width and height are scaled separately, so the proportions are not kept: a 400 by 100
        // picture fills a square panel as a square. Each paint scales from the untouched
        // `picture_`, so repeated resizing does not add up losses.
        dc.DrawBitmap(wxBitmap(picture_.Scale(area.x, area.y, wxIMAGE_QUALITY_NORMAL)), 0, 0);
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // A new size changes the scale of the whole picture, so repainting just the uncovered
        // strip would leave parts of two scales side by side.
        Refresh();
        e.Skip();
    });
}

void TImagePreview::SetPicture(const wxImage& image)
{
    picture_ = image;
    Refresh();
}

void TImagePreview::ClearPicture()
{
    picture_ = wxImage();
    Refresh();
}

TfrmImage::TfrmImage(wxWindow* parent, bool lowerCase) : TElementDialog(parent, kImageCaption), lowerCase_(lowerCase)
{
    SetName("TfrmImage");

    // Tab visits the controls in the order they are created; the sizers further down decide only
    // where they stand. Moving a line here changes keyboard navigation.
    txtImage = MakeEdit(this, kImageImage, 230);
    btnImage = new wxButton(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(28, -1), wxBU_EXACTFIT);
    btnImage->SetName(kImageBrowse.name);
    btnImage->SetToolTip(Wx(kImageBrowse.hint));
    wxBitmapBundle art = wxArtProvider::GetBitmapBundle(wxART_FILE_OPEN, wxART_BUTTON, wxSize(16, 16));
    // The icon is looked for twice, in the platform's art and then in the resource folder; the
    // text label is the last resort that keeps the button from being blank.
    if (!art.IsOk()) art = wxBitmapBundle::FromSVGFile(Wx(ResourceFolder()) + "icons/open.svg", wxSize(16, 16));
    if (art.IsOk())
        btnImage->SetBitmap(art);
    else
        btnImage->SetLabel("...");

    chkLink = MakeCheck(this, kImageLinkCheck);
    txtLink = MakeEdit(this, kImageLink, 230);
    cmbBorder = MakeList(this, kImageBorder, kImageBorderItems);
    txtWidth = MakeEdit(this, kImageWidth, 70);
    txtHeight = MakeEdit(this, kImageHeight, 70);
    cmbAlign = MakeList(this, kImageAlign, kImageAlignItems);
    txtAlt = MakeEdit(this, kImageAlt, 230);
    chkISMAP = MakeCheck(this, kImageIsMap);
    chkUSEMAP = MakeCheck(this, kImageUseMapCheck);
    txtUSEMAP = MakeEdit(this, kImageUseMap, 120);

    auto* fields = new wxFlexGridSizer(2, 6, 6);
    fields->AddGrowableCol(1);
    auto* imageRow = new wxBoxSizer(wxHORIZONTAL);
    imageRow->Add(txtImage, 1, wxALIGN_CENTER_VERTICAL);
    imageRow->Add(btnImage, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    fields->Add(MakeLabel(this, kImageImage), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(imageRow, 1, wxEXPAND);
    fields->Add(chkLink, 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(txtLink, 1, wxEXPAND);
    fields->Add(MakeLabel(this, kImageBorder), 0, wxALIGN_CENTER_VERTICAL);
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    sizeRow->Add(cmbBorder, 0, wxALIGN_CENTER_VERTICAL);
    sizeRow->Add(MakeLabel(this, kImageWidth), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    sizeRow->Add(txtWidth, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    sizeRow->Add(MakeLabel(this, kImageHeight), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    sizeRow->Add(txtHeight, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    fields->Add(sizeRow, 1, wxEXPAND);
    fields->Add(MakeLabel(this, kImageAlign), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(cmbAlign, 0);
    fields->Add(MakeLabel(this, kImageAlt), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(txtAlt, 1, wxEXPAND);
    fields->Add(chkISMAP, 0, wxALIGN_CENTER_VERTICAL);
    auto* mapRow = new wxBoxSizer(wxHORIZONTAL);
    mapRow->Add(chkUSEMAP, 0, wxALIGN_CENTER_VERTICAL);
    mapRow->Add(txtUSEMAP, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    fields->Add(mapRow, 1, wxEXPAND);

    auto* previewBox = new wxStaticBoxSizer(wxVERTICAL, this, Wx(kImagePreview.label));
    // The preview is a child of the static box, not of the dialog, as wxWidgets advises for
    // windows laid out inside a wxStaticBoxSizer.
    imPreview = new TImagePreview(previewBox->GetStaticBox(), wxSize(120, 120));
    imPreview->SetName(kImagePreview.name);
    previewBox->Add(imPreview, 1, wxEXPAND | wxALL, 4);

    auto* content = new wxBoxSizer(wxHORIZONTAL);
    content->Add(fields, 1, wxEXPAND);
    content->Add(previewBox, 0, wxEXPAND | wxLEFT, 10);
    FinishLayout(content, "btnOK", "btnCancel");

    btnImage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { btnImageClick(); });
    // Typing in the link field means the image is to be linked; passing
    // through it (Tab, the arrow keys) does not. Only the user's edits send
    // this event: the program fills fields with ChangeValue.
    txtLink->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        chkLink->SetValue(true);
        e.Skip();
    });
    txtImage->SetFocus();
    CentreOnParent();
}

TImageFields TfrmImage::Fields() const
{
    TImageFields f;
    f.image = Utf8(txtImage->GetValue());
    f.linked = chkLink->GetValue();
    f.link = Utf8(txtLink->GetValue());
    f.border = Utf8(cmbBorder->GetValue());
    f.width = Utf8(txtWidth->GetValue());
    f.height = Utf8(txtHeight->GetValue());
    f.align = Utf8(cmbAlign->GetValue());
    f.alt = Utf8(txtAlt->GetValue());
    f.isMap = chkISMAP->GetValue();
    f.useMap = chkUSEMAP->GetValue();
    f.mapName = Utf8(txtUSEMAP->GetValue());
    return f;
}

TDialogResult TfrmImage::Result() const
{
    // The check and the markup use the same copy of the fields. A warning comes back with an empty
    // edit, an edit with an empty warning, so a caller has to look at the warning first.
    TImageFields f = Fields();
    std::string warning = ImageWarning(f);
    if (!warning.empty()) return {warning, {}};
    return {{}, ImageMarkup(f, lowerCase_)};
}

void TfrmImage::btnImageClick()
{
    wxFileDialog dlg(this, kImageBrowseTitle, wxString(), kImageBrowseFileName, Wx(DialogWildcard(kImageBrowseFilter)),
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dlg.ShowModal() != wxID_OK) return;
    std::string path = ChosenFilePath(dlg);
    std::string prefix;
    {
        // The inner block closes the settings store as soon as the prefix is read.
        TSettingsStore s;
        prefix = s.ReadString(QuilletSettings::kUserImagePrefix);
    }
    // SetValue sends a text event where ChangeValue would not, but the handler that ticks the link
    // box listens to `txtLink`, so that box keeps its state.
    txtImage->SetValue(Wx(ImageFieldFromBrowse(prefix, path)));
    // The picture is loaded from the chosen path, not from the field, whose text carries the
    // prefix and need not name a file on this machine.
    if (wxFileExists(Wx(path))) ShowPicture(path);
}

bool TfrmImage::ShowPicture(const std::string& path)
{
    // A file that is no picture is not an error worth a message here.
    wxImage picture;
    // Success is judged by the image itself, through IsOk(), and not by anything the loader
    // returns.
    LoadPictureFile(path, picture);
    if (!picture.IsOk()) {
        // Nothing from an earlier picture may stay behind.
        imPreview->ClearPicture();
        txtWidth->ChangeValue(wxString());
        txtHeight->ChangeValue(wxString());
        return false;
    }
    imPreview->SetPicture(picture);
    // These are the pixels of the file, not of the scaled preview: a 640 by 480 picture gives
    // "640" and "480". Sizes typed earlier are overwritten.
    txtWidth->ChangeValue(wxString::Format("%d", picture.GetWidth()));
    txtHeight->ChangeValue(wxString::Format("%d", picture.GetHeight()));
    return true;
}
