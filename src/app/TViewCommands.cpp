// View > Refresh, Help > Contents and Help > About.
#include "app/TViewCommands.h"

#include <wx/frame.h>

#include "app/core/Preferences.h"
#include "app/TBody.h"
#include "app/TfrmAbout.h"
#include "platform/Paths.h"

TViewCommands::TViewCommands(TMainFrame& frame, TColoringRole& coloring) : TFramePart(frame), coloring_(coloring)
{
    frame_.BindCommand(cmdViewRefresh, [this] { ViewRefreshClick(); });
    frame_.BindCommand(cmdHelpContents, [this] { HelpContentsClick(); });
    frame_.BindCommand(cmdHelpAbout, [this] { HelpAboutClick(); });
}

void TViewCommands::ViewRefreshClick()
{
    TBody& body = frame_.Editor();
    // Taken before the recolouring and put back after it, so the caret ends where it was.
    long caret = body.SelStart();
    // The reset runs even with colouring switched off; only the recolouring depends on the
    // preference.
    coloring_.ResetColors();
    if (frame_.Prefs().colorize) coloring_.ColorizeAll();
    // The side view's splitter holds the folder tree's and the file list's
    // panes.
    if (wxWindow* side = frame_.SideTreePane().GetParent()) {
        side->Refresh();
        for (wxWindow* w : side->GetChildren()) w->Refresh();
    }
    {
        // The braces end the bulk change before the Refresh() below asks for a repaint.
        TBody::TBulkChange bulk(body, true);
        body.SetSelStart(caret);
        body.EnsureCaretVisible();
    }
    body.Refresh();
}

// The two parts are joined as they are, so ResourceFolder() has to end with a separator.
void TViewCommands::HelpContentsClick() { frame_.OpenInShell(ResourceFolder() + "help.html"); }

void TViewCommands::HelpAboutClick()
{
    TfrmAbout about(&frame_.Window());
    about.ShowModal();
}
