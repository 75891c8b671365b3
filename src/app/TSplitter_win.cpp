/*
 * Answers a paint without drawing: constructing and destroying the wxPaintDC validates the update
 * region.
 */
#include "app/TSplitter.h"

#include <wx/dcclient.h>

void TSplitter::AnswerPaint() { wxPaintDC answered(this); }
