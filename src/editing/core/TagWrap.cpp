/*
 * Turns a format command and the current edit context into a text edit: the selection or caret
 * position is replaced by an opening tag, a wrapped selection or a closing tag. Commands come from
 * a fixed table, searched by FindFormatCommand and dispatched by RunFormatCommand, which ends in
 * WrapSelection, FormatComments or FormatCell. A second table holds ready-made closing texts for
 * InsertClosingTag. The functions keep no state between calls: each takes a const context and
 * hands back a result, including any change to the held-key flags.
 */
#include "editing/core/TagWrap.h"

#include <string>

namespace {

// The selection between "<open>" and "</close>", or "<open>" alone at the
// caret; with keep-selection the wrapped text stays selected.
TEditResult WrapIn(const TEditContext& ctx, const std::string& open, const std::string& close)
{
    // The opening and closing names come in separately because the full cell tag opens with
    // attributes that its closing tag must not repeat.
    std::string text = "<" + open + ">";
    if (!ctx.selText.empty()) text += ctx.selText + "</" + close + ">";
    TEditResult r = ReplaceSelectionResult(ctx, std::move(text));
    r.recolorNearCaret = ctx.colorize;
    if (ctx.keepSelected) {
        // The 2 counts the "<" and ">" around the opening name. With selStart 10 and open "b", the
        // text "<b>" fills 10 to 12, so the old selection starts again at 13. With nothing
        // selected the length is 0 and the position is just after the opening tag.
        r.selStart = ctx.selStart + open.size() + 2;
        r.selLength = ctx.selText.size();
    }
    return r;
}

} // namespace

TEditResult WrapSelection(const TEditContext& ctx, std::string_view name)
{
    // Tested before the Shift-only branch, so this state wins if both flags are set.
    if (ctx.keys.shiftCtrlHeld) return TEditResult{};

    // Converted once, ahead of both branches, so opening and closing tags are spelled alike. The
    // selected text itself is never converted.
    const std::string tag = ToTagCase(name, ctx.tagCase);
    if (ctx.keys.shiftHeld) {
        TEditResult r = ReplaceSelectionResult(ctx, "</" + tag + ">");
        // The context is const, so the end of the Shift-held state travels back in the result.
        r.keys.shiftHeld = false;
        r.recolorNearCaret = ctx.colorize;
        return r;
    }

    return WrapIn(ctx, tag, tag);
}

TEditResult InsertClosingTag(const TEditContext& ctx, std::string_view closingText)
{
    // The text already carries its own brackets, so nothing is added around it. Case conversion
    // affects only letters, which leaves " -->" as it is.
    TEditResult r = ReplaceSelectionResult(ctx, ToTagCase(closingText, ctx.tagCase));
    r.keys.shiftHeld = false;
    r.recolorNearCaret = ctx.colorize;
    return r;
}

TEditResult FormatComments(const TEditContext& ctx)
{
    // Shift is tested before the selection, so the closing mark goes in alone even when text is
    // selected.
    if (ctx.keys.shiftHeld) {
        TEditResult r = ReplaceSelectionResult(ctx, " -->");
        r.keys.shiftHeld = false;
        return r;
    }
    if (!ctx.selText.empty()) return ReplaceSelectionResult(ctx, "<!-- " + ctx.selText + " -->");
    return ReplaceSelectionResult(ctx, "<!-- ");
}

TEditResult FormatCell(const TEditContext& ctx)
{
    // Only this path goes through WrapSelection and so obeys the held keys; the one below calls
    // WrapIn directly.
    if (!ctx.fullCellTag) return WrapSelection(ctx, "td");

    return WrapIn(ctx, ToTagCase(kFullCellTag, ctx.tagCase), ToTagCase("td", ctx.tagCase));
}

const std::vector<TFormatCommand>& FormatCommands()
{
    using K = TFormatKind;
    // Built on the first call and never changed afterwards, so references and pointers to its
    // entries stay valid until the program exits. The empty tag of FormatComments is harmless
    // because RunFormatCommand picks that command by its kind before any tag is read.
    static const std::vector<TFormatCommand> commands = {
        {"FormatP", "Format", "", "&Paragraph", "Ctrl+P", false, "btnPara", "", "Paragraph", "FormatPClick", "p",
         K::Wrap},
        {"FormatBold", "Format", "", "&Bold", "Ctrl+B", false, "btnBold", "", "Bold", "FormatBoldClick", "b", K::Wrap},
        {"FormatItalic", "Format", "", "&Italic", "Ctrl+I", false, "btnItalic", "", "Italic", "FormatItalicClick", "i",
         K::Wrap},
        {"formatUnderline", "Format", "", "Und&erline", "Alt+U", false, "btnUnderline", "", "Underline",
         "formatUnderlineClick", "u", K::Wrap},
        {"FormatCenter", "Format", "", "&Center", "Ctrl+T", false, "btnCenter", "", "Center", "FormatCenterClick",
         "center", K::Wrap},
        {"FormatComments", "Format", "", "Comme&nts", "Ctrl+N", false, "btnComment", "!--", "Comment",
         "FormatCommentsClick", "", K::Comments},
        {"FormatCell", "Format", "", "Table Ce&ll", "Ctrl+D", true, "btnTd", "TD", "Table Cell", "FormatCellClick",
         "td", K::Cell},
        {"FormatRow", "Format", "", "Table &Row", "Ctrl+R", false, "btnTr", "TR", "Table Row", "FormatRowClick", "tr",
         K::Wrap},
        {"Heading11", "Format", "&Heading", "Heading &1", "Ctrl+1", true, "btnH1", "H1", "Heading 1", "Heading11Click",
         "h1", K::Wrap},
        {"Heading21", "Format", "&Heading", "Heading &2", "Ctrl+2", false, "btnH2", "H2", "Heading 2", "Heading21Click",
         "h2", K::Wrap},
        {"Heading31", "Format", "&Heading", "Heading &3", "Ctrl+3", false, "btnH3", "H3", "Heading 3", "Heading31Click",
         "h3", K::Wrap},
        {"Heading41", "Format", "&Heading", "Heading &4", "Ctrl+4", false, "btnH4", "H4", "Heading 4", "Heading41Click",
         "h4", K::Wrap},
        {"Heading51", "Format", "&Heading", "Heading &5", "Ctrl+5", false, "btnH5", "H5", "Heading 5", "Heading51Click",
         "h5", K::Wrap},
        {"Heading61", "Format", "&Heading", "Heading &6", "Ctrl+6", false, "btnH6", "H6", "Heading 6", "Heading61Click",
         "h6", K::Wrap},
        {"FormatOrderedList", "Format", "", "Or&dered List", "Ctrl+O", true, "btnOl", "OL", "Ordered LIst",
         "FormatOrderedListClick", "ol", K::Wrap},
        {"UnorderedList1", "Format", "", "&Unordered List", "Ctrl+U", false, "btnUl", "UL", "Unordered List",
         "UnorderedList1Click", "ul", K::Wrap},
        {"FormatLineItem", "Format", "", "&List Item", "Ctrl+L", false, "btnListItem", "LI", "List Item",
         "FormatLineItemClick", "li", K::Wrap},
        {"FormatText", "Format", "", "&Typed Text", "Ctrl+Y", true, "btnTypedText", "TT", "Typed Text",
         "FormatTextClick", "tt", K::Wrap},
        {"PreformattedText1", "Format", "", "Pre-f&ormatted Text", "Ctrl+W", false, "btnPre", "PR",
         "Pre-formatted Text", "PreformattedText1Click", "pre", K::Wrap},
        {"Marquee1", "Special", "", "&Marquee", "Alt+Shift+W", false, "", "", "", "Marquee1Click", "marquee", K::Wrap},
        {"SpecialBlink", "Special", "", "&Blink", "Alt+Shift+B", false, "", "", "", "SpecialBlinkClick", "blink",
         K::Wrap},
    };
    return commands;
}

const TFormatCommand* FindFormatCommand(std::string_view name)
{
    // Marquee1 and SpecialBlink have an empty button name, so without this test an empty name
    // would match Marquee1.
    if (name.empty()) return nullptr;
    // The match is exact and case-sensitive: "formatUnderline" is found, "FormatUnderline" is not.
    // Iterating by reference matters, since the address returned must be that of the table entry
    // and not of a loop copy.
    for (const TFormatCommand& c : FormatCommands())
        if (name == c.item || name == c.button || name == c.handler) return &c;
    return nullptr;
}

TEditResult RunFormatCommand(const TFormatCommand& command, const TEditContext& ctx)
{
    switch (command.kind) {
    case TFormatKind::Comments: return FormatComments(ctx);
    case TFormatKind::Cell: return FormatCell(ctx);
    // Leaves the switch for the shared return below. A kind added to the enum without its own case
    // would also end there and run as a plain wrap of its tag.
    case TFormatKind::Wrap: break;
    }
    return WrapSelection(ctx, command.tag);
}

const std::vector<TClosingTagCommand>& ClosingTagCommands()
{
    // Each shortcut is that of the matching format command with Shift added, so Ctrl+B gives
    // Ctrl+Shift+B and Alt+U gives Alt+Shift+U; keep the two tables in step. Texts are stored
    // complete with brackets because InsertClosingTag adds none.
    static const std::vector<TClosingTagCommand> commands = {
        {"Bold1", "Bold", "Ctrl+Shift+B", "Bold1Click", "</b>"},
        {"Italic1", "Italic", "Ctrl+Shift+I", "Italic1Click", "</i>"},
        {"Underline2", "Underline", "Alt+Shift+U", "Underline2Click", "</u>"},
        {"Paragraph1", "Paragraph", "Ctrl+Shift+P", "Paragraph1Click", "</p>"},
        {"Comments1", "Comments", "Ctrl+Shift+N", "Comments1Click", " -->"},
        {"Center1", "Center", "Ctrl+Shift+T", "Center1Click", "</center>"},
        {"tablecell1", "table cell", "Ctrl+Shift+D", "tablecell1Click", "</td>"},
        {"tablerow1", "table row", "Ctrl+Shift+R", "tablerow1Click", "</tr>"},
        {"unorderedlist2", "unordered list", "Ctrl+Shift+U", "unorderedlist2Click", "</ul>"},
        {"orderedlist1", "ordered list", "Ctrl+Shift+O", "orderedlist1Click", "</ol>"},
        {"lineitem1", "line item", "Ctrl+Shift+L", "lineitem1Click", "</li>"},
        {"preformatted1", "preformatted", "Ctrl+Shift+W", "preformatted1Click", "</pre>"},
        {"typedtext1", "typed text", "Ctrl+Shift+Y", "typedtext1Click", "</tt>"},
        {"h11", "h1", "Ctrl+Shift+1", "h11Click", "</h1>"},
        {"h21", "h2", "Ctrl+Shift+2", "h21Click", "</h2>"},
        {"h31", "h3", "Ctrl+Shift+3", "h31Click", "</h3>"},
        {"h41", "h4", "Ctrl+Shift+4", "h41Click", "</h4>"},
        {"h51", "h5", "Ctrl+Shift+5", "h51Click", "</h5>"},
        {"h61", "h6", "Ctrl+Shift+6", "h61Click", "</h6>"},
    };
    return commands;
}
