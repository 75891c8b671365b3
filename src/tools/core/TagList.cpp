/*
 * Builds the item texts of two drop-down menus, turns an item into its label or separator, and
 * works out the edit for a chosen tag list entry. The functions share no state. ApplyTagListEntry
 * calls SplitTagListEntry first, and the split decides whether the selection is wrapped or
 * replaced.
 */
#include "tools/core/TagList.h"

#include "app/core/MainRules.h"

std::vector<std::string> TagListItems(const std::vector<std::string>& entries)
{
    std::vector<std::string> items = entries;
    items.emplace_back(kSeparatorItem);
    items.emplace_back(kModifyTagListItem);
    return items;
}

std::vector<std::string> QuickScriptItems(const std::vector<std::string>& titles)
{
    std::vector<std::string> items = titles;
    items.emplace_back(kSeparatorItem);
    items.emplace_back(kEditScriptsItem);
    return items;
}

TDropDownItem DropDownItem(std::string_view item)
{
    TDropDownItem d;
    if (item == kSeparatorItem) {
        d.separator = true;
        return d;
    }
    d.label = ShortMenuLabel(item);
    for (char& c : d.label)
        if (c == '\t') c = ' ';
    if (d.label.empty()) d.label = " ";
    return d;
}

TTagListSplit SplitTagListEntry(std::string_view entry)
{
    TTagListSplit s;
    const std::size_t gt = entry.find('>');
    if (gt == std::string_view::npos) {
        s.opening = std::string(entry);
        return s;
    }
    s.split = true;
    s.opening = std::string(entry.substr(0, gt + 1));
    s.rest = std::string(entry.substr(gt + 1));
    return s;
}

TEditResult ApplyTagListEntry(const TEditContext& ctx, std::string_view entry)
{
    const TTagListSplit s = SplitTagListEntry(entry);
    if (!s.split) return ReplaceSelectionResult(ctx, s.opening);

    TEditResult r = ReplaceSelectionResult(ctx, s.opening + ctx.selText + s.rest);
    // Moves the caret back over the rest: the entry "<b></b>" with "x" selected puts in
    // "<b>x</b>", and going back 4 bytes lands just after the x.
    r.selStart -= s.rest.size();
    r.recolorNearCaret = ctx.colorize;
    return r;
}
