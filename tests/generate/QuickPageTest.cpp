/*
 * Checks the complete text of a generated home page, and the question of whether the user's
 * details must be asked for first. Sample supplies a filled-in record, QuickPageText turns it into
 * one string, and Lines cuts that string at CR LF so that it can be compared as a list. The second
 * argument of QuickPageText selects lower-case tags when true and upper-case tags when false, and
 * both results are spelled out in full. The remaining tests cover empty values, markup inside a
 * user's value, and the names that call for the question.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/PreferenceDefaults.h"
#include "generate/core/QuickPage.h"

namespace {

// The breaks themselves are left out of the result, and an empty text gives an empty list. For
// "a\r\n\r\n" the first break is found at 1, so "a" is stored and i becomes 3; the next is found
// at 3, so "" is stored and i becomes 5, the size, which ends the loop.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t j = text.find("\r\n", i);
        // An unfinished last line is reported and dropped. Leaving the loop here is necessary:
        // npos + 2 would wrap round to 1 and the scan would start over. The failure is the
        // non-fatal kind because gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        if (j == std::string::npos) {
            ADD_FAILURE() << "the text does not end with CR LF";
            break;
        }
        lines.push_back(text.substr(i, j - i));
        i = j + 2;
    }
    return lines;
}

TQuickPageInfo Sample()
{
    TQuickPageInfo i;
    i.name = "Ann O'Hara";
    // The break inside the address goes into the page unchanged, so this record yields 50 lines
    // where a one-line address yields 49. The line-break tag follows just the second part.
    i.address = "12 High St\r\nSpringfield";
    i.phone = "555-0100";
    i.fax = "555-0199";
    i.mail = "ann@example.net";
    i.url = "http://ann.example.net/";
    i.year = "1998";
    i.longDate = "Thursday, March 05, 1998";
    i.homePage = "https://home.example/";
    return i;
}

TEST(QuickPageTest, FortyNineLinesLowerCase)
{
    // The two-line address makes line 38 span two lines of the text.
    const std::vector<std::string> expected = {
        "",
        "<html>",
        "<head>",
        "",
        "  <title>Ann O'Hara's Page</title>",
        "  <meta name=\"keywords\" content=\"\">",
        "  <meta name=\"Generator\" content=\"Quillet\">",
        "",
        "</head>",
        "",
        "<body bgcolor=\"#ffffff\">",
        "",
        "<h1>Welcome to Ann O'Hara's Page.</h1>",
        "<hr size=\"2\" noshade><br>",
        "",
        "<h2>Table of Contents</h2>",
        "<ul>",
        "  <a href=\"#item1\"><li>Item 1</li></a>",
        "  <a href=\"#item2\"><li>Item 2</li></a>",
        "  <a href=\"#item3\"><li>Item 3</li></a>",
        "</ul>",
        "",
        "<hr size=\"2\" noshade><br><br>",
        "",
        "<a name=\"item1\"><h2>Heading 1</h2>",
        "<p>Place paragraph 1 information here.</p>",
        "",
        "<a name=\"item2\"><h2>Heading 2</h2>",
        "<p>Place paragraph 2 information here.</p>",
        "",
        "<a name=\"item3\"><h2>Heading 3</h2>",
        "<p>Place paragraph 3 information here.</p>",
        "",
        "<p><b>If you would like to comment on this page send E-Mail to "
        "<a href=\"mailto:ann@example.net\">ann@example.net</a></b></p>",
        "",
        "<p><i><font size=\"-1\">",
        "Ann O'Hara<br>",
        "12 High St",
        "Springfield<br>",
        "Tel: 555-0100<br>",
        "Fax: 555-0199<br>",
        "<a href=\"http://ann.example.net/\">http://ann.example.net/</a><br>",
        "</font></i></p>",
        "",
        "<hr size=\"2\" noshade>",
        "",
        "<font size=\"-2\">Copyright &copy; 1998 - Page created Thursday, March 05, 1998 using "
        "<a href=\"https://home.example/\">Quillet</a>.</font>",
        "",
        "</body>",
        "</html>",
    };
    EXPECT_EQ(Lines(QuickPageText(Sample(), true)), expected);
}

TEST(QuickPageTest, FortyNineLinesUpperCase)
{
    // Tag names, attribute names and the digits of the background colour change case. Attribute
    // values such as "keywords", "Generator" and "#item1" stay as they are in the lower-case page.
    const std::vector<std::string> expected = {
        "",
        "<HTML>",
        "<HEAD>",
        "",
        "  <TITLE>Ann O'Hara's Page</TITLE>",
        "  <META NAME=\"keywords\" CONTENT=\"\">",
        "  <META NAME=\"Generator\" CONTENT=\"Quillet\">",
        "",
        "</HEAD>",
        "",
        "<BODY BGCOLOR=\"#FFFFFF\">",
        "",
        "<H1>Welcome to Ann O'Hara's Page.</H1>",
        "<HR SIZE=\"2\" NOSHADE><BR>",
        "",
        "<H2>Table of Contents</H2>",
        "<UL>",
        "  <A HREF=\"#item1\"><LI>Item 1</LI></A>",
        "  <A HREF=\"#item2\"><LI>Item 2</LI></A>",
        "  <A HREF=\"#item3\"><LI>Item 3</LI></A>",
        "</UL>",
        "",
        "<HR SIZE=\"2\" NOSHADE><BR><BR>",
        "",
        "<A NAME=\"item1\"><H2>Heading 1</H2>",
        "<P>Place paragraph 1 information here.</P>",
        "",
        "<A NAME=\"item2\"><H2>Heading 2</H2>",
        "<P>Place paragraph 2 information here.</P>",
        "",
        "<A NAME=\"item3\"><H2>Heading 3</H2>",
        "<P>Place paragraph 3 information here.</P>",
        "",
        "<P><B>If you would like to comment on this page send E-Mail to "
        "<A HREF=\"mailto:ann@example.net\">ann@example.net</A></B></P>",
        "",
        "<P><I><FONT SIZE=\"-1\">",
        "Ann O'Hara<BR>",
        "12 High St",
        "Springfield<BR>",
        "Tel: 555-0100<BR>",
        "Fax: 555-0199<BR>",
        "<A HREF=\"http://ann.example.net/\">http://ann.example.net/</A><BR>",
        "</FONT></I></P>",
        "",
        "<HR SIZE=\"2\" NOSHADE>",
        "",
        "<FONT SIZE=\"-2\">Copyright &copy; 1998 - Page created Thursday, March 05, 1998 using "
        "<A HREF=\"https://home.example/\">Quillet</A>.</FONT>",
        "",
        "</BODY>",
        "</HTML>",
    };
    EXPECT_EQ(Lines(QuickPageText(Sample(), false)), expected);
}

TEST(QuickPageTest, EmptyValuesLeaveEmptyPlaces)
{
    // Name, address, phone, fax, mail and url stay empty. The lines that would hold them must
    // still be written, so that later lines keep their positions.
    TQuickPageInfo empty;
    empty.year = "2026";
    empty.longDate = "D";
    empty.homePage = "H";
    for (bool lower : {true, false}) {
        const std::vector<std::string> lines = Lines(QuickPageText(empty, lower));
        ASSERT_EQ(lines.size(), 49u);
        EXPECT_EQ(lines[4], lower ? "  <title>'s Page</title>" : "  <TITLE>'s Page</TITLE>");
        EXPECT_EQ(lines[33], lower ? "<p><b>If you would like to comment on this page send E-Mail to "
                                     "<a href=\"mailto:\"></a></b></p>"
                                   : "<P><B>If you would like to comment on this page send E-Mail to "
                                     "<A HREF=\"mailto:\"></A></B></P>");
        EXPECT_EQ(lines[36], lower ? "<br>" : "<BR>");
        EXPECT_EQ(lines[37], lower ? "<br>" : "<BR>");
        EXPECT_EQ(lines[38], lower ? "Tel: <br>" : "Tel: <BR>");
        EXPECT_EQ(lines[39], lower ? "Fax: <br>" : "Fax: <BR>");
        EXPECT_EQ(lines[40], lower ? "<a href=\"\"></a><br>" : "<A HREF=\"\"></A><BR>");
    }
}

TEST(QuickPageTest, UserValuesAreNotEscapedOrCased)
{
    TQuickPageInfo i = Sample();
    // A name with its own lower-case tags and a bare ampersand shows both rules at once when the
    // page is made with upper-case tags.
    i.name = "<b>Me & Co</b>";
    const std::string page = QuickPageText(i, false);
    EXPECT_NE(page.find("  <TITLE><b>Me & Co</b>'s Page</TITLE>\r\n"), std::string::npos);
    // The leading CR LF ties the match to the signature line, where the name stands alone; the
    // name also occurs in the title and the heading.
    EXPECT_NE(page.find("\r\n<b>Me & Co</b><BR>\r\n"), std::string::npos);
}

TEST(QuickPageTest, DefaultOrEmptyNameAsksForTheUserInformation)
{
    // The default name comes from the shared constant, so this line follows a change of the
    // default. The literal "quillet user" below counts as a name of the user's own.
    EXPECT_TRUE(QuickPageNeedsUserInfo(QuilletDefaults::kName));
    EXPECT_TRUE(QuickPageNeedsUserInfo(""));
    EXPECT_FALSE(QuickPageNeedsUserInfo("quillet user"));
    EXPECT_FALSE(QuickPageNeedsUserInfo("Ann"));
}

} // namespace
