#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/DocumentText.h"

// The user's snippet files beside the program: the tag list "taglist.htx"
// and the quick scripts "qh1.htx" to "qh5.htx". Plain text, one entry or line
// per line, lines ended by CR LF.

inline constexpr const char* kTagListFile = "taglist.htx";
inline constexpr int kQuickScriptCount = 5;
// "qh1.htx" ... "qh5.htx" for n = 1 to 5.
std::string QuickScriptFile(int n);

// A snippet file as read: its lines (UTF-8) and the encoding it was read in,
// so that it can be written back in the same one.
struct TSnippetLines {
    std::vector<std::string> lines;
    TDocumentFormat format;
    std::string text;               // the decoded text the lines come from
    std::string lineBreak = "\r\n"; // the file's first line break (CR LF, LF or CR)
};

// Reads a snippet file's bytes. A line ends at a CR; an LF right after it is
// skipped, while an LF alone stays in the line's text. A last line without a
// line break is read too; a file that ends with a line break gives no empty
// last line, and an empty file gives no line at all. Reading stops at the
// first byte 26 (the old end-of-file mark). The bytes before that mark are
// decoded like a document: UTF-8 when valid, else Windows-1252.
TSnippetLines ReadSnippetLines(std::string_view bytes);

// The bytes of a snippet file: every line followed by `lineBreak`, encoded
// in `format` (UTF-8 when a line holds a character the encoding lacks).
std::string WriteSnippetLines(const std::vector<std::string>& lines, const TDocumentFormat& format,
                              const std::string& lineBreak = "\r\n");

// The ten entries a new tag list starts with.
const std::vector<std::string>& DefaultTagList();

// A quick script's title: its first line without the first three
// characters; empty when the line has three characters or fewer.
std::string ScriptTitle(std::string_view firstLine);

// The lines of an edit control's text (line breaks CR LF, LF or CR); a text
// that ends with a line break gives no empty last line, an empty text none.
std::vector<std::string> LinesOfText(std::string_view text);

// The label under the tag list editor: "10 Lines".
std::string LineCountLabel(std::size_t lines);

// Where the lines of a quick script go: after the caret line.
struct TScriptInsertion {
    bool changes = false;     // false when there is nothing to insert
    std::size_t position = 0; // where `text` is inserted
    std::string text;
    std::size_t caret = 0; // right after the inserted lines
};

// The editor around the caret, as the insertion needs it.
struct TCaretLine {
    // Start of the line after the caret line; npos when the caret is on the
    // last line of the text.
    std::size_t nextLineStart = std::string_view::npos;
    std::size_t textLength = 0;
    // The text is empty or ends with a line break.
    bool endsWithLineBreak = true;
};

// Inserts `lines` as new lines after the caret line, each ended by
// `lineBreak`. On the last line they are added at the end of the text: after
// a line break put in first, unless the text is empty or already ends with
// one (so an empty document starts with the script's first line).
TScriptInsertion ScriptInsertion(const std::vector<std::string>& lines, const TCaretLine& at,
                                 std::string_view lineBreak);
