#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "check/Problems.h"

// The HTML problems of a page as libtidy (the HTML5 tidy) reports them:
// unclosed and misnested elements, unknown elements and attributes, missing
// required attributes, duplicate ids, and what tidy says about the doctype the
// page declares. Only errors and warnings; tidy's notes and summaries are
// left out. The text is UTF-8 (invalid bytes and NUL bytes are allowed: tidy
// reports them like any other problem). At most `most` problems are kept (the
// first tidy reports). When `stop` says so (it is asked now and then), the
// check ends early with what it found so far. Safe to call from any thread.
std::vector<TProblem> CheckMarkup(std::string_view text, std::size_t most = static_cast<std::size_t>(-1),
                                  const std::function<bool()>& stop = {});

// The HTML problems of `text` worked out from those found in `before` (all
// of them, as CheckMarkup gives them), when what changed between the two
// cannot change what tidy reports, only where: letters, digits, blanks, line
// breaks and punctuation other than < > & typed or deleted inside a run of
// element content that holds more than blanks before and after, not next to
// a character reference or a "<". Then `problems` is what CheckMarkup(text)
// gives and the result is true; otherwise false (and the page is to be
// checked again).
bool MovedMarkupProblems(std::string_view before, const std::vector<TProblem>& problems, std::string_view text,
                         std::vector<TProblem>& moved);
