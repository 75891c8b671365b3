/*
 * Converts stored setting text to numbers and flags, handing back the caller's default when the
 * text is not entirely a number that fits an int.
 */
#include "app/core/SettingsValue.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

bool ParseWhole(const std::string& digits, int base, long& out)
{
    if (digits.empty()) return false;
    // strtol accepts leading blanks and a sign in front of hex digits; a
    // stored value may not carry either.
    char first = digits[0];
    if (first == ' ' || first == '\t' || first == '+' || (base == 16 && first == '-')) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(digits.c_str(), &end, base);
    if (errno == ERANGE || end != digits.c_str() + digits.size()) return false;
    // Needed where long has 64 bits: 3000000000 raises no ERANGE there.
    if (v > INT_MAX || v < INT_MIN) return false;
    out = v;
    return true;
}

} // namespace

long ParseSettingInteger(const std::string& text, long def)
{
    long v = 0;
    // "0x1F" gives 31; a bare "0x" is read as decimal, stops at the x and yields def.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return ParseWhole(text.substr(2), 16, v) ? v : def;
    return ParseWhole(text, 10, v) ? v : def;
}

std::string FormatSettingInteger(long value) { return std::to_string(value); }

// "2" is true; "true" is no number and yields def.
bool ParseSettingBool(const std::string& text, bool def) { return ParseSettingInteger(text, def ? 1 : 0) != 0; }
