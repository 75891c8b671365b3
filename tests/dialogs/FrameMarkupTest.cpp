/*
 * Checks the frameset text built from TFrameFields, first as a whole and then by its first line,
 * where the divider position becomes a percentage. FramesetText returns the markup itself, and
 * FramesetMarkup wraps it in an edit that ApplyMarkupEdit puts into a document. The full-text
 * tests cover the inner lines, so the table compares no more than the first.
 */
#include <gtest/gtest.h>

#include "dialogs/core/FrameMarkup.h"

namespace {

// Cuts before the first carriage return; text without one comes back whole, since substr accepts
// npos as a length.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\r')); }

TEST(FrameMarkupTest, InitialStateLowerCase)
{
    EXPECT_EQ(FramesetText(TFrameFields{}, true),
              "<frameset cols=\"56%,*\" frameborder=\"2\">\r\n"
              "  <frame name=\"one\" src=\"\" frameborder=\"2\" scrolling=\"yes\">\r\n"
              "  <frame name=\"two\" src=\"\" frameborder=\"2\" scrolling=\"yes\">\r\n"
              "  <noframes>\r\n"
              "     <!-- Support for browsers that don't support frames -->\r\n"
              "  </noframes>\r\n"
              "</frameset>");
}

TEST(FrameMarkupTest, UpperCaseWithoutResizeOrScrolling)
{
    // Tag names, attribute names and NO follow the tag case, while the frame names and the comment
    // inside NOFRAMES keep theirs. Switching resize off adds NORESIZE.
    TFrameFields f;
    f.resize = false;
    f.scroll = false;
    f.border = "0";
    EXPECT_EQ(FramesetText(f, false), "<FRAMESET COLS=\"56%,*\" FRAMEBORDER=\"0\">\r\n"
                                      "  <FRAME NAME=\"one\" SRC=\"\" FRAMEBORDER=\"0\" SCROLLING=\"NO\" NORESIZE>\r\n"
                                      "  <FRAME NAME=\"two\" SRC=\"\" FRAMEBORDER=\"0\" SCROLLING=\"NO\" NORESIZE>\r\n"
                                      "  <NOFRAMES>\r\n"
                                      "     <!-- Support for browsers that don't support frames -->\r\n"
                                      "  </NOFRAMES>\r\n"
                                      "</FRAMESET>");
}

struct FirstLineCase {
    const char* what;
    bool horizontal;
    int pos;
    const char* border;
    bool lowerCase;
    std::string expected;
};

TEST(FrameMarkupTest, FirstLine)
{
    // Fractions are dropped, not rounded: 113 still gives 56%, as 112 does, and 1 gives 0%. A
    // divider at the full box size gives 99%, not 100%, which leaves the second frame a share.
    const std::vector<FirstLineCase> cases = {
        {"Horizontal without dragging", true, FrameDividerPos(true), "2", true,
         R"(<frameset rows="38%,*" frameborder="2">)"},
        {"Vertical again", false, FrameDividerPos(false), "2", true, R"(<frameset cols="56%,*" frameborder="2">)"},
        {"remainder dropped, upper", true, 113, "2", false, R"(<FRAMESET ROWS="56%,*" FRAMEBORDER="2">)"},
        {"dragged to the edge", false, 1, "2", true, R"(<frameset cols="0%,*" frameborder="2">)"},
        {"whole box", false, kFrameBoxSize, "2", true, R"(<frameset cols="99%,*" frameborder="2">)"},
        {"border trimmed", false, 112, "  4 ", true, R"(<frameset cols="56%,*" frameborder="4">)"},
    };
    for (const FirstLineCase& c : cases) {
        TFrameFields f;
        f.horizontal = c.horizontal;
        f.dividerPos = c.pos;
        f.border = c.border;
        EXPECT_EQ(FirstLine(FramesetText(f, c.lowerCase)), c.expected) << c.what;
    }
}

TEST(FrameMarkupTest, TrimmedBorderInAllThreePlacesAndInsertedAtTheCaret)
{
    TFrameFields f;
    f.border = " 3\t";
    std::string text = FramesetText(f, true);
    std::size_t count = 0;
    for (std::size_t at = text.find("frameborder=\"3\""); at != std::string::npos;
         at = text.find("frameborder=\"3\"", at + 1))
        ++count;
    // One for the frameset and one for each of the two frames.
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(text.find('\t'), std::string::npos);
    // Every line break is the markup's CR LF, which the editor turns into the
    // document's own; no bare line feed.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        EXPECT_EQ(text[at - 1], '\r') << at;

    // The caret is at 8, just past "<head>" and its CR LF, with nothing selected. Afterwards it
    // must stand behind the inserted text.
    TMarkupDocument out = ApplyMarkupEdit({"<head>\r\n", 8, 0}, FramesetMarkup(f, true));
    EXPECT_EQ(out.text, "<head>\r\n" + text);
    EXPECT_EQ(out.selStart, out.text.size());
}

} // namespace
