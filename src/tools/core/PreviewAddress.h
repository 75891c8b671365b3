#pragma once
#include <string>

#include "app/core/MainRules.h"

// What the preview commands hand to a browser: the document's full path in
// local mode; in server mode the server root directly followed by the
// document's file name, whatever folder it is in (no slash is put between).
std::string PreviewAddress(bool localUpdate, const std::string& serverRoot, const std::string& documentPath,
                           const char* separators = kPathSeparators);

// The hints of the two browser buttons name the browser each reaches on this
// system (the preview library's browsers 1 and 2).
#ifdef _WIN32
inline constexpr const char* kBrowser1Hint = "Internet Explorer Preview";
inline constexpr const char* kBrowser2Hint = "Netscape Preview";
#else
inline constexpr const char* kBrowser1Hint = "Chromium Preview";
inline constexpr const char* kBrowser2Hint = "Firefox Preview";
#endif
