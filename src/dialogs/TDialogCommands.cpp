// Commands of the main window that build one element, most through a dialog.
#include "dialogs/TDialogCommands.h"

#include <wx/frame.h>

#include "app/core/Preferences.h"

#include "app/TBody.h"
#include "dialogs/PutMarkup.h"
#include "dialogs/core/MetaMarkup.h"
#include "dialogs/TfrmEMail.h"
#include "dialogs/TfrmImage.h"
#include "dialogs/TfrmLink.h"
#include "dialogs/TfrmMeta.h"
#include "dialogs/TfrmStyle.h"
#include "platform/UserName.h"

namespace {

// Shows `dlg` modally; when it ends with OK and its fields are accepted,
// puts its text into the editor. Returns whether anything was inserted.
bool RunElementDialog(TElementDialog& dlg, TBody& body)
{
    // Cancel ends here, before the fields are read.
    if (dlg.ShowModal() != wxID_OK) return false;
    TDialogResult r = dlg.Result();
    // Result() rebuilds the edit from the controls as they stand. The edit is the part that
    // reaches the editor; a warning stops the insertion here.
    if (!r.Accepted()) return false;
    PutMarkup(body, r.edit);
    return true;
}

} // namespace

// The commands are bound to lambdas that hold `this`, and `coloring` is kept by reference, so this
// object and the colouring role must both exist for as long as the commands can fire.
TDialogCommands::TDialogCommands(TMainFrame& frame, TColoringRole& coloring) : TFramePart(frame), coloring_(coloring)
{
    frame_.BindCommand(cmdInsertAnchor, [this] { InsertHlinkClick(); });
    frame_.BindCommand(cmdInsertEmail, [this] { InsertElinkClick(); });
    frame_.BindCommand(cmdInsertImage, [this] { InsertImageClick(); });
    frame_.BindCommand(cmdInsertStyleSheet, [this] { InsertStyleClick(); });
    frame_.BindCommand(cmdSpecialMetaKeywords, [this] { N36Click(); });
    frame_.BindCommand(cmdSpecialMetaGenerator, [this] { N38Click(); });
    frame_.BindCommand(cmdSpecialMetaRefresh, [this] { N40Click(); });
    frame_.BindCommand(cmdSpecialScript, [this] { Script1Click(); });
}

void TDialogCommands::InsertHlinkClick()
{
    // The selection is read before the dialog opens, so it can fill one of the fields.
    TfrmLink dlg(&frame_.Window(), Body().SelTextUtf8(), frame_.Prefs().lowerCaseTags, frame_.Prefs().eventsInTags);
    RunElementDialog(dlg, Body());
    // The result of RunElementDialog() is not used, so with colouring switched on the pass runs
    // after Cancel too.
    if (frame_.Prefs().colorize) coloring_.RecolorNearCaret();
}

void TDialogCommands::InsertElinkClick()
{
    TfrmEMail dlg(&frame_.Window(), Body().SelTextUtf8(), frame_.Prefs().lowerCaseTags);
    RunElementDialog(dlg, Body());
    if (frame_.Prefs().colorize) coloring_.RecolorNearCaret();
}

void TDialogCommands::InsertImageClick()
{
    // Unlike the two link dialogs, this one is not given the editor's selection.
    TfrmImage dlg(&frame_.Window(), frame_.Prefs().lowerCaseTags);
    RunElementDialog(dlg, Body());
    if (frame_.Prefs().colorize) coloring_.RecolorNearCaret();
}

void TDialogCommands::InsertStyleClick()
{
    TfrmStyle dlg(&frame_.Window(), frame_.Prefs().lowerCaseTags);
    RunElementDialog(dlg, Body());
    if (frame_.Prefs().colorize) coloring_.RecolorNearCaret();
}

// The refresh tag, keywords, generator and script block get no colouring pass.
void TDialogCommands::N40Click()
{
    TfrmMeta dlg(&frame_.Window(), frame_.Prefs().lowerCaseTags);
    RunElementDialog(dlg, Body());
}

void TDialogCommands::N36Click()
{
    // No dialog here: the markup is built and inserted at once. DocumentEndsOpen() is worked out
    // before PutMarkup() starts, so it judges the text as it was before the insertion.
    PutMarkup(Body(), KeywordsMarkup(frame_.Prefs().lowerCaseTags, DocumentEndsOpen(Body().TextView())));
}

void TDialogCommands::N38Click()
{
    // SetupUserName() supplies the name that goes into the generator markup.
    PutMarkup(Body(),
              GeneratorMarkup(SetupUserName(), frame_.Prefs().lowerCaseTags, DocumentEndsOpen(Body().TextView())));
}

void TDialogCommands::Script1Click()
{
    PutMarkup(Body(), ScriptMarkup(frame_.Prefs().lowerCaseTags, DocumentEndsOpen(Body().TextView())));
}
