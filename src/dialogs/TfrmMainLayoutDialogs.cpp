// Commands of the main window whose dialogs lay out fonts, rules, tables and framesets.
#include "app/TfrmMain.h"

#include "app/TBody.h"

void TfrmMain::BindLayoutDialogCommands() {}
