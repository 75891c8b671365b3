// Search and editing commands of the main window.
#include "app/TfrmMain.h"

#include "app/TBody.h"

void TfrmMain::BindEditCommands() {}

void TfrmMain::ApplyEditorFont() {}

void TfrmMain::ApplyWordWrap() {}

void TfrmMain::SetUndoMenuEnabled(bool enabled) {}

void TfrmMain::SetUndoButtonEnabled(bool enabled) {}
