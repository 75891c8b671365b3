/*
 * Turns the path of a dropped file into the markup that replaces the editor's selection. The kind
 * found by DropKindOf picks the tag, the selected text is kept in the result for all three kinds,
 * and `caretBack` stays 0 unless an anchor was built.
 */
#include "sideview/FileReference.h"

#include "convert/AsciiCase.h"

TFileReference FileReferenceMarkup(const TFileReferenceInput& in, const char* separators)
{
    TFileReference r;
    r.kind = DropKindOf(in.path, separators);
    const std::string name = FileNamePart(in.path, separators);
    const bool lower = in.lowerCase;
    switch (r.kind) {
    case TDropKind::Image: {
        std::string source = name;
        // Only the name is lowered; the prefix goes in front afterwards as given, so "Photo.JPG"
        // with the prefix "img/" becomes "img/photo.jpg".
        for (char& c : source) c = static_cast<char>(AsciiLowerByte(static_cast<unsigned char>(c)));
        source = in.imagePrefix + source;
        const std::string w = std::to_string(in.width), h = std::to_string(in.height);
        r.text = in.selectedText +
                 (lower ? "<img src=\"" + source + "\" align=\"\" width=\"" + w + "\" height=\"" + h +
                              "\" border=\"0\" alt=\"\">"
                        : "<IMG SRC=\"" + source + "\" ALIGN=\"\" WIDTH=\"" + w + "\" HEIGHT=\"" + h +
                              "\" BORDER=\"0\" ALT=\"\">") +
                 in.lineBreak;
        break;
    }
    case TDropKind::StyleSheet:
        r.text = in.selectedText + (lower ? "<link rel=stylesheet href=\"" + name + "\" type=\"text/css\">"
                                          : "<LINK REL=STYLESHEET HREF=\"" + name + "\" TYPE=\"text/css\">");
        break;
    case TDropKind::Anchor: {
        const std::string close = lower ? "</a>" : "</A>";
        r.text = (lower ? "<a href=\"" : "<A HREF=\"") + name + "\">" + in.selectedText + close;
        // Four bytes in either case, which puts the caret between the selected text and the
        // closing tag.
        r.caretBack = close.size();
        break;
    }
    }
    return r;
}
