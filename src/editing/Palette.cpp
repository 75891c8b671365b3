/*
 * Keeps the palette as hex strings and decodes a screen colour from the same strings at each call,
 * so the code a command inserts and the colour on screen cannot differ.
 */
#include "editing/Palette.h"

namespace {

const char* const kPaletteHex[kPaletteSize] = {
    "000000",  // black
    "800000",  // maroon
    "008000",  // green
    "808000",  // olive
    "000080",  // navy
    "800080",  // purple
    "008080",  // teal
    "c0c0c0",  // silver
    "808080",  // grey
    "FF0000",  // red
    "00FF00",  // lime
    "FFFF00",  // yellow
    "0000FF",  // blue
    "FF00FF",  // fuchsia
    "00FFFF",  // aqua
    "FFFFFF",  // white
};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // A character that is no hex digit counts as 0.
    return 0;
}

unsigned char HexByte(const char* two)
{
    // The first digit is the high one: "c0" gives 12 * 16 + 0 = 192.
    return static_cast<unsigned char>(HexDigit(two[0]) * 16 + HexDigit(two[1]));
}

bool InPalette(int index) { return index >= 0 && index < kPaletteSize; }

}  // namespace

void PaletteHex(int index, std::string& text)
{
    if (InPalette(index)) text = kPaletteHex[index];
}

TRgb PaletteColor(int index)
{
    if (!InPalette(index)) return TRgb{0, 0, 0};
    const char* hex = kPaletteHex[index];
    return TRgb{HexByte(hex), HexByte(hex + 2), HexByte(hex + 4)};
}
