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

// Lines and columns turned into byte offsets and back over one text (as
// OffsetOfPlace and PlaceOfOffset below), in time that grows with the text
// once, not with each place: the line starts are found once, and a place on
// the line of the one asked before walks on from it.
class TTextPlaces {
public:
    // With `controlsTakeNoColumn`, the columns given to Offset count no
    // control character but tab and escape, as tidy counts them (it reads
    // past a NUL, for one); the columns it and Place give back always count
    // every character.
    explicit TTextPlaces(std::string_view text, bool controlsTakeNoColumn = false);
    // The offset of a line and column; `line` and `column` become the place
    // that offset has (a place past a line's end or the text's is moved there).
    std::size_t Offset(std::size_t& line, std::size_t& column);
    void Place(std::size_t offset, std::size_t& line, std::size_t& column);

private:
    // Walks from the cursor (or the line's start) to `column` or `offset`.
    void Walk(std::size_t lineIndex, std::size_t column, std::size_t offset);

    std::string_view text_;
    bool controlsTakeNoColumn_;
    std::vector<std::size_t> starts_, ends_; // each line's first byte and its line break
    // The cursor, the place found last: its line, its column as Offset counts
    // it, its column in characters, its byte offset.
    std::size_t line_ = 0, column_ = 1, characters_ = 1, offset_ = 0;
};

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
