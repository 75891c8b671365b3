#pragma once
#include <cstddef>

#include <wx/string.h>

#include "editing/ColoringRole.h"
#include "app/EditRole.h"
#include "app/TFramePart.h"

class TFindReplaceDlg;

// Search and editing: the find and replace dialogs (modeless, kept for the
// whole run), Go to line, Undo with its two states, the clipboard, Select
// All, word wrap and the editor font.
class TEditCommands : public TFramePart, public TEditRole {
public:
    TEditCommands(TMainFrame& frame, TColoringRole& coloring);

    // Empties the find dialog's search text and the replace dialog's search
    // and replacement texts (a new document was loaded or created).
    void ClearSearchTexts() override;
    // The dialogs, made when first asked for.
    TFindReplaceDlg* FindDialog();
    TFindReplaceDlg* ReplaceDialog();
    // The Undo menu item and the Undo tool button have states of their own.
    void SetUndoMenuEnabled(bool enabled) override;
    void SetUndoButtonEnabled(bool enabled) override;
    // Word wrap and the editor font as the settings hold them.
    void ApplyWordWrap();
    void ApplyEditorFont() override;

private:
    TColoringRole& coloring_;

    TBody& Body() { return frame_.Editor(); }

    void EditFindClick();
    void EditFindNextClick();
    void Replace1Click();
    void ReplaceDlgFind();
    void ReplaceDlgReplace();
    void ReplaceDlgReplaceAll();
    void EditGoToLineClick();
    void EditUndoClick();
    void EditCutClick();
    void EditCopyClick();
    void EditPasteClick();
    void EditSelectClick();
    void EditWrapClick();
    void ViewFontClick();
    // Puts a font into the editor as the font dialog's OK and Apply do.
    void FontDlgApply(const wxString& face, int size, bool bold, bool italic);
    void ApplyUndoState(bool menuEnabled, bool buttonEnabled);

    TFindReplaceDlg* FindDlg = nullptr;
    TFindReplaceDlg* ReplaceDlg = nullptr;
    std::size_t FindStart = 0; // where Find Next and Replace search from
    bool undoMenuEnabled_ = true;
    bool undoButtonEnabled_ = true;
    bool wordWrap_ = false;
};
