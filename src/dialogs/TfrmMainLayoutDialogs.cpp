// Commands of the main window whose dialogs lay out fonts, rules, tables and framesets.
#include "app/TfrmMain.h"

#include "app/TBody.h"
#include "dialogs/MarkupCommon.h"
#include "dialogs/TfrmFonts.h"
#include "dialogs/TfrmFrame.h"
#include "dialogs/TfrmLine.h"
#include "dialogs/TfrmTable.h"

namespace {

// Puts a dialog's markup into the editor as one undo step: in place of the
// selection, or after the last character of the document.
void ApplyMarkup(TBody& body, const TMarkupEdit& edit)
{
    body.BeginUndoAction();
    if (edit.place == TMarkupPlace::AppendAtEnd) body.SetSelStart(body.GetLength());
    body.ReplaceSelUtf8(edit.text);
    body.EndUndoAction();
}

} // namespace

void TfrmMain::BindLayoutDialogCommands()
{
    Command(cmdFormatFontAttributes, [this](wxCommandEvent&) { FormatFontClick(); });
    Command(cmdInsertHorizontalLine, [this](wxCommandEvent&) { HorizontalLine1Click(); });
    Command(cmdInsertTable, [this](wxCommandEvent&) { insertTableClick(); });
    Command(cmdInsertFrameset, [this](wxCommandEvent&) { insertFrameClick(); });
}

void TfrmMain::FormatFontClick()
{
    TfrmFonts dlg(this, Prefs().lowerCaseTags, body->TextView());
    if (dlg.ShowModal() == wxID_OK) {
        // Size, colour and face all unset: nothing to insert.
        if (std::optional<TMarkupEdit> edit = dlg.Result(body->SelTextUtf8())) ApplyMarkup(*body, *edit);
    }
    body->SetFocus();
}

void TfrmMain::HorizontalLine1Click()
{
    {
        TfrmLine dlg(this, Prefs().lowerCaseTags);
        if (dlg.ShowModal() == wxID_OK) ApplyMarkup(*body, dlg.Result());
    }
    body->SetFocus();
    if (Prefs().colorize) RecolorNearCaret();
}

void TfrmMain::insertTableClick()
{
    {
        TfrmTable dlg(this, Prefs().lowerCaseTags);
        if (dlg.ShowModal() == wxID_OK) {
            if (std::optional<TMarkupEdit> edit = dlg.Result(DocumentEndsOpen(body->TextView())))
                ApplyMarkup(*body, *edit);
        }
    }
    body->SetFocus();
    if (Prefs().colorize) RecolorNearCaret();
}

bool TfrmMain::InsertFramesetFromDialog()
{
    TfrmFrame dlg(this, Prefs().lowerCaseTags);
    if (dlg.ShowModal() != wxID_OK) return false;
    ApplyMarkup(*body, dlg.Result());
    return true;
}

void TfrmMain::insertFrameClick()
{
    InsertFramesetFromDialog();
    body->SetFocus();
    if (Prefs().colorize) RecolorNearCaret();
}
