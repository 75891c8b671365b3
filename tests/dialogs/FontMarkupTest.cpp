/*
 * Checks the text of the font tag and the colour arithmetic that goes with it, without showing a
 * dialog. FontTags turns the fields into an opening and a closing tag, or into nothing when no
 * attribute is left to write. FontMarkup takes the same fields plus the selected text and returns
 * an edit, which ApplyMarkupEdit carries out on a document given as text, selection start and
 * selection length. ShiftRgb, RgbHex and PageBackground are checked as plain value functions.
 */
#include <gtest/gtest.h>

#include <climits>

#include "dialogs/core/FontMarkup.h"

namespace {

// Sets all four fields, so no case leans on the defaults of TFontFields. The colour switch is
// separate from the hex text: with it off, a filled-in hex must leave no trace in the tag.
TFontFields Font(const std::string& size, bool color, const std::string& hex, const std::string& face)
{
    TFontFields f;
    f.size = size;
    f.color = color;
    f.colorHex = hex;
    f.face = face;
    return f;
}

struct FontCase {
    const char* what;
    TFontFields fields;
    bool lowerCase;
    std::string expected; // the opening tag
};

TEST(FontMarkupTest, OpeningTagOrderAndCase)
{
    const std::vector<FontCase> cases = {
        {"size, colour, face lower", Font("+2", true, "FF0000", "Arial"), true,
         R"(<font size="+2" color="#ff0000" face="arial">)"},
        {"colour alone upper", Font("<default>", true, "FF0000", ""), false, R"(<FONT COLOR="#FF0000">)"},
        {"one number sign when the text has one", Font("<default>", true, "#00ff00", ""), true,
         R"(<font color="#00ff00">)"},
        {"blanks around the hex text", Font("<default>", true, " 0000FF ", ""), true, R"(<font color="#0000ff">)"},
        {"face in the tag case", Font("<default>", false, "000000", "Times New Roman"), true,
         R"(<font face="times new roman">)"},
        {"size and face without colour, upper", Font("-1", false, "000000", "Verdana"), false,
         R"(<FONT SIZE="-1" FACE="VERDANA">)"},
        {"default size in capitals", Font("<DEFAULT>", true, "808080", ""), true, R"(<font color="#808080">)"},
        {"typed size", Font("7", false, "", ""), true, R"(<font size="7">)"},
    };
    for (const FontCase& c : cases) {
        std::optional<TFontTags> tags = FontTags(c.fields, c.lowerCase);
        ASSERT_TRUE(tags) << c.what;
        EXPECT_EQ(tags->open, c.expected) << c.what;
        EXPECT_EQ(tags->close, c.lowerCase ? "</font>" : "</FONT>") << c.what;
    }
}

TEST(FontMarkupTest, NothingSetInsertsNothing)
{
    // The size counts as unset in any spelling of the default entry, and the hex text is ignored
    // because colour is off. An empty result, even with text selected, keeps the selection from
    // being wrapped in a tag without attributes.
    for (const char* size : {"<default>", "<Default>", "<DEFAULT>"}) {
        TFontFields f = Font(size, false, "FF0000", "");
        EXPECT_FALSE(FontTags(f, true)) << size;
        EXPECT_FALSE(FontMarkup(f, true, "text")) << size;
    }
}

TEST(FontMarkupTest, WrapsTheSelectionOrInsertsTheOpeningTagAlone)
{
    TFontFields f = Font("+1", false, "", "");
    std::optional<TMarkupEdit> wrapped = FontMarkup(f, true, "big");
    ASSERT_TRUE(wrapped);
    // The selection starts at 2 and is 3 long, which is "big"; the blanks on both sides must
    // survive.
    TMarkupDocument out = ApplyMarkupEdit({"a big b", 2, 3}, *wrapped);
    EXPECT_EQ(out.text, R"(a <font size="+1">big</font> b)");

    std::optional<TMarkupEdit> bare = FontMarkup(f, false, "");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->text, R"(<FONT SIZE="+1">)");
    EXPECT_EQ(bare->place, TMarkupPlace::ReplaceSelection);
}

TEST(FontMarkupTest, MixerStepsStayWithinRange)
{
    EXPECT_EQ(ShiftRgb({3, 100, 250}, -kFontDarkerStep), (TRgb{0, 93, 243}));
    // The sign of the step sets the direction, not the constant's name: a positive step brightens.
    // Here 250 + 7 stops at 255 while 3 becomes 10.
    EXPECT_EQ(ShiftRgb({250, 3, 255}, kFontDarkerStep), (TRgb{255, 10, 255}));
    EXPECT_EQ(ShiftRgb({0, 1, 255}, -kFontFineStep), (TRgb{0, 0, 254}));
    EXPECT_EQ(ShiftRgb({0, 254, 255}, kFontFineStep), (TRgb{1, 255, 255}));
    EXPECT_EQ(RgbHex({255, 0, 10}), "FF000A");
    EXPECT_EQ(RgbHex({171, 205, 239}), "ABCDEF");
}

struct BackgroundCase {
    const char* what;
    const char* text;
    std::optional<TRgb> expected;
};

TEST(FontMarkupTest, PageBackgroundFromTheFirstBgcolor)
{
    const std::vector<BackgroundCase> cases = {
        {"with number sign", R"(<body bgcolor="#FFCC00" text="#000000">)", TRgb{255, 204, 0}},
        {"without number sign, any case", R"(<BODY BGCOLOR="336699">)", TRgb{51, 102, 153}},
        {"the first one counts", R"(<td bgcolor="ff0000"><td bgcolor="00ff00">)", TRgb{255, 0, 0}},
        {"none", "<body>", std::nullopt},
        {"a colour name", R"(<body bgcolor="red">)", std::nullopt},
        {"three digits", R"(<body bgcolor="#fff">)", std::nullopt},
        {"cut off at the end", R"(<body bgcolor="#ab)", std::nullopt},
        {"unquoted does not count", "<body bgcolor=ff0000>", std::nullopt},
    };
    for (const BackgroundCase& c : cases) {
        std::optional<TRgb> got = PageBackground(c.text);
        // Comparing presence first, and stopping on a mismatch, is what allows both optionals to
        // be dereferenced below.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (got) {
            EXPECT_EQ(*got, *c.expected) << c.what;
        }
    }
}

} // namespace

TEST(FontMarkupTest, MixerStepsOfAnySizeStayWithinRange)
{
    // 100 + INT_MAX does not fit in an int, so limiting the plain sum afterwards would come too
    // late.
    EXPECT_EQ(ShiftRgb({3, 100, 250}, INT_MAX), (TRgb{255, 255, 255}));
    EXPECT_EQ(ShiftRgb({3, 100, 250}, INT_MIN), (TRgb{0, 0, 0}));
    EXPECT_EQ(ShiftRgb({0, 128, 255}, 255), (TRgb{255, 255, 255}));
    EXPECT_EQ(ShiftRgb({0, 128, 255}, -255), (TRgb{0, 0, 0}));
    EXPECT_EQ(ShiftRgb({0, 128, 255}, 0), (TRgb{0, 128, 255}));
}
