#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The copy of the editor's text that the live preview hands to its web
// engine: every start tag carries the attribute data-qsrc="k", where k counts
// the marked tags from 0 in source order and starts[k] is the byte position
// of that tag's "<" in the editor's text. The engine reports a click as the
// k of the nearest marked element, and the caret is shown as the element of
// the last mark at or before it.
struct TSourceMarks {
    std::string html;
    std::vector<std::size_t> starts;
};

inline constexpr const char* kSourceMarkAttribute = "data-qsrc";

// Marks the start tags of `text`. Comments, declarations, processing
// instructions, end tags and the contents of the raw-text elements (script,
// style, textarea, title, xmp, iframe, noembed, noframes) are copied
// unmarked; a tag that is not closed before the end of the text ends the
// marking, and the rest is copied as it is.
TSourceMarks MarkSourceElements(std::string_view text);

// The mark of the element at `position` of the editor's text: the last mark
// whose tag starts at or before it; -1 before the first one.
int MarkAtPosition(const std::vector<std::size_t>& starts, std::size_t position);

// Where a click on mark `mark` puts the caret: the position of its "<";
// -1 for a mark that is not in `starts`.
long PositionOfMark(const std::vector<std::size_t>& starts, long mark);

// The file address of a local path, with every byte outside the characters
// an address keeps as they are written as %XX: "/home/a b/x.html" gives
// "file:///home/a%20b/x.html", "C:\\Web\\x.html" gives "file:///C:/Web/x.html"
// and "\\\\server\\share\\x.html" gives "file://server/share/x.html". An
// empty path gives an empty address (an untitled page has no base).
std::string FileAddress(const std::string& path);

// A link clicked in the preview opens in the user's browser only when its
// address is of a kind a browser shows (http, https, ftp, file, mailto);
// javascript:, data: and the like are not handed on.
bool IsOpenableLink(const std::string& address);

// Whether live updates wait for a key: the text is longer than `limit`
// bytes (a limit of 0 or less pauses nothing).
bool LiveUpdatesPaused(std::size_t length, long limit);

// What the pane says while live updates are paused.
std::string PausedNotice(long limit, const std::string& refreshKey);
