#pragma once
#include "dialogs/core/MarkupCommon.h"

class TBody;

// Puts a dialog's markup into the editor as one undo step: in place of the
// selection, or after the last character of the document; the caret ends
// after the new text. The program's own line breaks take the document's
// line break; text holding the user's selection is put in as it is.
void PutMarkup(TBody& body, const TMarkupEdit& edit);
