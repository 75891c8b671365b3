#pragma once
#include <string>

// How settings values are written as text and read back.
// Integers: decimal, or hexadecimal after "0x"/"0X" when the text is longer
// than two characters. Text that does not convert gives the default.
long ParseSettingInteger(const std::string& text, long def);
std::string FormatSettingInteger(long value);
// Booleans are stored as "1" and "0"; any non-zero number reads as true.
bool ParseSettingBool(const std::string& text, bool def);
inline std::string FormatSettingBool(bool value) { return value ? "1" : "0"; }
