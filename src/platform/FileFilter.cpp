/*
 * Copies a filter text character by character, flipping between name and pattern at each "|" and
 * widening only the ASCII letters inside patterns.
 */
#include "platform/FileFilter.h"

namespace {
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
} // namespace

std::string CaseBlindWildcard(std::string_view wildcard)
{
    std::string out;
    bool pattern = false; // the parts after every odd "|" are patterns
    for (const char c : wildcard) {
        if (c == '|') {
            pattern = !pattern;
            out += c;
            continue;
        }
        // Digits, "*", "." and ";" pass unchanged, so "*.mp3" becomes "*.[mM][pP]3".
        if (!pattern || !IsAsciiLetter(c)) {
            out += c;
            continue;
        }
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        const char upper = static_cast<char>(lower - 32);
        out += '[';
        out += lower;
        out += upper;
        out += ']';
    }
    return out;
}
