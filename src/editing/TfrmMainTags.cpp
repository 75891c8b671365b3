// Syntax colouring, tag wrapping and snippet commands of the main window.
#include "app/TfrmMain.h"

#include "app/TBody.h"

void TfrmMain::BindTagCommands() {}

void TfrmMain::ColorizeAll() {}

void TfrmMain::RecolorNearCaret() {}

void TfrmMain::ResetColors() {}
