#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the element dialogs and the document-level commands share: where their
// text goes, how appended lines are joined to the document, and the plain
// records that hold their fixed texts and remembered settings.

// Where a piece of generated markup goes.
enum class TMarkupPlace {
    // In place of the editor's selection, or at the caret when nothing is
    // selected. The caret ends after the new text.
    ReplaceSelection,
    // After the last character of the document, whatever the caret and the
    // selection; the selection is dropped and the caret ends at the very end.
    AppendAtEnd,
};

// One edit of the document: `text` goes to `place`, byte for byte.
struct TMarkupEdit {
    TMarkupPlace place = TMarkupPlace::ReplaceSelection;
    std::string text;
};

// The editor's line break.
inline constexpr const char* kMarkupLineBreak = "\r\n";

// Whether the document's last line is still open: the text is not empty and
// does not end with a line break (CR or LF).
bool DocumentEndsOpen(std::string_view documentText);

// The bytes that adding `lines` one after another as new last lines puts at
// the end of a document. Each line is added like the editor's add-line
// operation: after a line break, the line and a line break; after an open
// last line, a line break and the line. So an empty first line only ends an
// open last line of the document. An empty line that follows a line of the
// same block always stays a line of its own.
std::string AppendLinesText(bool documentEndsOpen, const std::vector<std::string>& lines);

// A document with a selection, and the result of applying an edit to it.
struct TMarkupDocument {
    std::string text;
    std::size_t selStart = 0;  // byte offset
    std::size_t selLength = 0; // bytes; 0 means only a caret
};

// Applies `edit` the way the editor does and returns the new text with the
// caret (selStart, selLength 0) after the inserted text.
TMarkupDocument ApplyMarkupEdit(const TMarkupDocument& doc, const TMarkupEdit& edit);

// The fixed texts of one control of a dialog; a null member means the
// control has no such text.
struct TControlText {
    const char* name;    // control name
    const char* label;   // label in front of it, or its own caption
    const char* initial; // initial text
    const char* hint;    // tool tip
};

// A remembered setting: its key in the dialog's section and its default.
struct TIntSetting {
    const char* key;
    long def;
};
struct TBoolSetting {
    const char* key;
    bool def;
};
struct TStringSetting {
    const char* key;
    const char* def;
};

// A main-window command that opens a dialog or inserts markup.
struct TCommandText {
    const char* handler;  // event handler name
    const char* caption;  // menu caption, with its "&" mark
    const char* shortcut; // in wxWidgets accelerator notation; empty for none
    const char* hint;     // tool button hint; empty when there is no tool button
};

// The buttons every element dialog has.
inline constexpr const char* kDialogOkCaption = "OK";
inline constexpr const char* kDialogCancelCaption = "Cancel";

namespace dialog_markup {

// `text` without leading and trailing blanks and control characters.
std::string TrimBlanks(std::string_view text);

} // namespace dialog_markup
