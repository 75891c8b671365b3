#pragma once
#include <string_view>
#include <vector>

#include "editing/core/EditResult.h"

// The format commands: each puts one element into the text at the caret.
// With text selected the selection is wrapped in an opening and a closing
// tag; with nothing selected the opening tag goes in alone; while Shift alone
// is held in the editor only the closing tag goes in. Tag names and closing
// texts are stored in lower case and written in the tag case.

// Wraps the selection in the element `name` (lower case: "b", "h1").
// Does nothing while the Shift-Ctrl-held state is set; inserts "</name>" and
// ends the Shift-held state while that is set. Otherwise writes "<name>" (and
// with a selection S: "<name>" + S + "</name>"); with keep-selection on,
// selects the old selection again between the tags (start P + length of the
// name + 2, length as before), else leaves the caret after the inserted text.
TEditResult WrapSelection(const TEditContext& ctx, std::string_view name);

// Replaces the selection with the closing text (such as "</b>" or " -->") in
// the tag case and ends the Shift-held state. Reads neither key state and
// never keeps a selection.
TEditResult InsertClosingTag(const TEditContext& ctx, std::string_view closingText);

// The Comments command: " -->" while Shift is held (ending the Shift-held
// state); "<!-- " + S + " -->" around a selection S; "<!-- " alone at the
// caret. It ignores the Shift-Ctrl-held state, converts no case, never
// colours and never keeps the selection.
TEditResult FormatComments(const TEditContext& ctx);

// The Table Cell command. With the full cell tag off it is WrapSelection of
// "td". With it on, the opening tag is the full cell tag
// "td width=\"\" align=\"\" valign=\"\" bgcolor=\"\"" in the tag case, the
// closing tag "</td>", neither key state is read, and with keep-selection on
// the old selection is selected again 43 bytes after its old start.
TEditResult FormatCell(const TEditContext& ctx);

// The full cell tag's name and attributes, lower case, without the brackets.
inline constexpr std::string_view kFullCellTag = "td width=\"\" align=\"\" valign=\"\" bgcolor=\"\"";

enum class TFormatKind { Wrap, Comments, Cell };

// One format command: its menu item, tool button and what it does. Menu item,
// shortcut and tool button all run the same handler.
struct TFormatCommand {
    const char* item;          // menu item, "FormatBold"
    const char* menu;          // "Format" or "Special"
    const char* submenu;       // "&Heading" for the headings, "" otherwise
    const char* caption;       // "&Bold"
    const char* shortcut;      // "Ctrl+B"
    bool separatorBefore;      // a separator stands before the item (or its submenu)
    const char* button;        // tool button on pnlFormat, "" when there is none
    const char* buttonCaption; // "!--"; "" for a button that shows a picture
    const char* buttonHint;    // "Comment"; "" when there is no button
    const char* handler;       // "FormatBoldClick"
    const char* tag;           // "b"; "" for Comments
    TFormatKind kind;
};

// Every format command, in menu order (the Format menu, then Marquee and
// Blink of the Special menu).
const std::vector<TFormatCommand>& FormatCommands();

// The command whose menu item, tool button or handler is `name`; nullptr if none.
const TFormatCommand* FindFormatCommand(std::string_view name);

// Runs a format command of the table.
TEditResult RunFormatCommand(const TFormatCommand& command, const TEditContext& ctx);

// The hidden top-level menu whose items are never shown but whose shortcut
// keys insert closing tags.
inline constexpr const char* kClosingTagsMenu = "ClosingTags1";
inline constexpr const char* kClosingTagsMenuCaption = "Hidden";

struct TClosingTagCommand {
    const char* item;     // "Bold1"
    const char* caption;  // "Bold"
    const char* shortcut; // "Ctrl+Shift+B"
    const char* handler;  // "Bold1Click"
    const char* text;     // "</b>", passed to InsertClosingTag
};

// Every closing-tag item of the hidden menu, in menu order.
const std::vector<TClosingTagCommand>& ClosingTagCommands();
