#pragma once
#include <functional>
#include <string>

#include <wx/gdicmn.h>

class TBody;

// What putting a file's reference into the editor needs of the window.
struct TFileReferenceTarget {
    TBody& body;
    std::string imagePrefix; // "preimage"
    bool lowerCase = true;   // the tag case
    // The picture's size in pixels, read from the file itself.
    std::function<wxSize(const std::string& path)> pictureSize;
    // Colours the text near the caret; empty when colouring is off.
    std::function<void()> recolorNearCaret;
};

// Puts the image tag, style-sheet link or anchor for `path` in place of the
// selection; after an anchor the caret stands before its closing tag.
void InsertFileReference(const std::string& path, const TFileReferenceTarget& target);
