#pragma once
#include <string>

#include "app/DocumentRole.h"
#include "editing/ColoringRole.h"
#include "app/EditRole.h"
#include "app/TFramePart.h"

// Document generation in the main window: the starter document of File >
// New (NewDocument and the New HTML Document dialog), the quick page wizard
// and the update stamp; and Tools > Options, which edits their settings.
class TGenerateCommands : public TFramePart {
public:
    TGenerateCommands(TMainFrame& frame, TDocumentRole& documents, TColoringRole& coloring, TEditRole& editing);

    void DocumentStarted() override { NewDocument(); }

private:
    TDocumentRole& documents_;
    TColoringRole& coloring_;
    TEditRole& editing_;

    // Fills the (just emptied) editor with the starter document.
    void NewDocument();
    // The custom template file read into the editor as a document is read;
    // false (reported and logged) when it does not exist.
    bool DoCustom(const std::string& path);
    void ToolsOptionsClick();
    void FileQPageClick();
    void UpdateStamp1Click();
};

// Where "quick.html" is kept: beside err.txt.
std::string QuickPagePath();
