/*
 * Checks the colour rules apart from any window: the prefix, the text inserted by the colour bar
 * and the finder, the step buttons, and the reading and writing of hex codes. The insertion tests
 * use a TEditModel as the document: select, set the preferences, build the insertion from its
 * context and the text before the caret, apply it, then compare text, caret and colour mask.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditModel.h"
#include "editing/core/ColorTools.h"

TEST(ColorTools, PrefixRule)
{
    struct TCase {
        std::string before, prefix;
    };
    // Just the very last character before the caret counts, so a blank, tab or line break after
    // the number sign brings the prefix back.
    const std::vector<TCase> cases = {
        {"", "#"},      {"bgcolor=\"", "#"}, {"bgcolor=\"#", ""},   {"#", ""}, {"# ", "#"}, {"#\t", "#"},
        {"#\r\n", "#"}, {"##", ""},          {"\xEF\xBC\x83", "#"}, // a full-width number sign is not "#"
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(ColorCodePrefix(c.before), c.prefix);
    }
}

TEST(ColorTools, ColourBarInsertion)
{
    struct TCase {
        const char* name;
        std::string text;
        std::size_t selStart, selLength;
        TTagCase tagCase;
        int index;
        bool colorize;
        std::string result;
        // Shows a dot for each uncoloured character and the character itself where it is coloured;
        // it is compared just for rows with colouring on.
        std::string mask;
    };
    const std::vector<TCase> cases = {
        {"red after a quote", "bgcolor=\"", 9, 0, TTagCase::Lower, 9, false, "bgcolor=\"#ff0000", ""},
        {"red after #", "bgcolor=\"#", 10, 0, TTagCase::Lower, 9, false, "bgcolor=\"#ff0000", ""},
        {"silver in capitals", "#", 1, 0, TTagCase::Upper, 7, false, "#C0C0C0", ""},
        {"silver in small letters", "", 0, 0, TTagCase::Lower, 7, false, "#c0c0c0", ""},
        {"replaces the selection", "x=\"#123456\"", 4, 6, TTagCase::Upper, 12, false, "x=\"#0000FF\"", ""},
        {"digits coloured, # not", "a", 1, 0, TTagCase::Lower, 0, true, "a#000000", "..000000"},
        {"after #, digits coloured", "#", 1, 0, TTagCase::Upper, 15, true, "#FFFFFF", ".FFFFFF"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TEditModel doc(c.text);
        doc.Select(c.selStart, c.selLength);
        doc.tagCase = c.tagCase;
        doc.colorize = c.colorize;
        // The function sees the text up to the start of the selection, which is where it looks for
        // an existing number sign.
        doc.Apply(ColorGridInsertion(doc.Context(), std::string_view(doc.text).substr(0, c.selStart), c.index));
        EXPECT_EQ(doc.text, c.result);
        // Equals the start plus the length of the inserted text. For the replaced selection that
        // is 4 + 11 - 11 + 6 = 10, right behind the six new digits.
        EXPECT_EQ(doc.selStart, c.selStart + c.result.size() - c.text.size() + c.selLength);
        EXPECT_EQ(doc.selLength, 0u);
        EXPECT_EQ(doc.localPasses, 0);
        if (c.colorize) {
            EXPECT_EQ(doc.ColouredMask(), c.mask);
        }
    }
    TEditModel doc("x");
    // Cells run from 0 to 15, so index 16 is past the end and must yield an insertion that changes
    // nothing.
    EXPECT_FALSE(ColorGridInsertion(doc.Context(), "", 16).changes);
}

TEST(ColorTools, FinderInsertWritesTheCodeAsShown)
{
    TEditModel doc("<body bgcolor=\"#123456\">");
    // Position 16 is the first digit, so the number sign stays outside the selection and no second
    // one is added.
    doc.Select(16, 6);
    doc.colorize = true;
    doc.Apply(ColorCodeInsertion(doc.Context(), "<body bgcolor=\"#", "a0b1c2"));
    EXPECT_EQ(doc.text, "<body bgcolor=\"#a0b1c2\">");
    EXPECT_EQ(doc.selStart, 22u);
    EXPECT_EQ(doc.ColouredMask(), "................a0b1c2..");
}

TEST(ColorTools, StepButtons)
{
    struct TCase {
        int v, darker, lighter, littleDarker, littleLighter;
    };
    // The large step is 7 and the small one 1, both held within 0 to 255. So 3 darkens to 0
    // instead of -4, 248 lightens to exactly 255, and 249 stops there too.
    const std::vector<TCase> cases = {
        {0, 0, 7, 0, 1},           {3, 0, 10, 2, 4},          {6, 0, 13, 5, 7},          {7, 0, 14, 6, 8},
        {100, 93, 107, 99, 101},   {245, 238, 252, 244, 246}, {248, 241, 255, 247, 249}, {249, 242, 255, 248, 250},
        {250, 243, 255, 249, 251}, {255, 248, 255, 254, 255},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(StepDarker(c.v), c.darker);
        EXPECT_EQ(StepLighter(c.v), c.lighter);
        EXPECT_EQ(StepLittleDarker(c.v), c.littleDarker);
        EXPECT_EQ(StepLittleLighter(c.v), c.littleLighter);
    }
}

TEST(ColorTools, HexFromBars)
{
    EXPECT_EQ(HexFromBars(0, 0, 0), "000000");
    // Each bar gives two digits, so 10 is written as 0A; lower case comes from a separate call to
    // ColorCodeInCase.
    EXPECT_EQ(HexFromBars(255, 128, 10), "FF800A");
    EXPECT_EQ(HexFromBars(192, 192, 192), "C0C0C0");
    EXPECT_EQ(ColorCodeInCase(HexFromBars(255, 0, 171), TTagCase::Lower), "ff00ab");
}

TEST(ColorTools, HexCodeValidation)
{
    struct TCase {
        std::string code;
        bool valid;
        TRgb rgb;
        bool sixDigits;
    };
    // The code is read in pairs from the left. Five digits leave one for blue, so 12345 gives 0x5,
    // and a seventh digit is ignored. Four digits leave nothing for blue and fail. Both odd
    // lengths parse, but they do not count as six-digit codes.
    const std::vector<TCase> cases = {
        {"ff0000", true, {255, 0, 0}, true},
        {"C0c0C0", true, {192, 192, 192}, true},
        {"12345", true, {0x12, 0x34, 0x5}, false},
        {"1234567", true, {0x12, 0x34, 0x56}, false},
        {"1234", false, {}, false},
        {"", false, {}, false},
        {"zz0000", false, {}, false},
        {"00 000", false, {}, false},
        {"-10000", false, {}, false},
        {"#ff000", false, {}, false},
        {"0x1234", false, {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<TRgb> rgb = ParseHexCode(c.code);
        // Must stop the test on a mismatch, because the value is dereferenced below and an empty
        // optional has none.
        ASSERT_EQ(rgb.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(*rgb, c.rgb);
        }
        EXPECT_EQ(IsSixDigitHexCode(c.code), c.sixDigits);
    }
    EXPECT_EQ(InvalidColorCodeMessage("zz0000"), "\"zz0000\" is not a valid colour code");
}

TEST(ColorTools, RightClickOnSixCharactersBeforeAQuote)
{
    struct TCase {
        std::string selected, after;
        bool opens;
    };
    // The length is counted in characters, not bytes: six accented letters take twelve bytes and
    // open the finder, while three of them take six bytes and do not. The double quote must follow
    // at once. Whether the characters are hex digits plays no part here.
    const std::vector<TCase> cases = {
        {"ff0000", "\">", true},
        {"zz0000", "\"", true}, // opens, and the finder then warns
        {"ff000", "\"", false},
        {"ff00000", "\"", false},
        {"ff0000", "", false},
        {"ff0000", " \"", false},
        {"ff0000", "'", false},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\"", true},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", "\"", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.selected + c.after);
        EXPECT_EQ(IsColorCodeSelection(c.selected, c.after), c.opens);
    }
}

TEST(ColorTools, FinderDefaultPosition)
{
    // Half the size is added to the start with integer division: 100 + 801 / 2 is 500.
    EXPECT_EQ(DefaultHexWinLeft(100, 801), 500);
    EXPECT_EQ(DefaultHexWinTop(20, 600), 320);
}
