#pragma once
#include <string>

#include <wx/dialog.h>

#include "app/core/DocumentText.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;

// "Modify Tag List": the tag list file in an edit box, one entry a line.
// Save writes it back (in the encoding it was read in) and closes; Cancel
// closes without writing.
class TfrmModTags : public wxDialog {
public:
    // `path` is the tag list file; a missing file starts the box empty.
    TfrmModTags(wxWindow* parent, const std::string& path);

    wxTextCtrl* memoTags = nullptr;
    wxStaticText* Label1 = nullptr;
    wxButton* btnSave = nullptr;
    wxButton* btnCancel = nullptr;

    // What Save does: writes the file; false (after an error box) when it
    // could not be written, the dialog then staying open with its text.
    bool btnSaveClick();

private:
    void FormCreate();
    void ShowLineCount();

    std::string path_;
    TDocumentFormat format_;
    std::string lineBreak_ = "\r\n"; // written back as the file had it
};
