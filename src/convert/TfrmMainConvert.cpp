// Whole-text and selected-lines conversions of the main window.
#include "app/TfrmMain.h"

#include "app/TBody.h"

void TfrmMain::BindConvertCommands() {}
