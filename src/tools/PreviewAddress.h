#pragma once
#include <string>

#include "app/MainRules.h"

// What the preview commands hand to a browser: the document's full path in
// local mode; in server mode the server root directly followed by the
// document's file name, whatever folder it is in (no slash is put between).
std::string PreviewAddress(bool localUpdate, const std::string& serverRoot,
                           const std::string& documentPath,
                           const char* separators = kPathSeparators);
