/*
 * Changes ASCII letters only; digits, punctuation and bytes above 127 pass through as they are,
 * whatever the locale.
 */
#include "editing/TagCase.h"

std::string ToTagCase(std::string_view text, TTagCase tagCase)
{
    std::string out(text);
    if (tagCase == TTagCase::Lower) {
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    } else {
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}
