#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Format Document: the page indented by libtidy. The text's own line break
// (CR LF, LF or CR, as the first one in it) is used throughout, character
// references are kept as written, characters stay characters, and nothing
// is added that the page did not have (no generator mark; a page without
// <html> stays a fragment).

struct TFormatOptions {
    int indentSpaces = 2;
    int wrapColumn = 0; // 0: lines are not wrapped
};

struct TFormatResult {
    bool ok = false;
    std::string text;
    std::string message; // why it failed
};

TFormatResult FormatDocument(std::string_view text, const TFormatOptions& options);

// Where the caret goes in the formatted text: on the same element, as many
// characters other than blanks and line breaks past the start of the start
// tag it was in or after as before.
std::size_t CaretAfterFormat(std::string_view before, std::size_t caret, std::string_view after);
