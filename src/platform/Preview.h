#pragma once
#include <string>

// What PreviewInBrowserFor returns besides the library's own 1 and 0.
// The browser did not answer in time: the call was abandoned, the window
// went on.
constexpr int kPreviewNoAnswer = -1;
// The address has no form the library can take (a file name outside the
// 8-bit code page with no short name).
constexpr int kPreviewNameNotPassable = -2;

// Hands `address` (UTF-8) to browser 1 or 2 through the preview library
// peekhost, in the 8-bit form it takes on this system. Returns the library's
// result (1, or 0 when that browser is not installed) or one of the two
// values above.
int PreviewInBrowserFor(int browser, const std::string& address);
