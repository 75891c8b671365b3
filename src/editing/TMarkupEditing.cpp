// What the markup commands start from and how their results reach the
// editor: the frame's side of the tag commands (editing/TTagCommands).
#include "editing/TMarkupEditing.h"

#include <wx/event.h>

#include "app/core/Preferences.h"
#include "app/TBody.h"
#include "editing/core/EditResult.h"
#include "editing/core/KeyState.h"
#include "editing/core/Snippets.h"
#include "editing/TagCommandIds.h"
#include "editing/core/TagWrap.h"

namespace {

// The selected bytes, read without moving the editor's gap buffer for the
// rest of the text.
std::string SelectedBytes(TBody& body)
{
    const long start = body.SelStart();
    const long length = body.SelLength();
    if (length <= 0) return std::string();
    // The pointer leads into Scintilla's own buffer and holds only until the text changes, so the
    // bytes are copied at once.
    const char* p = body.GetRangePointer(static_cast<int>(start), static_cast<int>(length));
    return p ? std::string(p, static_cast<std::size_t>(length)) : std::string();
}

} // namespace

// Only a reference to the colouring is kept, so that object must outlive this one.
TMarkupEditing::TMarkupEditing(TMainFrame& frame, TColoringRole& coloring) : TFramePart(frame), coloring_(coloring) {}

TEditContext TMarkupEditing::EditContext()
{
    TEditContext ctx;
    ctx.selStart = static_cast<std::size_t>(Body().SelStart());
    ctx.selText = SelectedBytes(Body());
    ctx.tagCase = TagCaseFromSetting(frame_.Prefs().lowerCaseTags);
    ctx.keepSelected = frame_.Prefs().keepSelection;
    ctx.fullCellTag = frame_.Prefs().extendedCellTag;
    ctx.colorize = frame_.Prefs().colorize;
    ctx.keys.shiftHeld = shiftHeld_;
    ctx.keys.shiftCtrlHeld = shiftCtrlHeld_;
    ctx.lineBreak = Body().LineBreak();
    return ctx;
}

void TMarkupEditing::ApplyEditResult(const TEditResult& r)
{
    // A result without changes leaves the selection, the key states and the undo history as they
    // were.
    if (!r.changes) return;
    Body().BeginUndoAction();
    // The first piece replaces this range; each later one goes in where the step before left the
    // selection. Without pieces the range is selected but not deleted.
    Body().SelectRange(static_cast<long>(r.replaceStart), static_cast<long>(r.replaceLength));
    for (const std::string& piece : r.pieces) {
        Body().ReplaceSelUtf8(piece);
        if (r.recolorNearCaret) coloring_.RecolorNearCaret();
    }
    SetKeyStates(r.keys.shiftHeld, r.keys.shiftCtrlHeld);
    // Painting comes after the pieces, as it needs their text in place, and before the final
    // selection, as PaintRange moves the caret and drops what is selected.
    if (r.paint.length) coloring_.PaintRange(static_cast<long>(r.paint.start), static_cast<long>(r.paint.length));
    Body().SelectRange(static_cast<long>(r.selStart), static_cast<long>(r.selLength));
    Body().EndUndoAction();
    Body().EnsureCaretVisible();
}

void TMarkupEditing::InsertInTagCase(const std::string& text)
{
    // The leading :: is needed: inside the class the plain name finds this one-argument method,
    // which hides the free function that builds the result.
    ApplyEditResult(::InsertInTagCase(EditContext(), text));
}
