/*
 * Builds an hr tag from the line dialog's fields and wraps it as an edit that replaces the
 * selection. The tag is put together in lower case and passes through ToTagCase as a whole, typed
 * values included.
 */
#include "dialogs/core/LineMarkup.h"
#include "editing/core/MarkupCase.h"

std::string LineTag(const TLineFields& fields, bool lowerCase)
{
    // The default size "2" already counts as set.
    bool anySet = !fields.size.empty() || !fields.width.empty() || !fields.color.empty();
    // A shaded line with nothing set needs no alignment either.
    if (fields.shade && !anySet) return ToTagCase("<hr>", lowerCase);

    std::string out = "<hr align=\"" + fields.align + "\"";
    if (!fields.size.empty()) out += " size=\"" + fields.size + "\"";
    if (!fields.width.empty()) out += " width=\"" + fields.width + "\"";
    if (!fields.color.empty()) out += " color=\"" + fields.color + "\"";
    out += fields.shade ? ">" : " noshade>";
    return ToTagCase(out, lowerCase);
}

TMarkupEdit LineMarkup(const TLineFields& fields, bool lowerCase)
{
    return {TMarkupPlace::ReplaceSelection, LineTag(fields, lowerCase)};
}
