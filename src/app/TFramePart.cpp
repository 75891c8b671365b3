/*
 * Ties the busy cursor and the optional progress bar to an object's lifetime: the destructor
 * undoes the constructor's steps in reverse order.
 */
#include "app/TFramePart.h"

#include <wx/utils.h>

TLongPass::TLongPass(TMainFrame& frame, const wxString& caption, bool withProgress)
    : frame_(frame), withProgress_(withProgress)
{
    wxBeginBusyCursor();
    if (withProgress_) frame_.BeginProgress(caption);
}

void TLongPass::Progress(int percent)
{
    if (withProgress_) frame_.SetProgress(percent);
}

TLongPass::~TLongPass()
{
    if (withProgress_) frame_.EndProgress();
    wxEndBusyCursor();
}
