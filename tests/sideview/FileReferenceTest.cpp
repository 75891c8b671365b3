/*
 * Checks the markup that FileReferenceMarkup makes from a file's path: an image, a style sheet
 * link or an anchor, chosen by the file's name. Nothing is read from disk, so the picture's size
 * goes in with the path, the selected text, the image prefix and the wish for small or capital
 * tags. What comes back is the text to insert and how far the caret stands from its end. The
 * second argument lists the characters that end a folder, which lets the Windows paths be tested
 * on other systems.
 */
#include <gtest/gtest.h>

#include "sideview/core/FileReference.h"

namespace {

// One row of the table: the input, then the expected text and caret. The field what only labels a
// failure.
struct RefCase {
    const char* what;
    std::string path;
    std::string selected;
    std::string prefix;
    bool lowerCase;
    std::string lineBreak;
    std::string text;
    // Counted back from the end of the text: 4 is the length of "</a>", and 0 leaves the caret
    // behind the whole reference.
    std::size_t caretBack;
    // The default lets most rows leave the field out. With false a picture's name is written in
    // small letters, while style sheets and anchors keep theirs.
    bool caseSensitiveNames = false; // false: the Windows rule
};

TEST(FileReferenceTest, ThreeReferencesInBothCases)
{
    // A selection stands in front of an image or a style sheet link but inside an anchor. The
    // prefix goes before pictures only, and as stored: "Pics/" keeps its capital though "Logo.GIF"
    // becomes "logo.gif". The choice of small or capital letters changes tags and attribute names,
    // not the prefix or the file name.
    const RefCase cases[] = {
        {"image, prefix, lower", "/site/pics/Logo.GIF", "", "images/", true, "\r\n",
         "<img src=\"images/logo.gif\" align=\"\" width=\"32\" height=\"16\" border=\"0\" alt=\"\">\r\n", 0},
        {"image, upper, the prefix as stored", "/site/pics/Logo.GIF", "", "Pics/", false, "\r\n",
         "<IMG SRC=\"Pics/logo.gif\" ALIGN=\"\" WIDTH=\"32\" HEIGHT=\"16\" BORDER=\"0\" ALT=\"\">\r\n", 0},
        {"image after the selection, the document's LF", "/site/photo.jpeg", "home", "", true, "\n",
         "home<img src=\"photo.jpeg\" align=\"\" width=\"32\" height=\"16\" border=\"0\" alt=\"\">\n", 0},
        {"style sheet, lower, own case, no prefix", "/site/Style.CSS", "", "images/", true, "\r\n",
         "<link rel=stylesheet href=\"Style.CSS\" type=\"text/css\">", 0},
        {"style sheet, upper, after the selection", "/site/Style.CSS", "home", "", false, "\r\n",
         "home<LINK REL=STYLESHEET HREF=\"Style.CSS\" TYPE=\"text/css\">", 0},
        {"anchor, lower, empty", "/site/Page.htm", "", "images/", true, "\r\n", "<a href=\"Page.htm\"></a>", 4},
        {"anchor, lower, around the selection", "/site/Page.htm", "home", "", true, "\r\n",
         "<a href=\"Page.htm\">home</a>", 4},
        {"anchor, upper, around the selection", "/site/Page.htm", "home", "", false, "\r\n",
         "<A HREF=\"Page.htm\">home</A>", 4},
        {"anchor for any other file", "/site/movie.MPG", "", "", false, "\r\n", "<A HREF=\"movie.MPG\"></A>", 4},
        {"a page in a folder named my.gifs is an anchor", "/site/my.gifs/page.htm", "", "", true, "\r\n",
         "<a href=\"page.htm\"></a>", 4},
        {"a picture in my.css is an image", "/site/my.css/a.gif", "", "", true, "\r\n",
         "<img src=\"a.gif\" align=\"\" width=\"32\" height=\"16\" border=\"0\" alt=\"\">\r\n", 0},
        {"a path without folder", "Logo.gif", "", "", true, "\r\n",
         "<img src=\"logo.gif\" align=\"\" width=\"32\" height=\"16\" border=\"0\" alt=\"\">\r\n", 0},
        // Where names are case-sensitive, the picture keeps its name's case.
        {"image, case-sensitive names", "/site/pics/Logo.GIF", "", "images/", true, "\r\n",
         "<img src=\"images/Logo.GIF\" align=\"\" width=\"32\" height=\"16\" border=\"0\" alt=\"\">\r\n", 0, true},
        {"image, case-sensitive names, upper tags", "/site/Photo.jpg", "", "", false, "\r\n",
         "<IMG SRC=\"Photo.jpg\" ALIGN=\"\" WIDTH=\"32\" HEIGHT=\"16\" BORDER=\"0\" ALT=\"\">\r\n", 0, true},
        // Quotes, ampersands and "<" in a name are character references.
        {"image named with markup characters", "/site/a\"b&c<d.gif", "", "", true, "\r\n",
         "<img src=\"a&quot;b&amp;c&lt;d.gif\" align=\"\" width=\"32\" height=\"16\" border=\"0\" alt=\"\">\r\n", 0,
         true},
        {"image named with markup characters, lower-cased", "/site/A&B.GIF", "", "", true, "\r\n",
         "<img src=\"a&amp;b.gif\" align=\"\" width=\"32\" height=\"16\" border=\"0\" alt=\"\">\r\n", 0},
        {"style sheet named with markup characters", "/site/x\"&<.css", "", "", true, "\r\n",
         "<link rel=stylesheet href=\"x&quot;&amp;&lt;.css\" type=\"text/css\">", 0, true},
        {"anchor named with markup characters", "/site/Tom & \"Jerry\".htm", "home", "", true, "\r\n",
         "<a href=\"Tom &amp; &quot;Jerry&quot;.htm\">home</a>", 4, true},
    };
    for (const RefCase& c : cases) {
        TFileReferenceInput in;
        in.path = c.path;
        in.selectedText = c.selected;
        in.imagePrefix = c.prefix;
        in.lowerCase = c.lowerCase;
        in.lineBreak = c.lineBreak;
        // The same size goes in for each row, but only the image rows show it in their text.
        in.width = 32;
        in.height = 16;
        in.caseSensitiveNames = c.caseSensitiveNames;
        const TFileReference r = FileReferenceMarkup(in, "/");
        EXPECT_EQ(r.text, c.text) << c.what;
        EXPECT_EQ(r.caretBack, c.caretBack) << c.what;
    }
}

TEST(FileReferenceTest, CaretStandsBeforeTheClosingTag)
{
    // lowerCase is not set here, so the small "</a>" expected below also depends on its default.
    TFileReferenceInput in;
    in.path = "/site/Page.htm";
    in.selectedText = "home";
    const TFileReference r = FileReferenceMarkup(in, "/");
    // The text is <a href="Page.htm">home</a>, 27 characters long. With a caretBack of 4 the rest
    // from position 23 is the closing tag, so typing would go on behind "home".
    EXPECT_EQ(r.text.substr(r.text.size() - r.caretBack), "</a>");
}

TEST(FileReferenceTest, WindowsPath)
{
    TFileReferenceInput in;
    in.path = "C:\\site\\pics\\Logo.GIF";
    in.imagePrefix = "images/";
    in.width = 1;
    in.height = 2;
    in.caseSensitiveNames = false;
    // Both the backslash and the drive's colon end a folder here. The line break was not set, so
    // the CR LF at the end is the default.
    EXPECT_EQ(FileReferenceMarkup(in, "\\:").text,
              "<img src=\"images/logo.gif\" align=\"\" width=\"1\" height=\"2\" border=\"0\" alt=\"\">\r\n");
}

} // namespace
