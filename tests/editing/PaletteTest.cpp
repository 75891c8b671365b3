/*
 * Checks the sixteen palette entries as hex text and as screen colours, inside and outside the
 * valid range of 0 to 15. PaletteHex writes an entry with its letters as stored, and ToTagCase
 * then gives it the case of the document.
 */
#include <gtest/gtest.h>

#include <string>

#include "editing/Palette.h"
#include "editing/MarkupCase.h"

TEST(Palette, HexTextsInStoredLetters)
{
    const char* const expected[kPaletteSize] = {
        "000000", "800000", "008000", "808000", "000080", "800080", "008080", "c0c0c0",
        "808080", "FF0000", "00FF00", "FFFF00", "0000FF", "FF00FF", "00FFFF", "FFFFFF"};
    for (int i = 0; i < kPaletteSize; ++i) {
        std::string text = "unchanged";
        PaletteHex(i, text);
        EXPECT_EQ(text, expected[i]) << i;
    }
    // Silver is stored in small letters and red in capitals, so conversion is tried on both kinds.
    std::string silver, red;
    PaletteHex(7, silver);
    PaletteHex(9, red);
    EXPECT_EQ(ToTagCase(silver, TTagCase::Lower), "c0c0c0");
    EXPECT_EQ(ToTagCase(red, TTagCase::Lower), "ff0000");
    EXPECT_EQ(ToTagCase(silver, TTagCase::Upper), "C0C0C0");
}

TEST(Palette, IndexOutsideLeavesTextAsItWas)
{
    // 16 is the first index past the end.
    for (int index : {-1, 16, 100}) {
        std::string text = "abc";
        PaletteHex(index, text);
        EXPECT_EQ(text, "abc") << index;
    }
}

// An index outside the palette gives black, the same as entry 0, so a caller cannot tell them
// apart by colour.
TEST(Palette, ScreenColours)
{
    struct TCase {
        int index;
        int r, g, b;
    };
    const TCase cases[] = {
        {4, 0, 0, 128},     {7, 192, 192, 192}, {9, 255, 0, 0},  {13, 255, 0, 255},
        {15, 255, 255, 255}, {0, 0, 0, 0},      {16, 0, 0, 0},   {-1, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        TRgb rgb = PaletteColor(c.index);
        EXPECT_EQ(rgb.r, c.r) << c.index;
        EXPECT_EQ(rgb.g, c.g) << c.index;
        EXPECT_EQ(rgb.b, c.b) << c.index;
    }
}
