// Commands of the main window whose dialogs lay out fonts, rules, tables and framesets.
#include "app/TfrmMain.h"

#include "app/TBody.h"
#include "dialogs/PutMarkup.h"
#include "dialogs/MarkupCommon.h"
#include "dialogs/TfrmFonts.h"
#include "dialogs/TfrmFrame.h"
#include "dialogs/TfrmLine.h"
#include "dialogs/TfrmTable.h"

void TfrmMain::BindLayoutDialogCommands()
{
    Command(cmdFormatFontAttributes, [this](wxCommandEvent&) { FormatFontClick(); });
    Command(cmdInsertHorizontalLine, [this](wxCommandEvent&) { HorizontalLine1Click(); });
    Command(cmdInsertTable, [this](wxCommandEvent&) { insertTableClick(); });
    Command(cmdInsertFrameset, [this](wxCommandEvent&) { insertFrameClick(); });
}

// Unlike the other commands here, this one ends without a RecolorNearCaret pass.
void TfrmMain::FormatFontClick()
{
    TfrmFonts dlg(this, Prefs().lowerCaseTags, body->TextView());
    if (dlg.ShowModal() == wxID_OK) {
        // Size, colour and face all unset: nothing to insert.
        if (std::optional<TMarkupEdit> edit = dlg.Result(body->SelTextUtf8())) PutMarkup(*body, *edit);
    }
    body->SetFocus();
}

void TfrmMain::HorizontalLine1Click()
{
    {
        // The inner block destroys the dialog before the editor takes the focus back.
        TfrmLine dlg(this, Prefs().lowerCaseTags);
        if (dlg.ShowModal() == wxID_OK) PutMarkup(*body, dlg.Result());
    }
    // Focus and colouring follow a cancelled dialog too, not just an insertion.
    body->SetFocus();
    if (Prefs().colorize) RecolorNearCaret();
}

void TfrmMain::insertTableClick()
{
    {
        TfrmTable dlg(this, Prefs().lowerCaseTags);
        if (dlg.ShowModal() == wxID_OK) {
            // The document's end is examined after the dialog closes, just before the edit is
            // built for it. Result gives nothing for refused fields, and then the text stays
            // unchanged.
            if (std::optional<TMarkupEdit> edit = dlg.Result(DocumentEndsOpen(body->TextView())))
                PutMarkup(*body, *edit);
        }
    }
    body->SetFocus();
    if (Prefs().colorize) RecolorNearCaret();
}

// Returns true only after the markup has gone in. Focus and colouring are left to the caller, and
// the dialog is already destroyed when they run.
bool TfrmMain::InsertFramesetFromDialog()
{
    TfrmFrame dlg(this, Prefs().lowerCaseTags);
    if (dlg.ShowModal() != wxID_OK) return false;
    PutMarkup(*body, dlg.Result());
    return true;
}

void TfrmMain::insertFrameClick()
{
    InsertFramesetFromDialog();
    body->SetFocus();
    if (Prefs().colorize) RecolorNearCaret();
}
