#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Find, Replace, Replace All, Go to line and the Undo enabling rules, over the
// editor's UTF-8 text. Positions are byte offsets; a CR LF counts as two.

// ---- Case --------------------------------------------------------------

// Lower-cases the ASCII letters and the Latin letters of Windows-1252
// (À..Þ except ×, Š, Œ, Ž) in UTF-8 text. Every letter keeps its byte
// length, so positions in the result are positions in the input.
std::string LowerCaseText(std::string_view text);

// ---- Searching ---------------------------------------------------------

// The first occurrence of `what` in `text` at or after `from`, ignoring case;
// the match lies wholly inside the text. None when `what` is empty, `from` is
// past the end or nothing matches. Linear in the length of the text searched
// plus that of `what`, whatever they hold.
std::optional<std::size_t> SearchFrom(std::string_view text, std::string_view what, std::size_t from);

// "\"text\" not found."
std::string NotFoundMessage(std::string_view what);
// "2 replacements made."
std::string ReplacementsMadeMessage(std::size_t count);

// Where the find dialog's Find Next continues behind a match (the find dialog
// just behind it, the replace dialog one character further).
enum class TFindDialog { Find, Replace };

// The outcome of one Find Next. With an empty search text nothing happens
// (`acted` false) and the rest is unset.
struct TFindStep {
    bool acted = false;
    bool found = false;
    std::size_t selStart = 0, selLength = 0; // the match to select, when found
    std::size_t findStart = 0;               // the new FindStart
    std::string message;                     // information box text when not found
};

TFindStep FindNext(std::string_view text, std::string_view what, std::size_t findStart, TFindDialog dialog);

// The outcome of the replace dialog's Replace. `edit*` describe the one
// replacement to make (when `replaced`), in the text as it was; the selection
// and the search refer to the text after that replacement.
struct TReplaceStep {
    bool acted = false;
    bool replaced = false;
    std::size_t editStart = 0, editLength = 0; // replaced by the replacement text
    bool found = false;
    std::size_t selStart = 0, selLength = 0; // selection to leave
    std::size_t findStart = 0;
    std::string message; // when nothing more was found
};

TReplaceStep ReplaceNext(std::string_view text, std::size_t selStart, std::size_t selLength, std::string_view what,
                         std::string_view with, std::size_t findStart);

// Replace All: every occurrence from the top, left to right, each search
// resuming behind the inserted replacement. One pass over the text, linear
// in its length whatever the search text: the whole new text is computed at
// once, so that the editor can take it as one change.
struct TReplaceAll {
    bool acted = false; // false for an empty search text
    std::string text;   // the new text
    std::size_t count = 0;
    std::size_t lastEnd = 0; // in `text`, just behind the last replacement (0 when none)
    std::string message;
};

TReplaceAll ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

// Where Replace All replaces, for an editor that makes the replacements in
// place as one undo step: the start of every occurrence ReplaceAll finds
// (ignoring case, left to right, none overlapping), in the text as it stands.
// One pass, linear in the length of the text whatever the two texts hold;
// nothing of the text is copied.
struct TOccurrences {
    bool acted = false;          // false for an empty search text
    std::vector<std::size_t> at; // in increasing order
    std::string message;         // the Replace All message for their number
};

TOccurrences FindAllOccurrences(std::string_view text, std::string_view what);

// ---- Go to line --------------------------------------------------------

enum class TGoToLineAction {
    Ignore,     // empty entry: the dialog stays open
    NotANumber, // conversion error box with `message`; the dialog stays open
    OutOfRange, // information box with `message`; the dialog stays open
    Go,         // caret to `caret`, scroll it into view, close the dialog
};

struct TGoToLine {
    TGoToLineAction action = TGoToLineAction::Ignore;
    std::string message;
    std::size_t caret = 0;
    long line = 0; // the number entered, for the status bar
};

inline constexpr const char* kLineOutOfRangeMessage = "Line number out of range.";

// The number of lines as the editor counts them: an empty last line is not
// counted.
std::size_t CountLines(std::string_view text);

// Decides the Go button of the go-to-line dialog. Line N (counted from 1) is
// reached by putting the caret at its end, before its line break; numbers from
// 1 to the line count minus 1 are accepted. 0 and negative numbers put the
// caret at the start of the text.
TGoToLine GoToLine(std::string_view entry, std::string_view text);

// ---- Undo ----------------------------------------------------------------

inline constexpr const char* kCannotUndoMessage = "The last action cannot be undone.";

// The Edit menu's Undo item and the Undo tool button keep separate enabled
// states; the editor popup's Undo item copies the menu item's.
struct TUndoState {
    bool menuEnabled = true;
    bool buttonEnabled = true;
};

enum class TUndoEvent {
    TextChanged, // any change of the editor's text
    Cut,
    Paste,
    WholeTextCommandFinished // Remove Empty Spaces, list conversions, tag case, Remove All Tags
};

TUndoState ApplyUndoEvent(TUndoState state, TUndoEvent event);

// What Undo (menu, button or popup) does: the editor's own undo when the menu
// item is enabled, otherwise the message.
enum class TUndoAction { UndoInEditor, ShowCannotUndo };
TUndoAction UndoClickAction(const TUndoState& state);

// A rectangle on the screen, in pixels.
struct TScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where a find dialog at `dialog` goes so that it no longer covers the found
// text at `match`, inside the display's work area `area`: the dialog keeps its
// left edge and moves just below the match when it fits there, else just
// above it; one too tall for either goes beside the match, right or left. A
// dialog that does not cover the match, or cannot leave it, stays where it is.
TScreenRect PlaceOffMatch(const TScreenRect& dialog, const TScreenRect& match, const TScreenRect& area);
