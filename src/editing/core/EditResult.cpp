/*
 * Builds the edit result for text that replaces the selection, and joins a result's pieces.
 */
#include "editing/core/EditResult.h"

std::string TEditResult::Text() const
{
    std::string all;
    for (const std::string& piece : pieces) all += piece;
    return all;
}

TEditResult ReplaceSelectionResult(const TEditContext& ctx, std::string text)
{
    TEditResult r;
    r.changes = true;
    r.replaceStart = ctx.selStart;
    r.replaceLength = ctx.selText.size();
    // Must be taken before `text` is moved into the pieces.
    r.selStart = ctx.selStart + text.size();
    r.selLength = 0;
    r.keys = ctx.keys;
    r.pieces.push_back(std::move(text));
    return r;
}
