/*
 * Checks the link markup built from dialog fields, for web addresses and for e-mail addresses. A
 * table of fields, tag case and event flag goes through AnchorTag, and the same fields must pass
 * AnchorWarning without a message. One anchor edit is also applied to a document, which follows
 * the path from fields to markup to new text and caret. Upper tag case changes the tag and
 * attribute names, while addresses and link texts stay as typed.
 */
#include <gtest/gtest.h>

#include "dialogs/core/LinkMarkup.h"

namespace {

struct AnchorCase {
    const char* what;
    TAnchorFields fields;
    bool lowerCase;
    bool events;
    std::string expected;
};

TEST(LinkMarkupTest, AnchorInBothCasesWithTargetAndEvents)
{
    // The target attribute comes before the event attribute when both are present, and an empty
    // target leaves its attribute out. In upper case the status text inside the script is
    // capitalised too, although the visible link text is not.
    const std::vector<AnchorCase> cases = {
        {"plain",
         {"http://example.com/", "Home Page", ""},
         true,
         false,
         R"(<a href="http://example.com/">Home Page</a>)"},
        {"target", {"a.html", "Home Page", "main"}, true, false, R"(<a href="a.html" target="main">Home Page</a>)"},
        {"events",
         {"a.html", "Home Page", ""},
         true,
         true,
         R"(<a href="a.html" OnMouseOver="window.status='Home Page'">Home Page</a>)"},
        {"target then events",
         {"a.html", "Home Page", "main"},
         true,
         true,
         R"(<a href="a.html" target="main" OnMouseOver="window.status='Home Page'">Home Page</a>)"},
        {"upper plain", {"Docs/A.html", "Home Page", ""}, false, false, R"(<A HREF="Docs/A.html">Home Page</A>)"},
        {"upper target",
         {"a.html", "Home Page", "Main"},
         false,
         false,
         R"(<A HREF="a.html" TARGET="Main">Home Page</A>)"},
        {"upper events: description upper in the script only",
         {"a.html", "Home Page", ""},
         false,
         true,
         R"(<A HREF="a.html" ONMOUSEOVER="window.status='HOME PAGE'">Home Page</A>)"},
        {"upper target then events",
         {"a.html", "Home Page", "Main"},
         false,
         true,
         R"(<A HREF="a.html" TARGET="Main" ONMOUSEOVER="window.status='HOME PAGE'">Home Page</A>)"},
    };
    for (const AnchorCase& c : cases) {
        EXPECT_EQ(AnchorTag(c.fields, c.lowerCase, c.events), c.expected) << c.what;
        EXPECT_EQ(AnchorWarning(c.fields), "") << c.what;
    }
}

TEST(LinkMarkupTest, AnchorWarnings)
{
    EXPECT_EQ(AnchorWarning({"", "Home", ""}), "No address is specified.");
    // With both fields empty the address is reported, so its check comes before the one for the
    // description.
    EXPECT_EQ(AnchorWarning({"", "", ""}), "No address is specified.");
    EXPECT_EQ(AnchorWarning({"a.html", "", "main"}), "No description is specified.");
    // The initial address alone counts as an address; nothing is trimmed.
    EXPECT_EQ(AnchorWarning({kAnchorAddr.initial, " ", ""}), "");
}

TEST(LinkMarkupTest, AnchorReplacesTheSelectedDescription)
{
    TAnchorFields fields{"b.html", "next page", ""};
    TMarkupDocument doc{"see next page here", 4, 9};
    TMarkupDocument out = ApplyMarkupEdit(doc, AnchorMarkup(fields, true, false));
    EXPECT_EQ(out.text, R"(see <a href="b.html">next page</a> here)");
    // The caret lands behind the inserted markup: 4 characters before it, 17 for the start tag, 9
    // for the description and 4 for the end tag make 34.
    EXPECT_EQ(out.selStart, 34u);
}

TEST(LinkMarkupTest, EMailAnchor)
{
    EXPECT_EQ(EMailTag({"me@example.com", "Write Me"}, true), R"(<a href="mailto:me@example.com">Write Me</a>)");
    EXPECT_EQ(EMailTag({"Me@Example.com", "Write Me"}, false), R"(<A HREF="mailto:Me@Example.com">Write Me</A>)");
    // Empty fields are accepted as they are.
    EXPECT_EQ(EMailTag({"", ""}, true), R"(<a href="mailto:"></a>)");
    EXPECT_EQ(EMailMarkup({"x@y", "x"}, true).place, TMarkupPlace::ReplaceSelection);
}

} // namespace
