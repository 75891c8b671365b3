#pragma once
#include <wx/dialog.h>

// The about box: product name, version and the maker's contact details.
class TfrmAbout : public wxDialog {
public:
    explicit TfrmAbout(wxWindow* parent);
};
