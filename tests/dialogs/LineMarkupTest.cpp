/*
 * Checks the text of the horizontal line tag for given field values, and how that tag replaces a
 * selection, without opening a window.
 */
#include <gtest/gtest.h>

#include "dialogs/core/LineMarkup.h"

namespace {

TLineFields Line(const std::string& size, const std::string& width, const std::string& align, const std::string& color,
                 bool shade)
{
    TLineFields f;
    f.size = size;
    f.width = width;
    f.align = align;
    f.color = color;
    f.shade = shade;
    return f;
}

struct LineCase {
    const char* what;
    TLineFields fields;
    bool lowerCase;
    std::string expected;
};

TEST(LineMarkupTest, RuleTexts)
{
    // Attributes come in a fixed order: align, size, width, color, noshade. Alignment alone is
    // dropped, so "right" gives a bare tag, but it is written once another attribute is present.
    // The case setting changes values as well as names.
    const std::vector<LineCase> cases = {
        {"size and align", Line("2", "", "center", "", true), true, R"(<hr align="center" size="2">)"},
        {"no shading", Line("2", "", "center", "", false), true, R"(<hr align="center" size="2" noshade>)"},
        {"nothing set", Line("", "", "left", "", true), true, "<hr>"},
        {"nothing set upper", Line("", "", "left", "", true), false, "<HR>"},
        {"only an alignment", Line("", "", "right", "", true), true, "<hr>"},
        {"no shading keeps the alignment", Line("", "", "right", "", false), true, R"(<hr align="right" noshade>)"},
        {"colour after size and width (Navy)", Line("2", "50%", "left", "000080", true), true,
         R"(<hr align="left" size="2" width="50%" color="000080">)"},
        {"colour without number sign (Red)", Line("", "", "left", "FF0000", true), true,
         R"(<hr align="left" color="ff0000">)"},
        {"all upper (Light grey)", Line("", "80%", "Center", "c0c0c0", false), false,
         R"(<HR ALIGN="CENTER" WIDTH="80%" COLOR="C0C0C0" NOSHADE>)"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(LineTag(c.fields, c.lowerCase), c.expected) << c.what;
    }
}

TEST(LineMarkupTest, ReplacesTheSelection)
{
    // The edit starts at 1 and covers two characters, so both dashes go.
    TMarkupDocument out = ApplyMarkupEdit({"a--b", 1, 2}, LineMarkup(Line("", "", "left", "", true), true));
    EXPECT_EQ(out.text, "a<hr>b");
    // The caret lands behind the tag: 1 plus the four characters of <hr>.
    EXPECT_EQ(out.selStart, 5u);
}

} // namespace
