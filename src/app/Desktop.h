#pragma once
// What the desktop's window system knows of keys and tells screen readers,
// where the window library does not reach: on Linux through GTK and its
// accessibility interface (ATK, which screen readers read over AT-SPI).
#include <functional>

#include <wx/intl.h>
#include <wx/string.h>

class wxAuiToolBar;
class wxKeyEvent;
class wxNotebook;
class wxTreeCtrl;
class wxTopLevelWindow;
class wxWindow;

// The digit 0..9 printed on the key of `event`, whatever Shift makes of it
// (Shift+9 gives "(" on a US keyboard and ")" on a German one); -1 for any
// other key.
int DigitKeyOf(const wxKeyEvent& event);

// Shows the letter of a page's caption ("Too&ls") underlined on its tab,
// where the window library shows the caption without it.
void ShowPageLetter(wxNotebook& book, size_t index, const wxString& caption);

enum class TAccessibleRole { Panel, StatusBar, Tree, List, ToolBar };

// Tells screen readers what `window` is and its name.
void SetAccessibleRole(wxWindow& window, TAccessibleRole role, const wxString& name);
// A longer text read after the name (the status bar's texts).
void SetAccessibleDescription(wxWindow& window, const wxString& description);

// Shows each tool of `bar` to screen readers as a push button named by its
// hint (its short help), inside a tool bar named `name`: its state follows
// the tool's (enabled, shown), its place the tool's, and its "click" action
// calls `click` with the tool's id. Call once the bar holds its tools.
void ExposeToolBar(wxAuiToolBar& bar, const wxString& name, std::function<void(int id)> click);

// Gives `tree` expander buttons the program draws itself, in the tree's text
// colour. GTK's are the theme's symbolic SVG pictures, and drawing them
// loads an SVG reader (librsvg with libxml2, some 8 MB) for those alone; the
// Windows tree draws its own buttons.
void UseOwnTreeButtons(wxTreeCtrl& tree);

// How long the text caret stays lit and then dark when it blinks, as the
// desktop sets it (GTK: half its blink cycle of 1.2 s by default; Windows:
// the caret blink rate); 0 when the desktop asks for a caret that does not
// blink.
int CaretBlinkPeriodMs();

// The direction the desktop lays windows out in, left to right or right to
// left: on GTK its default direction, which it takes from the language it
// is translated into. The window library would otherwise look the language
// up in a table of every language it knows, built for that question alone
// (some 0.45 MiB kept for the program's life). wxLayout_Default on Windows:
// the window library asks the system there.
wxLayoutDirection DesktopLayoutDirection();

// For a window whose area its children cover (the main window, the panes
// around the editor): on GTK the theme draws the main window's background
// under everything, so wx need not set up a device context to erase the
// window at every redraw of a control inside it (each blink of the caret).
// Windows erases it as before.
void LeaveBackgroundToTheme(wxWindow& window);

// Before a window is first shown: its window-system window takes the size
// the window has now, so that nothing in it is laid out at a placeholder
// size first (a frame's menu bar and status bar at 2x1 pixels).
void SizeBeforeFirstShow(wxTopLevelWindow& window);
