#pragma once
#include <string>

// Hands `address` (UTF-8) to browser 1 or 2 through the preview library
// peekhost, in the 8-bit form it takes on this system. Returns the library's
// result: 1, or 0 when that browser is not installed.
int PreviewInBrowserFor(int browser, const std::string& address);
