#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One problem found in a document: where it is (line and column as an editor
// shows them, and the byte range it covers in the text that was checked),
// how bad it is, what kind of check found it, and what it says.

enum class TProblemLevel { Error, Warning };
enum class TProblemKind { Markup, Spelling, Link };

struct TProblem {
    std::size_t line = 1;   // from 1
    std::size_t column = 1; // from 1, in characters
    std::size_t offset = 0; // byte offset in the checked text
    std::size_t length = 0; // bytes the problem covers (0: only a place)
    TProblemLevel level = TProblemLevel::Warning;
    TProblemKind kind = TProblemKind::Markup;
    std::string message;
};

// "error" or "warning".
const char* ProblemLevelName(TProblemLevel level);

// Orders problems by place (offset, then level with errors first), stably.
void SortProblems(std::vector<TProblem>& problems);

// The byte offset of a line and column (both from 1, the column counting
// characters) in `text`. CR LF, a lone CR and a lone LF each end a line. A
// place past the end of its line gives the line's end; past the text, its end.
std::size_t OffsetOfPlace(std::string_view text, std::size_t line, std::size_t column);

// The line and column (from 1) of a byte offset, counted as OffsetOfPlace does.
void PlaceOfOffset(std::string_view text, std::size_t offset, std::size_t& line, std::size_t& column);

// How many bytes a problem at `offset` covers: a whole tag when it starts
// with "<" (up to its ">" on the same line, at most 200 bytes), else the word
// there; at least one character unless the place is at a line's end.
std::size_t ProblemSpan(std::string_view text, std::size_t offset);
