// File commands of the main window: New, Open, Save, Save As, Print, the
// recent-files list, and inserting other files.
#include "app/TfrmMain.h"

#include "app/TBody.h"
#include "platform/SafeFile.h"

void TfrmMain::BindDocumentCommands() {}

void TfrmMain::ShowRecentFiles() { ShowRecentFileItems({}); }

bool TfrmMain::LoadDocumentFile(const std::string& path)
{
    std::string bytes, error;
    if (!ReadFileBytes(path, bytes, error)) return false;
    body->LoadText(bytes);
    return true;
}

bool TfrmMain::QuerySaveChanges(const std::string& question) { return true; }
