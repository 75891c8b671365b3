// Tag wrapping, snippet and special-character commands, and the editor's key
// states that the wrapping commands read. The rules live in the text core
// (TagWrap, Snippets); the handlers read the editor through the frame, call
// them and apply the result as one undo step.
#include "editing/TTagCommands.h"

#include <wx/accel.h>
#include <wx/event.h>

#include "app/core/Preferences.h"
#include "app/TBody.h"
#include "editing/core/EditResult.h"
#include "editing/core/KeyState.h"
#include "editing/core/Snippets.h"
#include "editing/TagCommandIds.h"
#include "editing/core/TagWrap.h"

namespace {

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

TTagCommands::TTagCommands(TMainFrame& frame, TMarkupRole& markup) : TFramePart(frame), markup_(markup)
{
    Body().Bind(wxEVT_KEY_DOWN, &TTagCommands::bodyKeyDown, this);
    Body().Bind(wxEVT_KEY_UP, &TTagCommands::bodyKeyUp, this);
    BindFormatCommands();
    BindSnippetCommands();
}

void TTagCommands::BindFormatCommands()
{
    // Menu item, shortcut and tool button of a row share its id.
    for (const TFormatCommand& row : FormatCommands()) {
        const int id = TagCommandId(row.handler);
        if (id == 0) continue;
        const TFormatCommand* command = &row;
        frame_.BindCommand(
            id, [this, command] { markup_.ApplyEditResult(RunFormatCommand(*command, markup_.EditContext())); });
        FreeShortcutInEditor(Body(), row.shortcut);
    }

    // The hidden closing-tag items exist only as shortcuts.
    const std::vector<TClosingTagCommand>& closing = ClosingTagCommands();
    for (std::size_t i = 0; i < closing.size(); ++i) {
        const int id = ClosingTagCommandId(i);
        int flags = 0;
        int key = 0;
        if (id == 0 || !ParseLetterShortcut(closing[i].shortcut, flags, key)) continue;
        const char* text = closing[i].text;
        frame_.BindCommand(id,
                           [this, text] { markup_.ApplyEditResult(InsertClosingTag(markup_.EditContext(), text)); });
        FreeShortcutInEditor(Body(), closing[i].shortcut);
    }
}

void TTagCommands::BindSnippetCommands()
{
    for (const TSnippet& row : FixedSnippets()) {
        const int id = TagCommandId(row.handler);
        if (id == 0) continue;
        const TSnippet* snippet = &row;
        frame_.BindCommand(
            id, [this, snippet] { markup_.ApplyEditResult(InsertSnippet(markup_.EditContext(), *snippet)); });
        FreeShortcutInEditor(Body(), row.shortcut);
    }
    for (const TSpecialChar& row : SpecialChars()) {
        const int id = TagCommandId(row.handler);
        if (id == 0) continue;
        const char* text = row.text;
        frame_.BindCommand(id, [this, text] { markup_.ApplyEditResult(::InsertEntity(markup_.EditContext(), text)); });
        FreeShortcutInEditor(Body(), row.shortcut);
    }
}

void TTagCommands::bodyKeyDown(wxKeyEvent& event)
{
    // Text typed over a selection or after a painted tag never takes the
    // syntax colour.
    if (frame_.Prefs().colorize) {
        Body().PaintRange(Body().SelStart(), Body().SelLength(), TBody::kStylePlain);
        Body().SetInsertionStyle(TBody::kStylePlain);
    }
    const TKeyState keys = KeyStateAfterKeyDown(event.ShiftDown(), event.ControlDown(), event.AltDown());
    markup_.SetKeyStates(keys.shiftHeld, keys.shiftCtrlHeld);
    event.Skip();
}

void TTagCommands::bodyKeyUp(wxKeyEvent& event)
{
    const TKeyState keys = KeyStateAfterKeyUp(TKeyState{markup_.ShiftHeld(), markup_.ShiftCtrlHeld()});
    markup_.SetKeyStates(keys.shiftHeld, keys.shiftCtrlHeld);
    event.Skip();
}
