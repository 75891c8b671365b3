// Commands of the main window whose dialogs lay out fonts, rules, tables and framesets.
#include "dialogs/TLayoutDialogCommands.h"

#include <wx/frame.h>

#include "app/core/Preferences.h"

#include "app/TBody.h"
#include "dialogs/PutMarkup.h"
#include "dialogs/core/MarkupCommon.h"
#include "dialogs/TfrmFonts.h"
#include "dialogs/TfrmFrame.h"
#include "dialogs/TfrmLine.h"
#include "dialogs/TfrmTable.h"

TLayoutDialogCommands::TLayoutDialogCommands(TMainFrame& frame, TColoringRole& coloring)
    : TFramePart(frame), coloring_(coloring)
{
    frame_.BindCommand(cmdFormatFontAttributes, [this] { FormatFontClick(); });
    frame_.BindCommand(cmdInsertHorizontalLine, [this] { HorizontalLine1Click(); });
    frame_.BindCommand(cmdInsertTable, [this] { insertTableClick(); });
    frame_.BindCommand(cmdInsertFrameset, [this] { insertFrameClick(); });
}

void TLayoutDialogCommands::FormatFontClick()
{
    // The document text is handed over when the dialog is built, but the selection is read after
    // OK, when the markup is put around it.
    TfrmFonts dlg(&frame_.Window(), frame_.Prefs().lowerCaseTags, Body().TextView());
    if (dlg.ShowModal() == wxID_OK) {
        // Size, colour and face all unset: nothing to insert.
        if (std::optional<TMarkupEdit> edit = dlg.Result(Body().SelTextUtf8())) PutMarkup(Body(), *edit);
    }
    // The editor gets the focus back after Cancel as well.
    Body().SetFocus();
}

void TLayoutDialogCommands::HorizontalLine1Click()
{
    {
        // The inner block destroys the dialog before the editor takes the focus and the colouring
        // pass runs.
        TfrmLine dlg(&frame_.Window(), frame_.Prefs().lowerCaseTags);
        if (dlg.ShowModal() == wxID_OK) PutMarkup(Body(), dlg.Result());
    }
    Body().SetFocus();
    if (frame_.Prefs().colorize) coloring_.RecolorNearCaret();
}

void TLayoutDialogCommands::insertTableClick()
{
    {
        TfrmTable dlg(&frame_.Window(), frame_.Prefs().lowerCaseTags);
        if (dlg.ShowModal() == wxID_OK) {
            // The dialog may return no edit even after OK, and then the document stays as it is.
            // DocumentEndsOpen() looks at the text before the table goes in.
            if (std::optional<TMarkupEdit> edit = dlg.Result(DocumentEndsOpen(Body().TextView())))
                PutMarkup(Body(), *edit);
        }
    }
    Body().SetFocus();
    if (frame_.Prefs().colorize) coloring_.RecolorNearCaret();
}

// Takes the frame instead of using members, so code outside this class can call it. Focus and
// colouring are left to the caller; the dialog is gone by the time this returns.
bool InsertFramesetFromDialog(TMainFrame& frame)
{
    TfrmFrame dlg(&frame.Window(), frame.Prefs().lowerCaseTags);
    if (dlg.ShowModal() != wxID_OK) return false;
    PutMarkup(frame.Editor(), dlg.Result());
    return true;
}

void TLayoutDialogCommands::insertFrameClick()
{
    // The result is not used: focus and colouring follow whether or not a frameset was inserted.
    InsertFramesetFromDialog(frame_);
    Body().SetFocus();
    if (frame_.Prefs().colorize) coloring_.RecolorNearCaret();
}
