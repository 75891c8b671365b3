/*
 * Checks the custom-button functions without a window: default texts, settings keys, hints, the
 * edit a button makes and the markup of its caption. The editing tests fill a TEditModel with
 * text, selection and key states, hand its Context() to the function under test and give the
 * result to Apply. They then read the text, the selection and the colouring back from the model.
 * Tables hold the cases, and a trace names the one that failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../editing/EditModel.h"
#include "app/core/SettingsTable.h"
#include "tools/core/CustomButtons.h"

TEST(CustomButtons, DefaultsPerButton)
{
    struct TCase {
        int n;
        std::string start, stop, caption, dialogCaption, key;
    };
    // Buttons 9 and 10 lie on either side of the step to two digits, where the button's caption
    // and the dialog's caption part ways.
    const std::vector<TCase> cases = {
        {1, "<Custom 1>", "</Custom 1>", "Custom &1", "Custom &1", "caption1"},
        {9, "<Custom 9>", "</Custom 9>", "Custom &9", "Custom &9", "caption9"},
        // The button shows one accelerator digit; the dialog puts the ampersand
        // before the whole number.
        {10, "<Custom 10>", "</Custom 10>", "Custom 1&0", "Custom &10", "caption10"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(DefaultCustomStart(c.n), c.start);
        EXPECT_EQ(DefaultCustomStop(c.n), c.stop);
        EXPECT_EQ(DefaultCustomCaption(c.n), c.caption);
        EXPECT_EQ(DefaultCustomDialogCaption(c.n), c.dialogCaption);
        EXPECT_EQ(CustomCaptionKey(c.n), c.key);
    }
    // "Custom &10" is exactly ten characters long, the same length at which the dialog's caption
    // field stops taking typed text.
    EXPECT_EQ(DefaultCustomDialogCaption(10).size(), 10u);
    EXPECT_EQ(CustomStartKey(10), "start10");
    EXPECT_EQ(CustomStopKey(3), "stop3");
    EXPECT_EQ(CustomDialogTitle(3), "Customize Button #3");
    EXPECT_EQ(CustomMenuDesignCaption(10), "&10 Custom");
}

// The hint is the start text, " .. " and the stop text. If the caption equals "Custom #n" for this
// same n, the current hint is returned instead, whatever it says. Two empty texts still give the
// bare " .. ".
TEST(CustomButtons, HintFollowsCaptionUnlessItIsTheDesignCaption)
{
    struct TCase {
        int n;
        std::string caption, start, stop, current, hint;
    };
    const std::vector<TCase> cases = {
        {1, "Custom &1", "<Custom 1>", "</Custom 1>", kCustomButtonHint, "<Custom 1> .. </Custom 1>"},
        // The user gave button 4 its design caption back: the hint stays.
        {4, "Custom #4", "<q>", "</q>", kCustomButtonHint, kCustomButtonHint},
        {4, "Custom #4", "<q>", "</q>", "<old> .. </old>", "<old> .. </old>"},
        // Another button's design caption is not this button's.
        {5, "Custom #4", "<q>", "</q>", kCustomButtonHint, "<q> .. </q>"},
        {2, "", "", "", kCustomButtonHint, " .. "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(CustomButtonHint(c.n, c.caption, c.start, c.stop, c.current), c.hint);
    }
}

// With a selection both texts go around it; at a caret only the start text goes in. With Shift
// held the stop text goes in alone and replaces the selection.
TEST(CustomButtons, ApplyCustomButton)
{
    struct TCase {
        const char* name;
        std::string text;
        std::size_t selStart, selLength;
        bool shift, keep;
        std::string start, stop;
        std::string result;
        std::size_t resultSelStart, resultSelLength;
    };
    // Positions and lengths count bytes. "<Custom 1>" has 10, so a selection at 1 moves to 11 and
    // keeps its length of 3. When it is not kept, the caret ends after the stop text: 1 + 3 + 3 +
    // 4 = 11 for "<x>abc</x>". In the multi-byte case three characters make a selection of 5.
    const std::vector<TCase> cases = {
        {"caret", "ab", 1, 0, false, true, "<Custom 1>", "</Custom 1>", "a<Custom 1>b", 11, 0},
        {"selection kept", "[abc]", 1, 3, false, true, "<Custom 1>", "</Custom 1>", "[<Custom 1>abc</Custom 1>]", 11,
         3},
        {"selection not kept", "[abc]", 1, 3, false, false, "<x>", "</x>", "[<x>abc</x>]", 11, 0},
        {"shift with selection", "[abc]", 1, 3, true, true, "<x>", "</x>", "[</x>]", 5, 0},
        {"shift at caret", "ab", 1, 0, true, true, "<x>", "</x>", "a</x>b", 5, 0},
        // Stored texts go in as they are, whatever the tag case.
        {"capitals stay", "", 0, 0, false, true, "<FONT Face=A>", "</FONT>", "<FONT Face=A>", 13, 0},
        {"empty start at caret", "ab", 1, 0, false, true, "", "</x>", "ab", 1, 0},
        {"empty stop with selection", "[abc]", 1, 3, false, true, "<x>", "", "[<x>abc]", 4, 3},
        {"multi-byte selection", "\xC3\xA9t\xC3\xA9", 0, 5, false, true, "<i>", "</i>", "<i>\xC3\xA9t\xC3\xA9</i>", 3,
         5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TEditModel doc(c.text);
        doc.Select(c.selStart, c.selLength);
        doc.keys.shiftHeld = c.shift;
        doc.keepSelected = c.keep;
        // Set for every case, so the capitals expected in the FONT case show that the setting
        // leaves stored texts alone.
        doc.tagCase = TTagCase::Lower;
        doc.Apply(ApplyCustomButton(doc.Context(), c.start, c.stop));
        EXPECT_EQ(doc.text, c.result);
        EXPECT_EQ(doc.selStart, c.resultSelStart);
        EXPECT_EQ(doc.selLength, c.resultSelLength);
        // Also holds for the cases that began with Shift held: one edit uses the state up, and the
        // next would wrap normally.
        EXPECT_FALSE(doc.keys.shiftHeld);
    }
}

TEST(CustomButtons, ColouringPassFollowsWhileColouringIsOn)
{
    for (bool colorize : {false, true}) {
        TEditModel doc("x");
        doc.colorize = colorize;
        doc.Select(0, 1);
        doc.Apply(ApplyCustomButton(doc.Context(), "<b>", "</b>"));
        EXPECT_EQ(doc.localPasses, colorize ? 1 : 0);
        // The mask shows a coloured character as itself and any other as a dot. "<b>x</b>" has
        // eight characters, hence eight dots when colouring is off and a single dot, for the x,
        // when it is on.
        EXPECT_EQ(doc.ColouredMask(), colorize ? "<b>.</b>" : "........");
    }
}

// Unlike shiftHeld, this state neither changes what is inserted nor is cleared by the edit.
TEST(CustomButtons, ShiftCtrlHeldDoesNotStopACustomButton)
{
    TEditModel doc("");
    doc.keys.shiftCtrlHeld = true;
    doc.Apply(ApplyCustomButton(doc.Context(), "<x>", "</x>"));
    EXPECT_EQ(doc.text, "<x>");
    EXPECT_TRUE(doc.keys.shiftCtrlHeld);
}

// The closing tag replaces the selection whether Shift is held or not, and the held state is
// cleared in both runs. The caret lands behind the tag: 1 + 11 characters = 12.
TEST(CustomButtons, ClosingTagItemIgnoresKeyStates)
{
    for (bool shift : {false, true}) {
        TEditModel doc("[abc]");
        doc.Select(1, 3);
        doc.keys.shiftHeld = shift;
        doc.colorize = true;
        doc.Apply(InsertCustomClosingTag(doc.Context(), "</Custom 3>"));
        EXPECT_EQ(doc.text, "[</Custom 3>]");
        EXPECT_EQ(doc.selStart, 12u);
        EXPECT_EQ(doc.selLength, 0u);
        EXPECT_FALSE(doc.keys.shiftHeld);
        EXPECT_EQ(doc.localPasses, 1);
    }
}

TEST(CustomButtons, SettingsRowsFollowTheRules)
{
    for (int n = 1; n <= kCustomButtonCount; ++n) {
        SCOPED_TRACE(n);
        // Buttons count from 1 and the settings rows from 0. The table and the functions each
        // spell out keys and defaults, so a change to one has to be made in the other too.
        const std::size_t i = static_cast<std::size_t>(n - 1);
        EXPECT_EQ(QuilletSettings::kCustomStart[i].name, CustomStartKey(n));
        EXPECT_EQ(QuilletSettings::kCustomStart[i].def.stringValue, DefaultCustomStart(n));
        EXPECT_EQ(QuilletSettings::kCustomStop[i].name, CustomStopKey(n));
        EXPECT_EQ(QuilletSettings::kCustomStop[i].def.stringValue, DefaultCustomStop(n));
        EXPECT_EQ(QuilletSettings::kCustomCaption[i].name, CustomCaptionKey(n));
        EXPECT_EQ(QuilletSettings::kCustomCaption[i].def.stringValue, DefaultCustomCaption(n));
    }
}

TEST(CustomButtons, CaptionMarkupUnderlinesTheAccelerator)
{
    struct TCase {
        std::string caption, markup;
    };
    // A single ampersand underlines the character after it, even one that must be escaped itself:
    // "&<" gives an underlined &lt;. A doubled ampersand, or one at the very end, stands for
    // itself. An underlined é takes both of its UTF-8 bytes, since splitting them would give
    // broken markup.
    const std::vector<TCase> cases = {
        {"Custom &1", "Custom <u>1</u>"},
        {"Custom 1&0", "Custom 1<u>0</u>"},
        {"Custom #4", "Custom #4"},
        {"A&&B", "A&amp;B"},
        {"<b>&</b>", "&lt;b&gt;<u>&lt;</u>/b&gt;"},
        {"<b>&&</b>", "&lt;b&gt;&amp;&lt;/b&gt;"},
        {"x&", "x&amp;"},
        {"&\xC3\xA9t\xC3\xA9", "<u>\xC3\xA9</u>t\xC3\xA9"},
        {"&<", "<u>&lt;</u>"},
        {"", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(CaptionMarkup(c.caption), c.markup);
    }
}
