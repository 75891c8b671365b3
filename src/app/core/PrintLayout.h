#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Lays a document out for printing the way a teletype would: one header line
// and an empty line in the header font, then every line of the document in
// the body font. A line wider than the page continues on the next printed
// line, broken after the last character that fits; a tab advances to the next
// tab stop; when the next line would not fit above the bottom margin, it goes
// to a new page. The printout only draws what this returns.
//
// All sizes are in one unit of the caller's choice: device pixels with
// measuring callbacks, or characters and lines with the defaults.

// The pattern of the header's date and time.
inline constexpr const char* kPrintDatePattern = "mmm-dd-yy hh:nn";

// "path  -  Quillet date".
std::string PrintHeaderLine(std::string_view documentPath, std::string_view dateText);

struct TPrintLayoutOptions {
    int pageWidth = 80;  // usable width, left to right margin
    int pageHeight = 60; // usable height, top to bottom margin
    int headerLineHeight = 1;
    int bodyLineHeight = 1;
    int tabWidth = 8; // distance between tab stops: eight average body characters
    // Width of a piece of text (no tabs, no line breaks) in the header or body
    // font; empty means one unit per character.
    std::function<int(std::string_view)> measureHeader;
    std::function<int(std::string_view)> measureBody;
};

// A piece of text drawn at `x` from the left margin.
struct TPrintRun {
    int x = 0;
    std::string text;
};

struct TPrintLine {
    bool header = false;         // drawn in the header font, else the body font
    int y = 0;                   // from the top margin
    std::vector<TPrintRun> runs; // empty for an empty line
};

struct TPrintPage {
    std::vector<TPrintLine> lines;
};

// The pages for a document whose header line is `header` and whose text is
// `text`. The text's lines are split at CR LF, LF or CR; an empty last line is
// not printed. There is always at least one page.
std::vector<TPrintPage> LayoutPrintPages(std::string_view header, std::string_view text,
                                         const TPrintLayoutOptions& options);

// A printed line as text, for one-unit-per-character layouts: each run placed
// at its column, the gaps filled with blanks.
std::string PrintLineColumns(const TPrintLine& line);
