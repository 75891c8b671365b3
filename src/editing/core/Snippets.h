#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "editing/core/EditResult.h"

// Commands that put a fixed snippet of markup or a special character in place
// of the selection (or at the caret), leaving the caret after it.

// Replaces the selection with `text` in the tag case; the local colouring
// pass follows while colouring is on.
TEditResult InsertInTagCase(const TEditContext& ctx, std::string_view text);

// Replaces the selection with `text` exactly as given (no case conversion).
// While colouring is on, the inserted text is painted in the syntax colour
// and the caret stays after it; text typed next is in the window-text colour.
TEditResult InsertEntity(const TEditContext& ctx, std::string_view text);

// One fixed snippet of the Insert and Special menus.
struct TSnippet {
    const char* item;          // menu item, "InsertBreak"
    const char* menu;          // "Insert" or "Special"
    const char* caption;       // "&Line Break"
    const char* shortcut;      // "Ctrl+K"; "" when there is none
    const char* button;        // tool button, "" when there is none
    const char* buttonCaption; // "BR"
    const char* buttonHint;    // "Line Break"
    const char* buttonPanel;   // "pnlFormat"
    const char* handler;       // "InsertBreakClick"
    // The texts as stored, each converted to the tag case and inserted in
    // turn ("\r\n" is a line break). All snippets but the list box have one.
    std::vector<std::string> pieces;
    // Run the local colouring pass after each piece while colouring is on.
    bool recolor;
};

// Every fixed snippet, in the order of the snippet table.
const std::vector<TSnippet>& FixedSnippets();

// The snippet whose menu item, tool button or handler is `name`; nullptr if none.
const TSnippet* FindSnippet(std::string_view name);

// Inserts a fixed snippet: its pieces in the tag case, one after the other,
// with the local colouring pass after each one where the snippet asks for it.
TEditResult InsertSnippet(const TEditContext& ctx, const TSnippet& snippet);

// One special character of the Special and Insert menus, inserted through
// InsertEntity.
struct TSpecialChar {
    const char* item;          // "SpecialCopy"
    const char* menu;          // "Special" or "Insert"
    const char* caption;       // "&Copyright"
    const char* shortcut;      // "Alt+Shift+C"; "" when there is none
    bool separatorBefore;      // in the Special menu, a separator stands before the item
    const char* button;        // "btnBreak" or ""
    const char* buttonCaption; // "SP"
    const char* buttonHint;    // "Space"
    const char* buttonPanel;   // "pnlFormat"
    const char* handler;       // "SpecialCopyClick"
    const char* text;          // "&copy;"
};

// Every special character, in menu order.
const std::vector<TSpecialChar>& SpecialChars();

// The special character whose menu item, tool button or handler is `name`;
// nullptr if none.
const TSpecialChar* FindSpecialChar(std::string_view name);

// The insert commands that open an element dialog; after the dialog closes,
// whatever closed it, the local colouring pass runs while colouring is on.
struct TDialogCommand {
    const char* item;       // "InsertHlink"
    const char* menu;       // "Insert"
    const char* caption;    // "An&chor"
    const char* shortcut;   // "Ctrl+Shift+A"
    const char* button;     // tool button on pnlTools, "btnLink"
    const char* buttonHint; // "Anchor"
    const char* handler;    // "InsertHlinkClick"
    const char* dialog;     // "TfrmLink"
};

const std::vector<TDialogCommand>& DialogCommands();
