/*
 * Builds the markup of a two-frame frameset from the dialog's fields. FramesetText does all the
 * formatting, and FramesetMarkup wraps its result as an edit that replaces the selection. The tag
 * case is chosen piece by piece from spelled-out pairs, so the border text goes in with its own
 * case.
 */
#include "dialogs/core/FrameMarkup.h"

using dialog_markup::TrimBlanks;

std::string FramesetText(const TFrameFields& fields, bool lowerCase)
{
    // Panes one above the other split the rows, panes side by side the columns. The default
    // position 112 gives 112 / 2 = 56 and so cols="56%,*", where the star leaves the rest to the
    // second frame.
    const char* key = fields.horizontal ? (lowerCase ? "rows=\"" : "ROWS=\"") : (lowerCase ? "cols=\"" : "COLS=\"");
    // The box is about 200 pixels, so half the position is the first frame's
    // share in percent.
    const std::string percent = std::to_string(fields.dividerPos / 2);
    const std::string border = TrimBlanks(fields.border);
    const std::string scroll = fields.scroll ? (lowerCase ? "yes" : "YES") : (lowerCase ? "no" : "NO");
    const std::string resize = fields.resize ? "" : (lowerCase ? " noresize" : " NORESIZE");

    auto frame = [&](const char* name) {
        return std::string(lowerCase ? "  <frame name=\"" : "  <FRAME NAME=\"") + name +
               (lowerCase ? "\" src=\"\" frameborder=\"" : "\" SRC=\"\" FRAMEBORDER=\"") + border +
               (lowerCase ? "\" scrolling=\"" : "\" SCROLLING=\"") + scroll + "\"" + resize + ">";
    };

    std::string out;
    out += std::string(lowerCase ? "<frameset " : "<FRAMESET ") + key + percent +
           (lowerCase ? "%,*\" frameborder=\"" : "%,*\" FRAMEBORDER=\"") + border + "\">";
    out += kMarkupLineBreak;
    out += frame("one");
    out += kMarkupLineBreak;
    out += frame("two");
    out += kMarkupLineBreak;
    out += lowerCase ? "  <noframes>" : "  <NOFRAMES>";
    out += kMarkupLineBreak;
    out += "     <!-- Support for browsers that don't support frames -->";
    out += kMarkupLineBreak;
    out += lowerCase ? "  </noframes>" : "  </NOFRAMES>";
    out += kMarkupLineBreak;
    out += lowerCase ? "</frameset>" : "</FRAMESET>";
    return out;
}

TMarkupEdit FramesetMarkup(const TFrameFields& fields, bool lowerCase)
{
    return {TMarkupPlace::ReplaceSelection, FramesetText(fields, lowerCase)};
}
