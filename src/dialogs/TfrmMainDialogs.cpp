// Commands of the main window that build one element, most through a dialog.
#include "app/TfrmMain.h"

#include "app/TBody.h"
#include "dialogs/PutMarkup.h"
#include "dialogs/MetaMarkup.h"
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
    if (dlg.ShowModal() != wxID_OK) return false;
    TDialogResult r = dlg.Result();
    if (!r.Accepted()) return false;
    PutMarkup(body, r.edit);
    return true;
}

} // namespace

void TfrmMain::BindDialogCommands()
{
    Command(cmdInsertAnchor, [this](wxCommandEvent&) { InsertHlinkClick(); });
    Command(cmdInsertEmail, [this](wxCommandEvent&) { InsertElinkClick(); });
    Command(cmdInsertImage, [this](wxCommandEvent&) { InsertImageClick(); });
    Command(cmdInsertStyleSheet, [this](wxCommandEvent&) { InsertStyleClick(); });
    Command(cmdSpecialMetaKeywords, [this](wxCommandEvent&) { N36Click(); });
    Command(cmdSpecialMetaGenerator, [this](wxCommandEvent&) { N38Click(); });
    Command(cmdSpecialMetaRefresh, [this](wxCommandEvent&) { N40Click(); });
    Command(cmdSpecialScript, [this](wxCommandEvent&) { Script1Click(); });
}

void TfrmMain::InsertHlinkClick()
{
    TfrmLink dlg(this, body->SelTextUtf8(), Prefs().lowerCaseTags, Prefs().eventsInTags);
    RunElementDialog(dlg, *body);
    if (Prefs().colorize) RecolorNearCaret();
}

void TfrmMain::InsertElinkClick()
{
    TfrmEMail dlg(this, body->SelTextUtf8(), Prefs().lowerCaseTags);
    RunElementDialog(dlg, *body);
    if (Prefs().colorize) RecolorNearCaret();
}

void TfrmMain::InsertImageClick()
{
    TfrmImage dlg(this, Prefs().lowerCaseTags);
    RunElementDialog(dlg, *body);
    if (Prefs().colorize) RecolorNearCaret();
}

void TfrmMain::InsertStyleClick()
{
    TfrmStyle dlg(this, Prefs().lowerCaseTags);
    RunElementDialog(dlg, *body);
    if (Prefs().colorize) RecolorNearCaret();
}

// The refresh tag, keywords, generator and script block get no colouring pass.
void TfrmMain::N40Click()
{
    TfrmMeta dlg(this, Prefs().lowerCaseTags);
    RunElementDialog(dlg, *body);
}

void TfrmMain::N36Click()
{
    PutMarkup(*body, KeywordsMarkup(Prefs().lowerCaseTags, DocumentEndsOpen(body->TextView())));
}

void TfrmMain::N38Click()
{
    PutMarkup(*body,
              GeneratorMarkup(SetupUserName(), Prefs().lowerCaseTags, DocumentEndsOpen(body->TextView())));
}

void TfrmMain::Script1Click()
{
    PutMarkup(*body, ScriptMarkup(Prefs().lowerCaseTags, DocumentEndsOpen(body->TextView())));
}
