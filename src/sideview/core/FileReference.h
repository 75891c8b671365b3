#pragma once
#include <cstddef>
#include <string>

#include "app/core/MainRules.h"
#include "app/core/RecentFiles.h"
#include "sideview/core/SideRules.h"

// The text a file dropped into the editor becomes: an image tag, a
// style-sheet link or an anchor around the selection.

struct TFileReferenceInput {
    std::string path;               // the dropped file, full path
    std::string selectedText;       // the editor's selection; empty with only a caret
    std::string imagePrefix;        // "preimage", put before an image's name
    bool lowerCase = true;          // the tag case
    std::string lineBreak = "\r\n"; // the document's line break, after an image tag
    int width = 0;                  // the image's size in pixels (images only)
    int height = 0;
    // Whether file names are case-sensitive here: an image's name then
    // keeps its case, as a server of such a system needs it.
    bool caseSensitiveNames = kCaseSensitiveNames;
};

struct TFileReference {
    TDropKind kind = TDropKind::Anchor;
    std::string text;          // replaces the selection
    std::size_t caretBack = 0; // bytes the caret moves back from the end of `text`
};

// The reference for `in.path`. An image's source is the prefix followed by
// the file's name, lower-cased where names are not case-sensitive; links and
// anchors carry the name as it is. Every name is written as attribute text
// ("&", '"' and "<" as character references).
TFileReference FileReferenceMarkup(const TFileReferenceInput& in, const char* separators = kPathSeparators);
