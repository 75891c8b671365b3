/*
 * Supplies the empty AnswerPaint() for platforms where an undrawn paint needs no reply.
 */
#include "app/TSplitter.h"

void TSplitter::AnswerPaint() {}
