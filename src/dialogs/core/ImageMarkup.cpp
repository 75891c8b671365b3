/*
 * Checks the image dialog's fields and turns them into an img tag, with a link around it on
 * request. ImageWarning and ImageTag don't call each other, so the caller has to ask for the
 * warning before it inserts the markup.
 */
#include "dialogs/core/ImageMarkup.h"
#include "editing/core/MarkupCase.h"

std::string ImageWarning(const TImageFields& fields)
{
    if (fields.image.empty()) return kImageNoImage;
    if (fields.isMap && fields.useMap) return kImageBothMaps;
    return {};
}

namespace {

// Leaves the attribute out when the value is empty. The names passed in bring the leading space,
// the equals sign and the opening quote; only the closing quote is added here.
void AddAttribute(std::string& out, const char* lowerName, const char* upperName, bool lowerCase,
                  const std::string& value)
{
    if (value.empty()) return;
    out += lowerCase ? lowerName : upperName;
    out += value;
    out += '"';
}

} // namespace

std::string ImageTag(const TImageFields& fields, bool lowerCase)
{
    std::string out;
    if (fields.linked) {
        out += lowerCase ? "<a href=\"" : "<A HREF=\"";
        out += fields.link;
        out += "\">";
    }
    out += lowerCase ? "<img src=\"" : "<IMG SRC=\"";
    out += fields.image;
    out += '"';
    AddAttribute(out, " width=\"", " WIDTH=\"", lowerCase, fields.width);
    AddAttribute(out, " height=\"", " HEIGHT=\"", lowerCase, fields.height);
    AddAttribute(out, " align=\"", " ALIGN=\"", lowerCase, ToTagCase(fields.align, lowerCase));
    AddAttribute(out, " border=\"", " BORDER=\"", lowerCase, fields.border);
    AddAttribute(out, " alt=\"", " ALT=\"", lowerCase, fields.alt);
    // The map attribute closes the img tag's attribute list.
    if (fields.isMap) {
        // IsMap wins if both flags are set, a pair that ImageWarning reports.
        out += lowerCase ? " ismap" : " ISMAP";
    } else if (fields.useMap) {
        out += lowerCase ? " usemap=\"" : " USEMAP=\"";
        out += fields.mapName;
        out += '"';
    }
    out += '>';
    if (fields.linked) out += lowerCase ? "</a>" : "</A>";
    return out;
}

TMarkupEdit ImageMarkup(const TImageFields& fields, bool lowerCase)
{
    return {TMarkupPlace::ReplaceSelection, ImageTag(fields, lowerCase)};
}

std::string ImageFieldFromBrowse(const std::string& prefix, const std::string& path, const char* separators)
{
    // No separator is put between the two parts: the prefix "pics/" with a.gif gives "pics/a.gif",
    // but "pics" gives "picsa.gif".
    return prefix + FileNamePart(path, separators);
}
