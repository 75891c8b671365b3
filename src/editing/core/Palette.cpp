/*
 * Turns palette indexes into hex text or screen colours, and adjusts colours until they stand out.
 * PictureColourOn hands the hard cases to ReadableOn, which blends with Mix and tests each blend
 * with ContrastRatio, itself built on Luminance and Linear. No state is kept between calls.
 */
#include "editing/core/Palette.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kPaletteHex[kPaletteSize] = {
    "000000", // black
    "800000", // maroon
    "008000", // green
    "808000", // olive
    "000080", // navy
    "800080", // purple
    "008080", // teal
    "c0c0c0", // silver
    "808080", // grey
    "FF0000", // red
    "00FF00", // lime
    "FFFF00", // yellow
    "0000FF", // blue
    "FF00FF", // fuchsia
    "00FFFF", // aqua
    "FFFFFF", // white
};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Any other character counts as 0, so HexByte needs no error path; "c0" gives 12 * 16 + 0 =
    // 192.
    return 0;
}

unsigned char HexByte(const char* two) { return static_cast<unsigned char>(HexDigit(two[0]) * 16 + HexDigit(two[1])); }

bool InPalette(int index) { return index >= 0 && index < kPaletteSize; }

} // namespace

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

namespace {

double Linear(unsigned char channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Below this a colour is nearer black than white (as much contrast to either).
constexpr double kDarkLuminance = 0.179;

double Luminance(TRgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

unsigned char Mix(unsigned char from, unsigned char to, int step, int steps)
{
    // The arithmetic is done in int, so a negative difference works: from 200 to 0, step 1 of 64
    // gives 200 - 3 = 197.
    return static_cast<unsigned char>(from + (to - from) * step / steps);
}

} // namespace

double ContrastRatio(TRgb a, TRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TRgb ReadableOn(TRgb wanted, TRgb background)
{
    // At the threshold both ends give nearly the same contrast, 1.05 / 0.229 and 0.229 / 0.05,
    // about 4.58. The chosen end therefore reaches 4.5 on any background.
    const unsigned char toward = Luminance(background) < kDarkLuminance ? 255 : 0;
    constexpr int kSteps = 64;
    for (int step = 0; step <= kSteps; ++step) {
        const TRgb c{Mix(wanted.r, toward, step, kSteps), Mix(wanted.g, toward, step, kSteps),
                     Mix(wanted.b, toward, step, kSteps)};
        if (ContrastRatio(c, background) >= kReadableContrast) return c;
    }
    return TRgb{toward, toward, toward};
}

TRgb PictureColourOn(TRgb drawn, TRgb face, TRgb foreground)
{
    // On a light bar every dark colour stands out and a light one is paper.
    if (Luminance(face) >= kDarkLuminance || ContrastRatio(drawn, face) >= kPictureContrast) return drawn;
    // The ink must match exactly, and the foreground replaces it only if readable itself;
    // otherwise the ink is lightened below.
    if (drawn == kPictureInk && ContrastRatio(foreground, face) >= kReadableContrast) return foreground;
    return ReadableOn(drawn, face);
}
