#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editing/core/HtmlVocabulary.h"
#include "editing/core/WritingHelp.h"

namespace {

// A text with "|" where the caret stands.
struct TAtCaret {
    std::string text;
    std::size_t caret;
};

TAtCaret At(const std::string& marked)
{
    const std::size_t bar = marked.find('|');
    return {marked.substr(0, bar) + marked.substr(bar + 1), bar};
}

bool Offers(const TCompletion& c, const std::string& word)
{
    return std::find(c.words.begin(), c.words.end(), word) != c.words.end();
}

TEST(HtmlVocabulary, ElementsAreSortedAndKnowTheirVoidOnes)
{
    const auto& all = HtmlElements();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](auto& a, auto& b) { return a.name < b.name; }));
    for (const char* v : {"br", "img", "hr", "meta", "link", "input", "area", "base", "col", "wbr", "BR"})
        EXPECT_TRUE(IsVoidElement(v)) << v;
    for (const char* n : {"p", "table", "font", "center", "script", "custom-thing"})
        EXPECT_FALSE(IsVoidElement(n)) << n;
    // The older elements the program's own commands write are there.
    for (const char* old : {"font", "center", "marquee", "blink", "applet", "frameset", "frame", "noframes"})
        EXPECT_NE(FindHtmlElement(old), nullptr) << old;
}

TEST(HtmlVocabulary, ValuesDependOnElementAndAttribute)
{
    struct TCase {
        const char* element;
        const char* attribute;
        std::vector<std::string_view> values;
    } cases[] = {
        {"form", "method", {"get", "post"}},
        {"a", "target", {"_blank", "_parent", "_self", "_top"}},
        {"p", "align", {"center", "justify", "left", "right"}},
        {"IMG", "ALIGN", {"absbottom", "absmiddle", "baseline", "bottom", "left", "middle", "right", "texttop", "top"}},
        {"button", "type", {"button", "reset", "submit"}},
        {"ul", "type", {"circle", "disc", "square"}},
        {"p", "dir", {"auto", "ltr", "rtl"}},
        {"meta", "name", {"author", "description", "generator", "keywords", "robots", "viewport"}},
        {"a", "name", {}},      // free text
        {"a", "href", {}},      // free text
        {"span", "method", {}}, // span takes no method
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ValuesOf(c.element, c.attribute), c.values) << c.element << " " << c.attribute;
}

TEST(WritingHelp, WhatIsOfferedWhere)
{
    using K = TCompletionKind;
    struct TCase {
        const char* marked;
        K kind;
        std::size_t typed;
        const char* offered;    // a word that must be in the list
        const char* notOffered; // one that must not ("" for none)
    } cases[] = {
        {"<tabl|", K::Element, 4, "table", ""},
        {"x <t|", K::Element, 1, "td", ""},
        {"<p>text <b|", K::Element, 1, "blockquote", ""},
        {"<|", K::None, 0, "", ""},    // no letter yet
        {"< t|", K::None, 0, "", ""},  // a lone "<" in text
        {"</ta|", K::None, 0, "", ""}, // an end tag: "</" closes
        {"<table b|", K::Attribute, 1, "border", "href"},
        {"<a h|", K::Attribute, 1, "href", "border"},
        {"<a href=\"x\" h|", K::Attribute, 1, "hreflang", "href"}, // written ones are left out
        {"<td c|", K::Attribute, 1, "colspan", ""},
        {"<td c|>", K::Attribute, 1, "class", ""}, // the global ones too
        {"<td |", K::None, 0, "", ""},             // a blank alone opens nothing
        {"<form method=\"|", K::Value, 0, "post", ""},
        {"<form method=\"p|\">", K::Value, 1, "post", ""},
        {"<a target='_b|", K::Value, 2, "_blank", ""},
        {"<a href=\"|", K::None, 0, "", ""}, // free text
        {"<a href=\"x\" target=\"_top\" |", K::None, 0, "", ""},
        {"<form method=|", K::None, 0, "", ""}, // no quote yet
        {"caf&eac|", K::Entity, 3, "eacute;", ""},
        {"&|", K::Entity, 0, "nbsp;", ""},
        {"<a href=\"?a=1&am|", K::Entity, 2, "amp;", ""},
        {"<p>a</p> t|", K::None, 0, "", ""}, // plain text
        {"<!-- <tab|", K::None, 0, "", ""},  // in a comment
        {"<!-- x --> <tab|", K::Element, 3, "table", ""},
        {"<script>if (a <b|", K::None, 0, "", ""}, // script content
        {"<style>p &a|", K::None, 0, "", ""},
        {"<script>x</script><b|", K::Element, 1, "b", ""},
        {"<script t|", K::Attribute, 1, "type", ""}, // its own start tag
    };
    for (const TCase& c : cases) {
        const TAtCaret t = At(c.marked);
        const TCompletion got = CompletionAt(t.text, t.caret, TTagCase::Lower);
        EXPECT_EQ(got.kind, c.kind) << c.marked;
        EXPECT_EQ(got.typed, c.typed) << c.marked;
        if (*c.offered) {
            EXPECT_TRUE(Offers(got, c.offered)) << c.marked << " offers " << c.offered;
        }
        if (*c.notOffered) {
            EXPECT_FALSE(Offers(got, c.notOffered)) << c.marked << " leaves out " << c.notOffered;
        }
        if (c.kind == K::None) {
            EXPECT_TRUE(got.words.empty()) << c.marked;
        }
    }
}

TEST(WritingHelp, NamesComeInTheTagCaseAndSortedAsTheListSearchesThem)
{
    const TAtCaret e = At("<TA|");
    const TCompletion upper = CompletionAt(e.text, e.caret, TTagCase::Upper);
    EXPECT_TRUE(Offers(upper, "TABLE"));
    EXPECT_FALSE(Offers(upper, "table"));
    const TAtCaret a = At("<TABLE B|");
    EXPECT_TRUE(Offers(CompletionAt(a.text, a.caret, TTagCase::Upper), "BORDER"));
    // Values keep their own case whatever the tag case.
    const TAtCaret v = At("<FORM METHOD=\"|");
    EXPECT_TRUE(Offers(CompletionAt(v.text, v.caret, TTagCase::Upper), "post"));
    const TCompletion lower = CompletionAt(e.text, e.caret, TTagCase::Lower);
    EXPECT_TRUE(std::is_sorted(lower.words.begin(), lower.words.end()));
    // Entities differ by case (Eacute, eacute): sorted by their bytes.
    const TAtCaret n = At("&|");
    const TCompletion ent = CompletionAt(n.text, n.caret, TTagCase::Upper);
    EXPECT_TRUE(std::is_sorted(ent.words.begin(), ent.words.end()));
    EXPECT_TRUE(Offers(ent, "Eacute;"));
    EXPECT_TRUE(Offers(ent, "eacute;"));
    EXPECT_TRUE(Offers(ent, "yuml;"));
}

TEST(WritingHelp, WhichElementAnEndTagCloses)
{
    struct TCase {
        const char* marked; // "|" where "</" is typed
        const char* closes;
    } cases[] = {
        {"<table><tr><td>x|", "td"},
        {"<table><tr><td>x</td>|", "tr"},
        {"<table><tr><td>x</td></tr>|", "table"},
        {"<TABLE><TR><TD>x|", "td"}, // the name in lower case
        {"<p>a <b>bold</b> and <i>it|", "i"},
        {"<p>a <b>bold</b> and|", "p"},
        {"<div><br><img src=\"a.gif\"><hr/>|", "div"}, // void elements never
        {"<div><span/>|", "div"},                      // nor self-closed tags
        {"<ul><li>one<li>two|", "li"},
        {"<div><ul><li>one<li>two</ul>|", "div"}, // left open inside the list
        {"<div><span>x</div>|", ""},              // unbalanced: the div is closed
        {"<b>x</b>|", ""},
        {"plain text|", ""},
        {"<div><!-- <p> -->|", "div"}, // a commented tag is no tag
        {"<div><!-- <p> |", ""},       // inside a comment nothing
        {"<div><script>if (a < b) { s = '<p>'; }|", "script"},
        {"<div><style>p > b { }|", "style"},
        {"<div><script>var s = '<p>';</script>|", "div"}, // script content is skipped
        {"<div a=\"1\" b='2'>|", "div"},
        {"<!DOCTYPE html><html><body>|", "body"},
    };
    for (const TCase& c : cases) {
        const TAtCaret t = At(c.marked);
        EXPECT_EQ(ElementToClose(t.text, t.caret), c.closes) << c.marked;
    }
}

TEST(WritingHelp, QuickLookTellsTextFromTags)
{
    for (const char* inTag : {"<d|iv>", "|<b>", "<b>|", "<a href=\"x|", "</p|>"})
        EXPECT_TRUE(CaretInTag(At(inTag).text, At(inTag).caret)) << inTag;
    for (const char* inText : {"<b>x|y</b>", "te|xt", "|", "a > b|"})
        EXPECT_FALSE(CaretInTag(At(inText).text, At(inText).caret)) << inText;
}

TEST(WritingHelp, WhichStartTagGetsItsEndTag)
{
    struct TCase {
        const char* text; // its last ">" was typed
        const char* name;
    } cases[] = {
        {"<div>", "div"},       {"<P class=\"a>b\">", "P"}, // as written, past a quoted ">"
        {"<br>", ""},           {"<img src=x>", ""},        {"<span/>", ""}, {"</div>", ""},
        {"<!-- x -->", ""},     {"<!DOCTYPE html>", ""},    {"a > b", ""},   {"<script>if (a <b>", ""},
        {"<script>", "script"}, {"<!-- <b>", ""},
    };
    for (const TCase& c : cases) {
        const std::string text = c.text;
        EXPECT_EQ(StartTagEndedAt(text, text.size() - 1), c.name) << c.text;
    }
}

// Takes the marks out of `marked`: "|" the caret, "[" and "]" around the
// partner expected (none when there are no brackets).
struct TPartnerCase {
    std::string text;
    std::size_t caret = 0;
    std::optional<TTagSpan> partner;
};

TPartnerCase PartnerCase(const std::string& marked)
{
    TPartnerCase c;
    std::size_t open = std::string::npos;
    for (char ch : marked) {
        if (ch == '|')
            c.caret = c.text.size();
        else if (ch == '[')
            open = c.text.size();
        else if (ch == ']')
            c.partner = TTagSpan{open, c.text.size()};
        else
            c.text += ch;
    }
    return c;
}

TEST(WritingHelp, PartnerOfTheTagAtTheCaret)
{
    const char* cases[] = {
        "<d|iv><p>x</p>[</div>]",
        "[<div>]<p>x</p></d|iv>",
        "|<div><div></div>[</div>]",       // at the "<"
        "<div>|x[</div>]",                 // right after the ">"
        "<u|l><li>a<ul><li>b</ul>[</ul>]", // nested of the same name
        "[<ul>]<li>a<ul><li>b</ul></u|l>",
        "<ta|ble><!-- </table> -->[</table>]",          // a commented end tag is no partner
        "<di|v><script>s = '</div>';</script>[</div>]", // nor one in script content
        "[<div>]<script>s = '<div>';</script></d|iv>",
        "<scr|ipt>a = '<div>';[</script>]",
        "[<style>]p > b {}</sty|le>",
        "<TD|>x[</td>]",  // case ignored
        "<di|v><p>x</p>", // unbalanced: nothing
        "<p>x</p></di|v>",
        "<b|r>", // void: nothing
        "<span|/>",
        "<!-- <d|iv> --></div>", // in a comment: nothing
        "te|xt <b>x</b>",        // not in a tag
    };
    for (const char* marked : cases) {
        const TPartnerCase c = PartnerCase(marked);
        const std::optional<TTagPair> got = MatchingTag(c.text, c.caret);
        // The quick look never misses a tag that has a partner.
        if (got) {
            EXPECT_TRUE(CaretInTag(c.text, c.caret)) << marked;
        }
        if (!c.partner) {
            EXPECT_FALSE(got.has_value()) << marked;
            continue;
        }
        ASSERT_TRUE(got.has_value()) << marked;
        EXPECT_EQ(got->partner, *c.partner) << marked;
        EXPECT_LE(got->here.start, c.caret) << marked;
        EXPECT_GE(got->here.end, c.caret) << marked;
        // From inside the partner, the same pair the other way round.
        const std::optional<TTagPair> back = MatchingTag(c.text, c.partner->start + 1);
        ASSERT_TRUE(back.has_value()) << marked;
        EXPECT_EQ(back->partner, got->here) << marked;
        EXPECT_EQ(back->here, got->partner) << marked;
    }
}

TEST(WritingHelp, StyleSheetsAreTheContentOfStyleElements)
{
    const std::string text = "p{}</style><p>x</p><STYLE type=\"text/css\">b{}</STYLE><style>i{";
    const std::size_t b = text.find("b{}"), i = text.find("i{");
    // From the start: the first sheet is not known to be one (no start tag).
    EXPECT_EQ(StyleSheetsIn("", text), (std::vector<TTagSpan>{{b, b + 3}, {i, text.size()}}));
    // From inside a sheet: from there to its end tag.
    const std::string_view all(text);
    EXPECT_EQ(StyleSheetsIn(all.substr(0, b + 1), all.substr(b + 1)),
              (std::vector<TTagSpan>{{0, 2}, {i - b - 1, text.size() - b - 1}}));
    // A "<style>" in script content or in a comment opens no sheet.
    EXPECT_TRUE(StyleSheetsIn("", "<script>s='<style>'</script><!-- <style> -->").empty());
    EXPECT_TRUE(StyleSheetsIn("<p>", "no sheet</p>").empty());
}

TEST(WritingHelp, FoldLevelsFollowTheElements)
{
    const std::string text = "<html>\r\n"             // 0: opens
                             "<body>\r\n"             // 1: opens
                             "<p>one</p><br>\r\n"     // 2: stays
                             "<!-- <div>\r\n"         // 3: a comment
                             "--> <div\r\n"           // 4: a tag over two lines
                             " class=\"a\">\r\n"      // 5
                             "<script>if (a<b) {\r\n" // 6: script
                             "}</script></div>\r\n"   // 7: closes the div
                             "</body></html>";        // 8
    int state = 0;
    std::vector<TFoldLine> lines;
    FoldLines(text, state, lines);
    const std::vector<int> depths = {0, 1, 2, 2, 2, 3, 3, 4, 2};
    const std::vector<bool> headers = {true, true, false, false, true, false, true, false, false};
    ASSERT_EQ(lines.size(), depths.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].depth, depths[i]) << "line " << i;
        EXPECT_EQ(lines[i].header, headers[i]) << "line " << i;
    }
    EXPECT_EQ(state, 0);

    // Line by line with the state carried gives the same as the whole.
    int carried = 0;
    std::vector<TFoldLine> byLine;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        end = end == std::string::npos ? text.size() : end + 2;
        FoldLines(std::string_view(text).substr(start, end - start), carried, byLine);
        start = end;
    }
    ASSERT_EQ(byLine.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(byLine[i].depth, lines[i].depth) << "line " << i;
        EXPECT_EQ(byLine[i].state, lines[i].state) << "line " << i;
    }
    std::vector<TFoldLine> none;
    FoldLines("", carried, none);
    EXPECT_TRUE(none.empty());
}

} // namespace
