#pragma once
// The colours of the program's own pictures and texts on the desktop's
// theme, light or dark. The editor keeps the document's colours.
#include <string>

#include <wx/bmpbndl.h>
#include <wx/colour.h>

class wxWindow;

// The colours of a tool bar: its face and its texts.
struct TBarColours {
    wxColour face;
    wxColour foreground;
};
// The theme's: its button face and button text.
TBarColours ThemeBarColours();

// The colour a tool-bar picture's `drawn` colour shows in on a bar
// (PictureColourOn): the one place that decides it, for SVG and bitmap
// pictures alike.
wxColour PictureColour(const wxColour& drawn, const TBarColours& bar = ThemeBarColours());

// The SVG picture at `path`, `size` pixels at 1x, each of its colours as
// PictureColour shows it on `bar`; not Ok when the file cannot be read or
// drawn.
wxBitmapBundle ToolBarPicture(const std::string& path, const wxSize& size, const TBarColours& bar = ThemeBarColours());

// `wanted` as a text colour that reads on the background of `window`.
wxColour ReadableText(const wxColour& wanted, const wxWindow& window);
