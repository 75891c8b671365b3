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

// The contrast of two colours as the ratio of their relative luminances
// (each plus 0.05), 1 for equal colours up to 21 for black on white.
double ContrastRatio(TRgb a, TRgb b);

// A text colour that reads on `background`: `wanted` itself where its
// contrast is at least kReadableContrast, else `wanted` mixed towards white
// (on a dark background) or black (on a light one) just far enough.
inline constexpr double kReadableContrast = 4.5;
TRgb ReadableOn(TRgb wanted, TRgb background);

// The ink the tool-bar pictures are drawn in (resources/icons).
inline constexpr TRgb kPictureInk{0x2e, 0x3a, 0x46};

// The colour a tool-bar picture's `drawn` colour shows in on a bar of colour
// `face` whose texts are `foreground`: unchanged on a light bar and where it
// stands out (a contrast of kPictureContrast); on a dark bar the pictures'
// ink becomes the foreground and any other colour too dark to stand out is
// lightened until it reads (ReadableOn).
inline constexpr double kPictureContrast = 3.0;
TRgb PictureColourOn(TRgb drawn, TRgb face, TRgb foreground);
