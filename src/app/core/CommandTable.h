#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/core/Commands.h"

// The main window's commands, one row each. The menu bar, the editor's popup
// menu, the three tool bars and the shortcuts are all built from these rows;
// a part of the window binds a handler to the ids of its rows.

enum class TMenuKind { Normal, Check, Separator };
enum class TToolBar { None, Standard, Extended, Custom };

struct TCommandRow {
    int id = 0;              // 0 for a separator row
    std::string menu;        // "&File", "&View/E&xplorer View"; "" for no menu item
    std::string caption;     // "&Bold"
    std::string accelerator; // "Ctrl+B", written Ctrl, Shift, Alt, key; "" for none
    TMenuKind kind = TMenuKind::Normal;
    TToolBar bar = TToolBar::None;
    int barPosition = 0;       // left to right within its bar
    std::string buttonCaption; // caption of a button without a picture: "TD", " Script"
    std::string art;           // a stock picture of the window library ("wxART_NEW"), or ""
    std::string icon;          // resources/icons/<icon>.svg, or ""
    std::string control;       // the control's name: "btnBold"; "" when it has none
    std::string hint;          // tool tip
    std::string handler;       // "FormatBoldClick": who runs the command
};

// Every row: menu rows in menu order (top-level menus and sub-menus appear
// where their first row is), then the rows without a menu item.
const std::vector<TCommandRow>& CommandTable();

// The row of `id`; nullptr when no row has it.
const TCommandRow* FindCommand(int id);
// The row whose handler is `handler`; nullptr when none.
const TCommandRow* FindCommandByHandler(std::string_view handler);

// The rows of one tool bar, left to right.
std::vector<const TCommandRow*> ToolBarRows(TToolBar bar);

// The editor's popup menu: its own captions; id 0 is a separator.
struct TPopupRow {
    int id;
    const char* caption;
};
const std::vector<TPopupRow>& PopupMenuRows();

// A shortcut in one spelling: modifiers in the order Ctrl, Shift, Alt, then
// the key, with a letter key in upper case ("alt+shift+w" -> "Shift+Alt+W").
// "" for "" and for a text that is no shortcut (no key, unknown modifier).
std::string CanonicalAccelerator(std::string_view accelerator);

// The name a command goes by in the error log: its handler's name, else its
// caption without "&" and a trailing "..."; "command <id>" for an id that
// has no row (an item of a reserved range).
std::string CommandName(int id);
