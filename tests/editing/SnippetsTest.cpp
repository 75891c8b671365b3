/*
 * Runs the insert functions and compares what they produce with exact strings. Some tests read the
 * TEditResult alone; others set up a TEditModel, pass its Context() to an insert function, Apply
 * the result and then look at text, caret and coloured bytes. Context() copies the selection and
 * settings at the moment of the call, so these must be set on the model first. Snippets and
 * special characters are looked up by item name, and separate tests go through the tables and the
 * button bar themselves. Each test builds its own context or model, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditModel.h"
#include "editing/core/FormatBar.h"
#include "editing/core/Snippets.h"

namespace {

const TSnippet& Snippet(const char* item)
{
    // A null result means an unknown item. Throwing here, before the dereference, makes the test
    // fail with the item name in the message.
    const TSnippet* s = FindSnippet(item);
    if (!s) throw std::runtime_error(std::string("no snippet ") + item);
    return *s;
}

const TSpecialChar& Special(const char* item)
{
    const TSpecialChar* c = FindSpecialChar(item);
    if (!c) throw std::runtime_error(std::string("no special character ") + item);
    return *c;
}

// Gives the whole inserted text for one item without applying it to a document. Only the tag case
// is set, so the other context fields keep their defaults, and the line breaks come out as CR LF.
std::string Inserted(const char* item, TTagCase tagCase)
{
    TEditContext ctx;
    ctx.tagCase = tagCase;
    return InsertSnippet(ctx, Snippet(item)).Text();
}

} // namespace

TEST(Snippets, TextBoxReplacesSelection)
{
    TEditModel doc("[abc]");
    doc.Select(1, 3);
    doc.Apply(InsertSnippet(doc.Context(), Snippet("InsertTextField")));
    EXPECT_EQ(doc.text, "[<input name=\"\" size=\"\">]");
    // The 23 inserted bytes replace "abc" from offset 1, so the caret lands at 1 + 23 = 24, just
    // before the "]".
    EXPECT_EQ(doc.selStart, 24u);
    EXPECT_EQ(doc.selLength, 0u);
}

// The case change covers the whole piece, quoted values included: "submit" becomes "SUBMIT" along
// with TYPE and VALUE. A snippet whose values must keep their letters could not go through this
// path.
TEST(Snippets, TagCaseConvertsAttributeValuesToo)
{
    struct TCase {
        const char* item;
        TTagCase tagCase;
        std::string text;
    };
    const std::vector<TCase> cases = {
        {"InsertSubmit", TTagCase::Upper, "<INPUT TYPE=\"SUBMIT\" VALUE=\"SUBMIT\">"},
        {"InsertSubmit", TTagCase::Lower, "<input type=\"submit\" value=\"submit\">"},
        {"InsertClear", TTagCase::Lower, "<input type=\"reset\" value=\"clear\">"},
        {"InsertBreak", TTagCase::Lower, "<br>"},
        {"InsertBreak", TTagCase::Upper, "<BR>"},
        {"InserForm", TTagCase::Lower, "<form method=\"\" action=\"\">\r\n\r\n</form>\r\n"},
        {"InserForm", TTagCase::Upper, "<FORM METHOD=\"\" ACTION=\"\">\r\n\r\n</FORM>\r\n"},
        {"Body1", TTagCase::Upper,
         "<BODY BACKGROUND=\"\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#800080\" "
         "ALINK=\"#FF0000\">"},
        {"InsertTextArea", TTagCase::Upper, "<TEXTAREA NAME=\"\" COLS=\"40\" ROWS=\"5\" WRAP=\"VIRTUAL\"></TEXTAREA>"},
        {"InsertHidden", TTagCase::Lower, "<input type=\"hidden\" name=\"\" value=\"\">"},
        {"InsertRadio", TTagCase::Lower, "<input type=\"radio\" name=\"\" value=\"\" checked>"},
        {"InsertCheckBox", TTagCase::Upper, "<INPUT TYPE=\"CHECKBOX\" NAME=\"\" VALUE=\"\" CHECKED>"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Inserted(c.item, c.tagCase), c.text) << c.item;
}

TEST(Snippets, ListBoxIsFiveLinesEachColouredInTurn)
{
    TEditModel doc("<p>\r\n");
    doc.colorize = true;
    // The caret goes after the 5 bytes of "<p>" and its line break, so the list box starts on a
    // line of its own.
    doc.Select(5, 0);
    TEditResult r = InsertSnippet(doc.Context(), Snippet("InsertDropDown"));
    const std::vector<std::string> lines = {"<select name=\"\"> \r\n", "  <option value=\"\" selected> \r\n",
                                            "  <option value=\"\"> \r\n", "  <option value=\"\"> \r\n",
                                            "</select> \r\n"};
    // The split into pieces matters as well as the joined text, because Apply runs one local
    // colouring pass after each piece.
    EXPECT_EQ(r.pieces, lines);
    doc.Apply(r);
    // One pass for each of the five pieces. The text is far shorter than the 50 lines a pass looks
    // back, so each pass starts at the first line and reaches the "<p>" too.
    EXPECT_EQ(doc.localPasses, 5);
    EXPECT_EQ(doc.selStart, doc.text.size());
    // Every tag of the five lines, and the tag before them, is coloured.
    EXPECT_EQ(doc.ColouredMask(), "<p>.."
                                  "<select name=\"\">..."
                                  "..<option value=\"\" selected>..."
                                  "..<option value=\"\">..."
                                  "..<option value=\"\">..."
                                  "</select>...");
}

TEST(Snippets, AppletIsNeverColouredAfterInsertion)
{
    TEditModel doc;
    // Colouring is on in the context, so the zero passes below come from the snippet's own recolor
    // flag, which the table test checks.
    doc.colorize = true;
    doc.Apply(InsertSnippet(doc.Context(), Snippet("InsertApplet")));
    EXPECT_EQ(doc.text, "\r\n<applet codebase=\"\" code=\".class\">\r\n<param name=\"\" value=\"\">\r\n"
                        "<param name=\"\" value=\"\">\r\n</applet>\r\n");
    EXPECT_EQ(doc.localPasses, 0);
    EXPECT_EQ(doc.ColouredMask(), std::string(doc.text.size(), '.'));
    EXPECT_EQ(doc.selStart, doc.text.size());
    EXPECT_NE(Inserted("InsertApplet", TTagCase::Upper).find("CODE=\".CLASS\""), std::string::npos);
}

TEST(Snippets, InsertInTagCaseColoursOnlyWithColouringOn)
{
    for (bool colorize : {false, true}) {
        TEditModel doc("ab");
        doc.colorize = colorize;
        doc.tagCase = TTagCase::Upper;
        doc.Select(1, 0);
        doc.Apply(InsertInTagCase(doc.Context(), "<hr size=\"2\">"));
        EXPECT_EQ(doc.text, "a<HR SIZE=\"2\">b");
        // The caret stands after the 13 inserted bytes, at 1 + 13 = 14. The mask has 15 places,
        // with "a" and "b" plain at either end.
        EXPECT_EQ(doc.selStart, 14u);
        EXPECT_EQ(doc.ColouredMask(), colorize ? ".<HR SIZE=\"2\">." : "...............");
    }
}

TEST(Snippets, EntityIsPaintedAndKeepsItsLetters)
{
    {
        TEditModel doc("(c) x");
        doc.colorize = true;
        // Upper case is set to show that it is not applied here: entity names are case-sensitive
        // in HTML, so "&copy;" must keep its letters.
        doc.tagCase = TTagCase::Upper;
        doc.Select(0, 3);
        doc.Apply(InsertEntity(doc.Context(), Special("SpecialCopy").text));
        EXPECT_EQ(doc.text, "&copy; x");
        EXPECT_EQ(doc.ColouredMask(), "&copy;..");
        EXPECT_EQ(doc.selStart, 6u);
        EXPECT_EQ(doc.selLength, 0u);
        // The colour comes from the result's paint range, which covers the six inserted bytes, and
        // not from a search for tags, which would find no brackets in an entity.
        EXPECT_EQ(doc.localPasses, 0);
        // Typing at the caret adds plain text after the coloured entity.
        doc.Replace(doc.selStart, 0, "!");
        EXPECT_EQ(doc.ColouredMask(), "&copy;...");
    }
    {
        TEditModel doc("x");
        doc.Select(1, 0);
        TEditResult r = InsertEntity(doc.Context(), "&nbsp;");
        // With colouring off the paint range is empty and Apply skips it, so all seven bytes stay
        // plain.
        EXPECT_EQ(r.paint.length, 0u);
        doc.Apply(r);
        EXPECT_EQ(doc.ColouredMask(), ".......");
    }
}

TEST(Snippets, TablesAreComplete)
{
    // The sizes are fixed numbers, so adding or removing a table entry means changing them here
    // too.
    EXPECT_EQ(FixedSnippets().size(), 12u);
    EXPECT_EQ(SpecialChars().size(), 12u);
    EXPECT_EQ(DialogCommands().size(), 4u);
    for (const TSnippet& s : FixedSnippets()) {
        // Handler names follow from item names: "InsertBreak" gives "InsertBreakClick", the
        // handler the bar's line break button uses.
        EXPECT_EQ(std::string(s.handler), std::string(s.item) + "Click");
        EXPECT_FALSE(s.pieces.empty());
        EXPECT_EQ(s.recolor, std::string(s.item) != "InsertApplet") << s.item;
    }
    for (const TSpecialChar& c : SpecialChars()) {
        EXPECT_EQ(std::string(c.handler), std::string(c.item) + "Click");
        const std::string text = c.text;
        EXPECT_TRUE(text.size() > 2 && text.front() == '&' && text.back() == ';') << text;
    }
    EXPECT_EQ(std::string(Special("btnBreak").text), "&nbsp;");
    EXPECT_EQ(std::string(Special("Space1").shortcut), "Alt+Shift+Space");
    EXPECT_EQ(std::string(Special("SpecialTrade").text), "&#153;");
}

TEST(Snippets, FormatBarButtonsInBarOrder)
{
    const std::vector<TFormatBarButton>& bar = FormatBarButtons();
    std::vector<std::string> hints;
    for (const TFormatBarButton& b : bar) {
        EXPECT_NE(std::string(b.handler), "") << b.button; // each button runs a known command
        hints.push_back(b.hint);
    }
    const std::vector<std::string> expected = {
        "Paragraph",          "Bold",       "Italic",    "Center",     "Underline",    "Comment",        "Typed Text",
        "Pre-formatted Text", "Line Break", "Space",     "Table Cell", "Table Row",    "Heading 1",      "Heading 2",
        "Heading 3",          "Heading 4",  "Heading 5", "Heading 6",  "Ordered LIst", "Unordered List", "List Item"};
    EXPECT_EQ(hints, expected);
    // Positions count from 0, so 8 is "Line Break" and 9 is "Space" in the list above; moving a
    // button shifts these checks.
    EXPECT_EQ(std::string(bar[8].caption), "BR");
    EXPECT_EQ(std::string(bar[8].handler), "InsertBreakClick");
    EXPECT_EQ(std::string(bar[9].handler), "Space1Click");
}

TEST(Snippets, LineBreaksFollowTheDocument)
{
    TEditContext ctx;
    ctx.selStart = 3;
    // Replaces the default CR LF. The snippet's breaks must all follow it, the one before the
    // first tag included.
    ctx.lineBreak = "\n";
    TEditResult r = InsertSnippet(ctx, Snippet("InsertApplet"));
    const std::string text = r.Text();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text, "\n<applet codebase=\"\" code=\".class\">\n<param name=\"\" value=\"\">\n"
                    "<param name=\"\" value=\"\">\n</applet>\n");
    // The caret is counted from the converted text, where each break is one byte; counting CR LF
    // would put it too far along.
    EXPECT_EQ(r.selStart, 3 + text.size());
}
