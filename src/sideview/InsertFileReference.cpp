#include "sideview/InsertFileReference.h"

#include "app/TBody.h"
#include "sideview/core/FileReference.h"
#include "sideview/core/SideRules.h"

void InsertFileReference(const std::string& path, const TFileReferenceTarget& target)
{
    TBody& body = target.body;
    TFileReferenceInput in;
    in.path = ReferenceName(path);
    in.selectedText = body.SelTextUtf8();
    in.imagePrefix = target.imagePrefix;
    in.lowerCase = target.lowerCase;
    in.lineBreak = body.LineBreak();
    if (DropKindOf(path) == TDropKind::Image && target.pictureSize) {
        // The size comes from the file by its own name: a lower-cased name
        // would not find it where names are case-sensitive.
        const wxSize size = target.pictureSize(path);
        in.width = size.GetWidth();
        in.height = size.GetHeight();
    }
    const TFileReference r = FileReferenceMarkup(in);
    body.ReplaceSelUtf8(r.text);
    body.SetFocus();
    if (r.caretBack > 0) body.SetSelStart(body.GetCurrentPos() - static_cast<long>(r.caretBack));
    if (target.recolorNearCaret) target.recolorNearCaret();
    body.Refresh();
}
