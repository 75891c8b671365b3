/*
 * Copies the text first and converts the copy in place, so length never changes.
 */
#include "editing/core/MarkupCase.h"

#include "platform/AsciiCase.h"

std::string ToTagCase(std::string_view text, TTagCase tagCase)
{
    std::string out(text);
    if (!out.empty()) ConvertAsciiCaseInPlace(out.data(), out.size(), tagCase == TTagCase::Upper);
    return out;
}
