#include "app/TBody.h"

// Windows has no selection that other programs read while it stands, and the
// control's Copy hands the clipboard its text in the system's wide characters.
void TBody::SelectAllText() { SelectAll(); }
void TBody::CopySelection() { Copy(); }
void TBody::CutSelection() { Cut(); }
