#pragma once
#include <string>

#include "app/TDialogBase.h"
#include "tools/FindInFiles.h"

class wxCheckBox;
class wxTextCtrl;

// The Find in Files dialog: the text, the folder (with a Browse button), the
// mask of the file names, and match case, whole word, regular expression.
// With `replace` it is the Replace in Files dialog, with the replacement too.
class TfrmFindInFiles : public TDialogBase {
public:
    TfrmFindInFiles(wxWindow* parent, const std::string& folder, const std::string& mask, bool replace = false);

    TFindOptions Options() const;
    std::string Replacement() const; // UTF-8; empty without a Replace field
    std::string Folder() const;
    std::string Mask() const;

    wxTextCtrl* txtFind = nullptr;
    wxTextCtrl* txtReplace = nullptr; // only in Replace in Files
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
