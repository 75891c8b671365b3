// What the markup commands start from and how their results reach the
// editor: the frame's side of the tag commands (editing/TTagCommands).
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
    // The pointer leads into the editor's own buffer and holds only until the text changes, so the
    // bytes are copied at once.
    const char* p = body.GetRangePointer(static_cast<int>(start), static_cast<int>(length));
    return p ? std::string(p, static_cast<std::size_t>(length)) : std::string();
}

} // namespace

// Everything is taken by value before the edit, so later changes in the editor don't reach it.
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
    // The first piece overwrites this range. RecolorNearCaret puts the selection start back where
    // it found it, so a later piece goes in behind the one before.
    body->SelectRange(static_cast<long>(r.replaceStart), static_cast<long>(r.replaceLength));
    for (const std::string& piece : r.pieces) {
        body->ReplaceSelUtf8(piece);
        if (r.recolorNearCaret) RecolorNearCaret();
    }
    SetKeyStates(r.keys.shiftHeld, r.keys.shiftCtrlHeld);
    // PaintRange moves the selection start to the painted range, so the final selection has to be
    // set after it.
    if (r.paint.length) PaintRange(static_cast<long>(r.paint.start), static_cast<long>(r.paint.length));
    body->SelectRange(static_cast<long>(r.selStart), static_cast<long>(r.selLength));
    body->EndUndoAction();
    body->EnsureCaretVisible();
}

void TfrmMain::InsertInTagCase(const std::string& text)
{
    // The leading :: picks the free function; without it the name would find this one-argument
    // member and not compile.
    ApplyEditResult(::InsertInTagCase(EditContext(), text));
}

void TfrmMain::InsertEntity(const std::string& text)
{
    ApplyEditResult(::InsertEntity(EditContext(), text));
}
