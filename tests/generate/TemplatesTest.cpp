/*
 * Checks the text of new documents made from the normal and the frames template, and the small
 * conversions around them. Settings builds the input, the template functions return one string,
 * and Lines cuts it at CR LF for comparison with kNormalLower or kNormalUpper. Those two lists are
 * the base for other expectations: the empty-DTD test removes their first entry, and FramesHead
 * takes their first ten. A line added to or removed from their head therefore shifts several
 * tests, including the fixed index of the body tag. The last tests cover line appending, template
 * numbers and colour components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/core/FrameMarkup.h"
#include "generate/core/Templates.h"

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t j = text.find("\r\n", i);
        // This check does not stop the function, so the break on the next line has to: without it
        // i would wrap round and the loop would scan the text again.
        EXPECT_NE(j, std::string::npos) << "every line ends with CR LF";
        if (j == std::string::npos) break;
        lines.push_back(text.substr(i, j - i));
        i = j + 2;
    }
    return lines;
}

// Fields not set here keep the defaults of TTemplateSettings, and the tests rely on that for the
// colours and the background image. An empty dtd is a meaningful value, not a request for the
// default.
TTemplateSettings Settings(bool lowerCase, const std::string& dtd = kDefaultDtd)
{
    TTemplateSettings s;
    s.lowerCase = lowerCase;
    s.dtd = dtd;
    return s;
}

// The body tag is entry 10, with ten entries before it. Other tests use both numbers.
const std::vector<std::string> kNormalLower = {
    "<!doctype html public \"-//w3c//dtd html 3.2//en\">",
    "",
    "<html>",
    "<head>",
    "",
    "  <title></title>",
    "  <meta name=\"keywords\" content=\"\">",
    "  <meta name=\"Generator\" content=\"Quillet\">",
    "",
    "</head>",
    "<body bgcolor=\"c0c0c0\" text=\"000000\" link=\"0000ff\" vlink=\"800080\" alink=\"ff0000\">",
    "",
    "",
    "",
    "",
    "",
    "</body>",
    "</html>",
};

// This list cannot be derived from the lower-case one by changing tags alone. The values
// "KEYWORDS" and "GENERATOR" and the colour digits are upper-case too, while "Quillet" keeps its
// spelling in both.
const std::vector<std::string> kNormalUpper = {
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">",
    "",
    "<HTML>",
    "<HEAD>",
    "",
    "  <TITLE></TITLE>",
    "  <META NAME=\"KEYWORDS\" CONTENT=\"\">",
    "  <META NAME=\"GENERATOR\" CONTENT=\"Quillet\">",
    "",
    "</HEAD>",
    "<BODY BGCOLOR=\"C0C0C0\" TEXT=\"000000\" LINK=\"0000FF\" VLINK=\"800080\" ALINK=\"FF0000\">",
    "",
    "",
    "",
    "",
    "",
    "</BODY>",
    "</HTML>",
};

TEST(TemplatesTest, NormalTemplateEveryLineInBothCases)
{
    EXPECT_EQ(Lines(NormalTemplateText(Settings(true))), kNormalLower);
    EXPECT_EQ(Lines(NormalTemplateText(Settings(false))), kNormalUpper);
}

TEST(TemplatesTest, EmptyDtdGivesNoDeclarationLine)
{
    for (bool lower : {true, false}) {
        std::vector<std::string> expected = lower ? kNormalLower : kNormalUpper;
        // Just the declaration goes; the empty line after it stays, which is why the text then
        // begins with CR LF.
        expected.erase(expected.begin());
        EXPECT_EQ(Lines(NormalTemplateText(Settings(lower, ""))), expected) << lower;
        EXPECT_EQ(NormalTemplateText(Settings(lower, "")).substr(0, 2), "\r\n");
    }
}

TEST(TemplatesTest, DtdTakesTheTagCaseWhole)
{
    // The case change covers the whole declaration, quoted identifiers included, whatever mix of
    // cases was stored. Bytes above 127 pass through untouched, so UTF-8 letters survive.
    struct Case {
        const char* stored;
        bool lower;
        const char* line;
    } cases[] = {
        {"<!DOCTYPE html>", true, "<!doctype html>"},
        {"<!doctype Html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", false,
         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"},
        // Only ASCII letters change.
        {"<!DOCTYPE \xC3\x89t\xC3\xA9>", true, "<!doctype \xC3\x89t\xC3\xA9>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(NormalTemplateText(Settings(c.lower, c.stored)))[0], c.line) << c.stored;
}

TEST(TemplatesTest, BodyTagVariants)
{
    // With useDefault set, the colours are left out of the tag even though they are filled in.
    // Otherwise their digits follow the tag case. The image path keeps its case in both, and an
    // empty path drops the attribute.
    TDocumentColors edited; // as the dialog stores them: upper-case digits
    edited.background = "FFFFFF";
    edited.text = "0A0B0C";
    edited.link = "0000FF";
    edited.vlink = "800080";
    edited.alink = "FF0000";
    struct Case {
        bool useDefault;
        const char* image;
        bool lower;
        const char* tag;
    } cases[] = {
        {true, "Images/Back.GIF", true, "<body background=\"Images/Back.GIF\">"},
        {true, "Images/Back.GIF", false, "<BODY BACKGROUND=\"Images/Back.GIF\">"},
        {true, "", true, "<body>"},
        {true, "", false, "<BODY>"},
        {false, "Images/Back.GIF", true,
         "<body background=\"Images/Back.GIF\" bgcolor=\"ffffff\" text=\"0a0b0c\" link=\"0000ff\" "
         "vlink=\"800080\" alink=\"ff0000\">"},
        {false, "Images/Back.GIF", false,
         "<BODY BACKGROUND=\"Images/Back.GIF\" BGCOLOR=\"FFFFFF\" TEXT=\"0A0B0C\" LINK=\"0000FF\" "
         "VLINK=\"800080\" ALINK=\"FF0000\">"},
        {false, "", true,
         "<body bgcolor=\"ffffff\" text=\"0a0b0c\" link=\"0000ff\" vlink=\"800080\" alink=\"ff0000\">"},
        {false, "", false,
         "<BODY BGCOLOR=\"FFFFFF\" TEXT=\"0A0B0C\" LINK=\"0000FF\" VLINK=\"800080\" ALINK=\"FF0000\">"},
    };
    for (const Case& c : cases) {
        TTemplateSettings s = Settings(c.lower);
        s.useDefault = c.useDefault;
        s.bgImage = c.image;
        s.colors = edited;
        EXPECT_EQ(TemplateBodyTag(s), c.tag);
        // The same tag must appear in the full document, at entry 10 because these settings have a
        // declaration line.
        EXPECT_EQ(Lines(NormalTemplateText(s))[10], c.tag);
    }
}

TEST(TemplatesTest, DefaultSchemeBodyLine)
{
    EXPECT_EQ(TemplateBodyTag(Settings(true)),
              "<body bgcolor=\"c0c0c0\" text=\"000000\" link=\"0000ff\" vlink=\"800080\" alink=\"ff0000\">");
}

std::vector<std::string> FramesHead(bool lower)
{
    // Both conditionals pick the same named vector, so the two iterators form a valid range. It
    // covers entries 0 to 9 and ends with the closing head tag; the base tag is expected after
    // that.
    std::vector<std::string> head((lower ? kNormalLower : kNormalUpper).begin(),
                                  (lower ? kNormalLower : kNormalUpper).begin() + 10);
    head.push_back("");
    head.push_back(lower ? "<base target=\"\">" : "<BASE TARGET=\"\">");
    head.push_back("");
    return head;
}

TEST(TemplatesTest, FramesWithFramesetHasOneEmptyLineBeforeTheEnd)
{
    for (bool lower : {true, false}) {
        // The frameset dialog's text, as the editor holds it after inserting.
        std::string frameset = FramesetText(TFrameFields{}, lower);
        std::string crlf;
        // The frameset text uses bare line feeds, and each becomes CR LF. A carriage return
        // already in the text would be doubled here.
        for (char c : frameset) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        std::vector<std::string> expected = FramesHead(lower);
        // The frameset's last line is open, so a break is added to let Lines accept it.
        for (const std::string& l : Lines(crlf + "\r\n")) expected.push_back(l);
        expected.push_back("");
        expected.push_back(lower ? "</html>" : "</HTML>");
        const std::string text = FramesTemplateText(Settings(lower), crlf);
        EXPECT_EQ(Lines(text), expected) << lower;
        EXPECT_NE(text.find(lower ? "</frameset>\r\n\r\n</html>\r\n" : "</FRAMESET>\r\n\r\n</HTML>\r\n"),
                  std::string::npos);
    }
}

TEST(TemplatesTest, FramesWithoutFramesetHasThreeEmptyLines)
{
    for (bool lower : {true, false}) {
        // FramesHead already ends with one empty line; the two added here make three.
        std::vector<std::string> expected = FramesHead(lower);
        expected.push_back("");
        expected.push_back("");
        expected.push_back(lower ? "</html>" : "</HTML>");
        EXPECT_EQ(Lines(FramesTemplateText(Settings(lower), "")), expected) << lower;
    }
}

TEST(TemplatesTest, FramesIgnoresBodySettingsAndHonoursEmptyDtd)
{
    TTemplateSettings s = Settings(true, "");
    s.bgImage = "back.gif";
    s.useDefault = true;
    const std::string text = FramesTemplateText(s, "");
    EXPECT_EQ(text.find("back.gif"), std::string::npos);
    EXPECT_EQ(text.find("<body"), std::string::npos);
    EXPECT_EQ(Lines(text).front(), "");
    // One less for the absent declaration, three more for two empty lines and the closing tag: 13
    // - 1 + 3 = 15.
    EXPECT_EQ(Lines(text).size(), FramesHead(true).size() - 1 + 3);
}

TEST(TemplatesTest, AppendingEndsAnOpenLastLineFirst)
{
    // An empty line added to an open one merely closes it: "x" becomes "x\r\n", not "x\r\n\r\n". A
    // text ending in a bare line feed counts as closed, and that break is not converted.
    struct Case {
        const char* before;
        const char* line;
        const char* after;
    } cases[] = {
        {"", "", "\r\n"},   {"", "a", "a\r\n"},       {"x\r\n", "a", "x\r\na\r\n"},
        {"x", "", "x\r\n"}, {"x", "a", "x\r\na\r\n"}, {"x\n", "a", "x\na\r\n"},
    };
    for (const Case& c : cases) {
        std::string text = c.before;
        AppendTemplateLine(text, c.line, "\r\n");
        EXPECT_EQ(text, c.after) << c.before << "|" << c.line;
    }
}

TEST(TemplatesTest, OtherLineBreaks)
{
    const std::string text = NormalTemplateText(Settings(true), "\n");
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // Sixteen is the length of the two closing tags, seven characters each, plus their two line
    // feeds.
    EXPECT_EQ(text.substr(text.size() - 16), "</body>\n</html>\n");
}

TEST(TemplatesTest, TemplateNumbers)
{
    EXPECT_EQ(TemplateKindOf(0), TTemplateKind::Blank);
    EXPECT_EQ(TemplateKindOf(1), TTemplateKind::Normal);
    EXPECT_EQ(TemplateKindOf(2), TTemplateKind::Frames);
    EXPECT_EQ(TemplateKindOf(3), TTemplateKind::Custom);
    for (long n : {-1L, 4L, 99L}) EXPECT_EQ(TemplateKindOf(n), TTemplateKind::Unknown) << n;

    // Choices run from 1 to 4, and a stored number outside that range gives 2. So 0, a valid
    // template number above, is out of range as a choice.
    struct Case {
        long stored;
        int choice;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 2}, {5, 2}, {-3, 2}};
    for (const Case& c : cases) EXPECT_EQ(TemplateChoiceOf(c.stored), c.choice) << c.stored;
    // The cast relies on the enumerators standing in the order of the choices, starting at 0.
    // Choice 3, for example, must lead to the kind with value 2, Frames.
    for (int choice = 1; choice <= 4; ++choice)
        EXPECT_EQ(TemplateKindOf(TemplateNumberOfChoice(choice)), static_cast<TTemplateKind>(choice - 1));
}

TEST(TemplatesTest, HexOfTheDialogsScrollBars)
{
    EXPECT_EQ(HexOfComponents(192, 192, 192), "C0C0C0");
    EXPECT_EQ(HexOfComponents(0, 10, 255), "000AFF");
    // Digits are read in either case and each pair stands alone: in "zz8000" the bad first pair
    // gives 0, yet the second still gives 128. Pairs missing at the end also give 0.
    struct Case {
        const char* hex;
        int r, g, b;
    } cases[] = {
        {"c0c0c0", 192, 192, 192},
        {"0A0bFf", 10, 11, 255},
        {"zz8000", 0, 128, 0}, // a pair that is not hex reads as 0
        {"80", 128, 0, 0},     // too short
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 exposes a component that was left unwritten, which a start at 0 would
        // hide.
        int r = -1, g = -1, b = -1;
        ComponentsOfHex(c.hex, r, g, b);
        EXPECT_EQ(r, c.r) << c.hex;
        EXPECT_EQ(g, c.g) << c.hex;
        EXPECT_EQ(b, c.b) << c.hex;
    }
}

} // namespace
