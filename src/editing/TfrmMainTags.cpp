// Tag wrapping, snippet and special-character commands of the main window,
// and the editor's key states that the wrapping commands read. The rules
// live in the text core (TagWrap, Snippets); the handlers here read the
// editor, call them and apply the result as one undo step.
#include "app/TfrmMain.h"

#include <wx/event.h>

#include "app/TBody.h"
#include "editing/EditResult.h"
#include "editing/KeyState.h"
#include "editing/Snippets.h"
#include "editing/TagCommandIds.h"
#include "editing/TagWrap.h"

namespace {

// The selected bytes, read without moving the editor's gap buffer for the
// rest of the text.
std::string SelectedBytes(TBody& body)
{
    const long start = body.SelStart();
    const long length = body.SelLength();
    if (length <= 0) return std::string();
    const char* p = body.GetRangePointer(static_cast<int>(start), static_cast<int>(length));
    return p ? std::string(p, static_cast<std::size_t>(length)) : std::string();
}

// Scintilla binds some Ctrl letters to its own commands (Ctrl+D duplicates,
// Ctrl+L cuts a line, Ctrl+T swaps lines, Ctrl+U changes case, Ctrl+Y
// redoes). The editor sees a key before the menu does, so those bindings
// would run instead of the menu command carrying the same shortcut.
// Assigning command 0 takes the key out of the editor's key map; clearing it
// instead would map it to a no-op that still swallows the key.
void FreeShortcutInEditor(TBody& body, const char* shortcut)
{
    int flags = 0;
    int key = 0;
    if (!ParseLetterShortcut(shortcut, flags, key)) return;
    int mods = 0;
    if (flags & wxACCEL_CTRL) mods |= wxSTC_KEYMOD_CTRL;
    if (flags & wxACCEL_SHIFT) mods |= wxSTC_KEYMOD_SHIFT;
    if (flags & wxACCEL_ALT) mods |= wxSTC_KEYMOD_ALT;
    body.CmdKeyAssign(key, mods, 0);
}


} // namespace

void TfrmMain::BindTagCommands()
{
    Command(cmdViewColorize, [this](wxCommandEvent&) { ViewColorizeClick(); });
    body->Bind(wxEVT_KEY_DOWN, &TfrmMain::bodyKeyDown, this);
    body->Bind(wxEVT_KEY_UP, &TfrmMain::bodyKeyUp, this);
    BindFormatCommands();
    BindSnippetCommands();
}

void TfrmMain::BindFormatCommands()
{
    // Menu item, shortcut and tool button of a row share its id.
    for (const TFormatCommand& row : FormatCommands()) {
        const int id = TagCommandId(row.handler);
        if (id == 0) continue;
        const TFormatCommand* command = &row;
        Command(id, [this, command](wxCommandEvent&) { ApplyEditResult(RunFormatCommand(*command, EditContext())); });
        FreeShortcutInEditor(*body, row.shortcut);
    }

    // The hidden closing-tag items exist only as shortcuts.
    const std::vector<TClosingTagCommand>& closing = ClosingTagCommands();
    for (std::size_t i = 0; i < closing.size(); ++i) {
        const int id = ClosingTagCommandId(i);
        int flags = 0;
        int key = 0;
        if (id == 0 || !ParseLetterShortcut(closing[i].shortcut, flags, key)) continue;
        const char* text = closing[i].text;
        Command(id, [this, text](wxCommandEvent&) { ApplyEditResult(InsertClosingTag(EditContext(), text)); });
        AddHiddenShortcut(flags, key, id);
        FreeShortcutInEditor(*body, closing[i].shortcut);
    }
}

void TfrmMain::BindSnippetCommands()
{
    for (const TSnippet& row : FixedSnippets()) {
        const int id = TagCommandId(row.handler);
        if (id == 0) continue;
        const TSnippet* snippet = &row;
        Command(id, [this, snippet](wxCommandEvent&) { ApplyEditResult(InsertSnippet(EditContext(), *snippet)); });
        FreeShortcutInEditor(*body, row.shortcut);
    }
    for (const TSpecialChar& row : SpecialChars()) {
        const int id = TagCommandId(row.handler);
        if (id == 0) continue;
        const char* text = row.text;
        Command(id, [this, text](wxCommandEvent&) { InsertEntity(text); });
        FreeShortcutInEditor(*body, row.shortcut);
    }
}

TEditContext TfrmMain::EditContext()
{
    TEditContext ctx;
    ctx.selStart = static_cast<std::size_t>(body->SelStart());
    ctx.selText = SelectedBytes(*body);
    ctx.tagCase = TagCaseFromSetting(Preferences.lowerCaseTags);
    ctx.keepSelected = Preferences.keepSelection;
    ctx.fullCellTag = Preferences.extendedCellTag;
    ctx.colorize = Preferences.colorize;
    ctx.keys.shiftHeld = shiftHeld_;
    ctx.keys.shiftCtrlHeld = shiftCtrlHeld_;
    ctx.lineBreak = body->LineBreak();
    return ctx;
}

void TfrmMain::ApplyEditResult(const TEditResult& r)
{
    if (!r.changes) return;
    body->BeginUndoAction();
    body->SelectRange(static_cast<long>(r.replaceStart), static_cast<long>(r.replaceLength));
    for (const std::string& piece : r.pieces) {
        body->ReplaceSelUtf8(piece);
        if (r.recolorNearCaret) RecolorNearCaret();
    }
    SetKeyStates(r.keys.shiftHeld, r.keys.shiftCtrlHeld);
    if (r.paint.length) PaintRange(static_cast<long>(r.paint.start), static_cast<long>(r.paint.length));
    body->SelectRange(static_cast<long>(r.selStart), static_cast<long>(r.selLength));
    body->EndUndoAction();
    body->EnsureCaretVisible();
}

void TfrmMain::InsertInTagCase(const std::string& text)
{
    ApplyEditResult(::InsertInTagCase(EditContext(), text));
}

void TfrmMain::InsertEntity(const std::string& text)
{
    ApplyEditResult(::InsertEntity(EditContext(), text));
}

void TfrmMain::bodyKeyDown(wxKeyEvent& event)
{
    // Text typed over a selection or after a painted tag never takes the
    // syntax colour.
    if (Preferences.colorize) {
        body->PaintRange(body->SelStart(), body->SelLength(), TBody::kStylePlain);
        body->SetInsertionStyle(TBody::kStylePlain);
    }
    const TKeyState keys = KeyStateAfterKeyDown(event.ShiftDown(), event.ControlDown(), event.AltDown());
    SetKeyStates(keys.shiftHeld, keys.shiftCtrlHeld);
    event.Skip();
}

void TfrmMain::bodyKeyUp(wxKeyEvent& event)
{
    const TKeyState keys = KeyStateAfterKeyUp(TKeyState{shiftHeld_, shiftCtrlHeld_});
    SetKeyStates(keys.shiftHeld, keys.shiftCtrlHeld);
    event.Skip();
}
