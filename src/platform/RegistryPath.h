#pragma once
#include <string>

// "a\\b" from "a" and "b"; either may be empty.
inline std::string JoinKeyPath(const std::string& a, const std::string& b)
{
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "\\" + b;
}
