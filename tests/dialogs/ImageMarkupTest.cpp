/*
 * Checks the image tag built from TImageFields, the warnings about the fields and the name taken
 * over from a file browser. ImageTag writes the tag, with a link around it if asked; ImageWarning
 * returns an empty string when it has no objection, which the table expects of each of its cases.
 * ImageMarkup turns the same fields into an edit that replaces the selection.
 */
#include <gtest/gtest.h>

#include "dialogs/core/ImageMarkup.h"

namespace {

// Sets the image name alone, so the other fields show their initial values, such as the alternate
// text "Image Loading...".
TImageFields Image(const std::string& name)
{
    TImageFields f;
    f.image = name;
    return f;
}

struct ImageCase {
    const char* what;
    TImageFields fields;
    bool lowerCase;
    std::string expected;
};

TEST(ImageMarkupTest, TagPartsInOrder)
{
    TImageFields linked = Image("logo.gif");
    linked.linked = true;
    linked.link = "http://example.com/";

    TImageFields percent = Image("a.gif");
    percent.width = "50%";
    percent.height = "20%";
    percent.align = "Left";
    percent.border = "0";

    // The first entry of the align and border lists stands for no choice: it must write no
    // attribute, and an empty alternate text drops ALT as well.
    TImageFields bare = Image("a.gif");
    bare.alt = "";
    bare.align = kImageAlignItems[0];
    bare.border = kImageBorderItems[0];

    TImageFields ismap = Image("map.gif");
    ismap.alt = "Map";
    ismap.isMap = true;
    ismap.border = "2";

    TImageFields usemapDefault = Image("map.gif");
    usemapDefault.useMap = true;

    // Mixed case on purpose: the file name, link, alternate text and map name must come out as
    // typed, while the align value turns into capitals with the tag.
    TImageFields upper = Image("Logo.GIF");
    upper.linked = true;
    upper.link = "http://Example.com/";
    upper.width = "10";
    upper.height = "20";
    upper.align = "Abscenter";
    upper.border = "1";
    upper.alt = "My Logo";
    upper.useMap = true;
    upper.mapName = "#Nav";

    TImageFields lowerAlign = Image("a.gif");
    lowerAlign.alt = "";
    lowerAlign.align = "Middle";

    const std::vector<ImageCase> cases = {
        {"initial values", Image("logo.gif"), true, R"(<img src="logo.gif" alt="Image Loading...">)"},
        {"link around", linked, true,
         R"(<a href="http://example.com/"><img src="logo.gif" alt="Image Loading..."></a>)"},
        {"percent sizes, align in tag case", percent, true,
         R"(<img src="a.gif" width="50%" height="20%" align="left" border="0" alt="Image Loading...">)"},
        {"empty align, border and alt left out", bare, true, R"(<img src="a.gif">)"},
        {"ismap last", ismap, true, R"(<img src="map.gif" border="2" alt="Map" ismap>)"},
        {"usemap with the default name", usemapDefault, true,
         R"(<img src="map.gif" alt="Image Loading..." usemap="#">)"},
        {"upper case, usemap inside the link", upper, false,
         R"(<A HREF="http://Example.com/"><IMG SRC="Logo.GIF" WIDTH="10" HEIGHT="20" ALIGN="ABSCENTER" BORDER="1" ALT="My Logo" USEMAP="#Nav"></A>)"},
        {"chosen align lowered", lowerAlign, true, R"(<img src="a.gif" align="middle">)"},
    };
    for (const ImageCase& c : cases) {
        EXPECT_EQ(ImageTag(c.fields, c.lowerCase), c.expected) << c.what;
        EXPECT_EQ(ImageWarning(c.fields), "") << c.what;
    }
}

TEST(ImageMarkupTest, UpperIsMapAndUntouchedLinkText)
{
    TImageFields f = Image("m.gif");
    f.isMap = true;
    f.linked = true; // the link text is the initial "http://"
    EXPECT_EQ(ImageTag(f, false), R"(<A HREF="http://"><IMG SRC="m.gif" ALT="Image Loading..." ISMAP></A>)");
}

TEST(ImageMarkupTest, Warnings)
{
    EXPECT_EQ(ImageWarning(Image("")), "No image is specified.");
    TImageFields both = Image("a.gif");
    both.isMap = true;
    both.useMap = true;
    EXPECT_EQ(ImageWarning(both), "You can't use both ISMAP and USEMAP together.");
    // With both faults present, the missing image is the one reported.
    both.image = "";
    EXPECT_EQ(ImageWarning(both), "No image is specified.");
}

TEST(ImageMarkupTest, ReplacesTheSelection)
{
    TMarkupDocument out = ApplyMarkupEdit({"[old]", 1, 3}, ImageMarkup(Image("x.png"), true));
    EXPECT_EQ(out.text, R"([<img src="x.png" alt="Image Loading...">])");
}

TEST(ImageMarkupTest, BrowsedNameGetsThePrefixWithoutSeparator)
{
    // The last argument lists the separator characters, here backslash and colon; what follows the
    // last of them in the path is the file name. The prefix is joined on as it stands, so "img"
    // gives "imglogo.gif" and a slash has to be part of the prefix.
    EXPECT_EQ(ImageFieldFromBrowse("images/", "C:\\web\\images\\logo.gif", "\\:"), "images/logo.gif");
    EXPECT_EQ(ImageFieldFromBrowse("img", "C:\\web\\logo.gif", "\\:"), "imglogo.gif");
    EXPECT_EQ(ImageFieldFromBrowse("", "/home/me/site/pic.jpg", "/"), "pic.jpg");
}

} // namespace
