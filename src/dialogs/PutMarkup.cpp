/*
 * Writes a markup edit into the body inside one undo action, moving to the document's end first
 * when appending.
 */
#include "dialogs/PutMarkup.h"

#include "app/core/DocumentText.h"
#include "app/TBody.h"

void PutMarkup(TBody& body, const TMarkupEdit& edit)
{
    const bool append = edit.place == TMarkupPlace::AppendAtEnd;
    // True when no selected text is being replaced; only then may the line breaks be converted.
    const bool ownText = append || body.SelLength() == 0;
    const std::string lineBreak = body.LineBreak();
    body.BeginUndoAction();
    if (append) body.SetSelStart(body.GetLength());
    if (ownText && lineBreak != kMarkupLineBreak)
        body.ReplaceSelUtf8(ConvertLineBreaks(edit.text, lineBreak));
    else
        body.ReplaceSelUtf8(edit.text);
    body.EndUndoAction();
}
