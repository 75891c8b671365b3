/*
 * Builds web and e-mail anchors from their dialogs' fields and wraps them as edits that replace
 * the selection. Only the web anchor has a check, AnchorWarning, which the caller must run itself
 * because AnchorTag doesn't.
 */
#include "dialogs/core/LinkMarkup.h"
#include "editing/core/MarkupCase.h"

std::string AnchorWarning(const TAnchorFields& fields)
{
    // The address is tested first, so its message is the one given when both fields are empty.
    if (fields.address.empty()) return kAnchorNoAddress;
    if (fields.description.empty()) return kAnchorNoDescription;
    return {};
}

std::string AnchorTag(const TAnchorFields& fields, bool lowerCase, bool events)
{
    std::string out = lowerCase ? "<a href=\"" : "<A HREF=\"";
    out += fields.address;
    out += '"';
    if (!fields.target.empty()) {
        out += lowerCase ? " target=\"" : " TARGET=\"";
        out += fields.target;
        out += '"';
    }
    // The status text sits in single quotes inside the double-quoted attribute. With lower-case
    // tags the description Home gives window.status='Home'.
    if (events) {
        // The script text stays lower case; with upper-case tags the
        // description inside it follows the tags, the visible one does not.
        out += lowerCase ? " OnMouseOver=\"window.status='" : " ONMOUSEOVER=\"window.status='";
        out += lowerCase ? fields.description : ToTagCase(fields.description, false);
        out += "'\"";
    }
    out += '>';
    out += fields.description;
    out += lowerCase ? "</a>" : "</A>";
    return out;
}

TMarkupEdit AnchorMarkup(const TAnchorFields& fields, bool lowerCase, bool events)
{
    return {TMarkupPlace::ReplaceSelection, AnchorTag(fields, lowerCase, events)};
}

std::string EMailTag(const TEMailFields& fields, bool lowerCase)
{
    std::string out = lowerCase ? "<a href=\"mailto:" : "<A HREF=\"mailto:";
    out += fields.address;
    // Address and description go in unchanged; an empty description leaves nothing between the
    // opening and closing tags.
    out += "\">";
    out += fields.description;
    out += lowerCase ? "</a>" : "</A>";
    return out;
}

TMarkupEdit EMailMarkup(const TEMailFields& fields, bool lowerCase)
{
    return {TMarkupPlace::ReplaceSelection, EMailTag(fields, lowerCase)};
}
