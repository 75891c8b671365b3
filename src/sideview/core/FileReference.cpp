/*
 * Turns a dropped file's path and the editor's selection into markup: DropKindOf picks the kind
 * from the name, and each kind builds a text that replaces the selection and so has to carry it
 * along.
 */
#include "sideview/core/FileReference.h"

#include "app/core/DocumentRules.h"

TFileReference FileReferenceMarkup(const TFileReferenceInput& in, const char* separators)
{
    TFileReference r;
    r.kind = DropKindOf(in.path, separators);
    const std::string name = AttributeValueText(FileNamePart(in.path, separators));
    const bool lower = in.lowerCase;
    switch (r.kind) {
    case TDropKind::Image: {
        const std::string source = ImageSourceName(in.path, in.imagePrefix, in.caseSensitiveNames, separators);
        r.text = in.selectedText + ImageTag(source, in.width, in.height, !lower) + in.lineBreak;
        break;
    }
    case TDropKind::StyleSheet:
        r.text = in.selectedText + (lower ? "<link rel=stylesheet href=\"" + name + "\" type=\"text/css\">"
                                          : "<LINK REL=STYLESHEET HREF=\"" + name + "\" TYPE=\"text/css\">");
        break;
    case TDropKind::Anchor: {
        const std::string close = lower ? "</a>" : "</A>";
        r.text = (lower ? "<a href=\"" : "<A HREF=\"") + name + "\">" + in.selectedText + close;
        // The closing tag is 4 bytes in either case, so the caret lands just before it, behind the
        // selected text.
        r.caretBack = close.size();
        break;
    }
    }
    return r;
}
