#pragma once
#include <string>

#include "app/TDialogBase.h"
#include "tools/FindInFiles.h"

class wxCheckBox;
class wxTextCtrl;

// The Find in Files dialog: the text, the folder (with a Browse button), the
// mask of the file names, and match case, whole word, regular expression.
class TfrmFindInFiles : public TDialogBase {
public:
    TfrmFindInFiles(wxWindow* parent, const std::string& folder, const std::string& mask);

    TFindOptions Options() const;
    std::string Folder() const;
    std::string Mask() const;

    wxTextCtrl* txtFind = nullptr;
    wxTextCtrl* txtFolder = nullptr;
    wxTextCtrl* txtMask = nullptr;
    wxCheckBox* chkMatchCase = nullptr;
    wxCheckBox* chkWholeWord = nullptr;
    wxCheckBox* chkRegex = nullptr;

protected:
    std::string Warning() const override;

private:
    void BrowseClick();
};
