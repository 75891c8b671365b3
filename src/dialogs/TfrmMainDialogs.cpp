// Commands of the main window that build one element, most through a dialog.
#include "app/TfrmMain.h"

#include "app/TBody.h"

void TfrmMain::BindDialogCommands() {}
