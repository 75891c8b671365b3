#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/core/Palette.h"
#include "editing/core/MarkupCase.h"

TEST(Palette, HexTextsInStoredLetters)
{
    const char* const expected[kPaletteSize] = {"000000", "800000", "008000", "808000", "000080", "800080",
                                                "008080", "c0c0c0", "808080", "FF0000", "00FF00", "FFFF00",
                                                "0000FF", "FF00FF", "00FFFF", "FFFFFF"};
    for (int i = 0; i < kPaletteSize; ++i) {
        std::string text = "unchanged";
        PaletteHex(i, text);
        EXPECT_EQ(text, expected[i]) << i;
    }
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

TEST(Palette, ScreenColours)
{
    struct TCase {
        int index;
        int r, g, b;
    };
    const TCase cases[] = {
        {4, 0, 0, 128},      {7, 192, 192, 192}, {9, 255, 0, 0}, {13, 255, 0, 255},
        {15, 255, 255, 255}, {0, 0, 0, 0},       {16, 0, 0, 0},  {-1, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        TRgb rgb = PaletteColor(c.index);
        EXPECT_EQ(rgb.r, c.r) << c.index;
        EXPECT_EQ(rgb.g, c.g) << c.index;
        EXPECT_EQ(rgb.b, c.b) << c.index;
    }
}

TEST(Palette, ContrastAndReadableColours)
{
    const TRgb black{0, 0, 0}, white{255, 255, 255}, navy{0, 0, 128}, darkFace{0x35, 0x35, 0x35},
        lightFace{0xf6, 0xf5, 0xf4};
    EXPECT_NEAR(ContrastRatio(black, white), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(white, black), 21.0, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(navy, navy), 1.0);
    // Navy reads on a light face as it is; on a dark one it is lightened,
    // keeping more blue than red or green, just far enough.
    EXPECT_EQ(ReadableOn(navy, lightFace), navy);
    const TRgb light = ReadableOn(navy, darkFace);
    EXPECT_GE(ContrastRatio(light, darkFace), kReadableContrast);
    EXPECT_GT(light.b, light.r);
    EXPECT_LT(light.r, 255);
    // Yellow on white darkens.
    const TRgb yellow = ReadableOn(TRgb{255, 255, 0}, white);
    EXPECT_GE(ContrastRatio(yellow, white), kReadableContrast);
    EXPECT_LT(yellow.r, 255);
}

TEST(Palette, PictureColoursOnLightAndDarkBars)
{
    const TRgb darkFace{0x35, 0x35, 0x35}, lightFace{0xf6, 0xf5, 0xf4}, lightText{0xee, 0xee, 0xec},
        darkText{0x2e, 0x34, 0x36};
    struct TCase {
        TRgb drawn, face, foreground, shown;
    };
    const TRgb paper{255, 255, 255}, lightBlue{0xd3, 0xe2, 0xf4}, blue{0x2d, 0x6d, 0xb5}, amber{0xe8, 0xa3, 0x17};
    const std::vector<TCase> cases = {
        // A light bar shows every colour as drawn, light fills too.
        {kPictureInk, lightFace, darkText, kPictureInk},
        {lightBlue, lightFace, darkText, lightBlue},
        {paper, lightFace, darkText, paper},
        // A dark bar: the ink becomes the foreground, what stands out stays.
        {kPictureInk, darkFace, lightText, lightText},
        {paper, darkFace, lightText, paper},
        {amber, darkFace, lightText, amber},
        {lightBlue, darkFace, lightText, lightBlue},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.drawn.r) * 65536 + c.drawn.g * 256 + c.drawn.b);
        EXPECT_EQ(PictureColourOn(c.drawn, c.face, c.foreground), c.shown);
    }
    // Other dark colours on a dark bar are lightened until they stand out.
    for (const TRgb dark : {TRgb{0x22, 0x44, 0x66}, TRgb{0, 0, 0}, blue}) {
        const TRgb shown = PictureColourOn(dark, darkFace, lightText);
        EXPECT_GE(ContrastRatio(shown, darkFace), kPictureContrast);
    }
    // The ink with a foreground that does not read on the bar is lightened.
    EXPECT_GE(ContrastRatio(PictureColourOn(kPictureInk, darkFace, darkFace), darkFace), kReadableContrast);
}
