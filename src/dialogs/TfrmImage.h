#pragma once
#include <string>

#include <wx/image.h>
#include <wx/panel.h>

#include "dialogs/core/ImageMarkup.h"
#include "dialogs/TElementDialog.h"

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxTextCtrl;

// A picture stretched to fill the panel; empty shows nothing.
class TImagePreview : public wxPanel {
public:
    TImagePreview(wxWindow* parent, const wxSize& size);
    void SetPicture(const wxImage& image);
    void ClearPicture();
    bool HasPicture() const { return picture_.IsOk(); }

private:
    wxImage picture_;
};

// The image dialog: an img tag with its size, alignment, border, alternate
// text and image-map attribute, optionally wrapped in a link.
class TfrmImage : public TElementDialog {
public:
    TfrmImage(wxWindow* parent, bool lowerCase);

    TImageFields Fields() const;
    TDialogResult Result() const override;

    // The OK button.
    bool btnOKClick() { return ConfirmOK(); }
    // The browse button: asks for a file, puts the image prefix and its
    // name into the image field and shows the picture with its size.
    void btnImageClick();
    // Shows the picture in `path` and fills the width and height from it;
    // a file that cannot be decoded leaves both empty and shows nothing.
    // Returns whether the picture was decoded.
    bool ShowPicture(const std::string& path);

    wxTextCtrl* txtImage = nullptr;
    wxButton* btnImage = nullptr;
    wxCheckBox* chkLink = nullptr;
    wxTextCtrl* txtLink = nullptr;
    wxComboBox* cmbBorder = nullptr;
    wxTextCtrl* txtWidth = nullptr;
    wxTextCtrl* txtHeight = nullptr;
    wxComboBox* cmbAlign = nullptr;
    wxTextCtrl* txtAlt = nullptr;
    wxCheckBox* chkISMAP = nullptr;
    wxCheckBox* chkUSEMAP = nullptr;
    wxTextCtrl* txtUSEMAP = nullptr;
    TImagePreview* imPreview = nullptr;

private:
    bool lowerCase_;
};
