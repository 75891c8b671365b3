#pragma once
#include <string>

// The 16 basic colours offered by the colour bar, the colour finder, the
// options dialog, the font and line dialogs and the New dialog, in the
// cell order of every colour grid that shows them.

inline constexpr int kPaletteSize = 16;

// A screen colour; the window layer turns it into its own colour type.
struct TRgb {
    unsigned char r, g, b;
    bool operator==(const TRgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// Sets `text` to the six hex digits of palette entry `index` (red, green,
// blue), stored in the letters the palette keeps: silver ("c0c0c0") in small
// letters, all others in capitals. For an index outside 0 to 15 `text` is left
// as it was.
void PaletteHex(int index, std::string& text);

// The screen colour of palette entry `index`; black for an index outside 0 to 15.
TRgb PaletteColor(int index);
