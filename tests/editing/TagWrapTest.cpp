/*
 * Checks the tag editing rules without a window. Each test sets up a TEditModel with text,
 * selection, preferences and key states, runs a command on the model's context, applies the
 * returned edit and compares text, caret, selection and painted bytes. Key states live in the
 * model between commands, so the order of key-downs, key-ups and commands decides whether a
 * command opens, closes or does nothing. The last test checks the command tables against each
 * other, since names and shortcuts must be unique across them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EditModel.h"
#include "editing/core/KeyState.h"
#include "editing/core/Snippets.h"
#include "editing/core/MarkupCase.h"
#include "editing/core/TagWrap.h"

namespace {

// Throwing on an unknown name makes a mistyped command fail its own test instead of dereferencing
// a null pointer. The lookup also takes button names, so tests may pass "btnItalic" as well as a
// menu item.
const TFormatCommand& Command(const char* item)
{
    const TFormatCommand* c = FindFormatCommand(item);
    if (!c) throw std::runtime_error(std::string("no format command ") + item);
    return *c;
}

// Compares through std::string because the items are C strings, where == would compare addresses
// rather than characters.
const TClosingTagCommand& Closing(const char* item)
{
    for (const TClosingTagCommand& c : ClosingTagCommands())
        if (std::string(c.item) == item) return c;
    throw std::runtime_error(std::string("no closing item ") + item);
}

// Running a command only computes an edit from the context; the model changes in Apply. Tests that
// need to look at the edit itself split these two steps.
void RunCommand(TEditModel& doc, const char* item) { doc.Apply(RunFormatCommand(Command(item), doc.Context())); }

void RunClosing(TEditModel& doc, const char* item) { doc.Apply(InsertClosingTag(doc.Context(), Closing(item).text)); }

// A key-down replaces both states from the modifiers of that one event, so nothing of the previous
// state survives it.
void KeyDown(TEditModel& doc, bool shift, bool ctrl, bool alt) { doc.keys = KeyStateAfterKeyDown(shift, ctrl, alt); }
// A key-up needs the old state as input, because it clears one flag and carries the other over.
void KeyUp(TEditModel& doc) { doc.keys = KeyStateAfterKeyUp(doc.keys); }

} // namespace

TEST(TagCase, ConvertsAsciiLettersOnly)
{
    // The escapes are two-byte UTF-8 letters. Converting case byte by byte as Latin-1 would turn
    // 0xC3 into 0xE3 and break the encoding, so bytes above ASCII must pass through. Attribute
    // values do change: class 'X' becomes 'x' in the lower form.
    const std::string mixed = "<Td Width=\"50%\" class='X\xC3\xA9y'>\xC3\x84\xC3\xA4 1-9</tD>";
    EXPECT_EQ(ToTagCase(mixed, TTagCase::Lower), "<td width=\"50%\" class='x\xC3\xA9y'>\xC3\x84\xC3\xA4 1-9</td>");
    EXPECT_EQ(ToTagCase(mixed, TTagCase::Upper), "<TD WIDTH=\"50%\" CLASS='X\xC3\xA9Y'>\xC3\x84\xC3\xA4 1-9</TD>");
    EXPECT_EQ(ToTagCase("", TTagCase::Upper), "");
    EXPECT_EQ(TagCaseFromSetting(true), TTagCase::Lower);
    EXPECT_EQ(TagCaseFromSetting(false), TTagCase::Upper);
}

TEST(KeyState, FollowsModifiersOfEachKeyDown)
{
    struct TCase {
        bool shift, ctrl, alt;
        bool shiftHeld, shiftCtrlHeld;
    };
    // These are all eight combinations of three modifiers. Shift alone sets the first state, Shift
    // with Ctrl sets the second, and Alt in the combination clears both.
    const TCase cases[] = {
        {false, false, false, false, false}, {true, false, false, true, false}, {true, true, false, false, true},
        {true, true, true, false, false},    {true, false, true, false, false}, {false, true, false, false, false},
        {false, false, true, false, false},  {false, true, true, false, false},
    };
    for (const TCase& c : cases) {
        TKeyState k = KeyStateAfterKeyDown(c.shift, c.ctrl, c.alt);
        // The streamed flags print as digits, so a failure ending in 110 means Shift and Ctrl
        // without Alt.
        EXPECT_EQ(k.shiftHeld, c.shiftHeld) << c.shift << c.ctrl << c.alt;
        EXPECT_EQ(k.shiftCtrlHeld, c.shiftCtrlHeld) << c.shift << c.ctrl << c.alt;
    }
    // Key-up ends the Shift-held state only.
    TKeyState both{true, true};
    EXPECT_EQ(KeyStateAfterKeyUp(both), (TKeyState{false, true}));
}

TEST(WrapSelection, NothingSelectedInsertsOpeningTag)
{
    // With nothing selected the preference must make no difference: the caret lands at 10 + 3 =
    // 13, just after "<b>", in both rounds.
    for (bool keep : {true, false}) {
        TEditModel doc("0123456789xyz");
        doc.keepSelected = keep;
        doc.Select(10, 0);
        RunCommand(doc, "FormatBold");
        EXPECT_EQ(doc.text, "0123456789<b>xyz");
        EXPECT_EQ(doc.selStart, 13u);
        EXPECT_EQ(doc.selLength, 0u);
    }
}

TEST(WrapSelection, KeepSelectionSelectsWrappedTextAgain)
{
    struct TCase {
        const char* name;
        std::string text;
        std::size_t start, length;
        bool keep;
        std::string expected;
        std::size_t selStart, selLength;
    };
    // Offsets are bytes. Keeping the selection moves its start by the opening tag, 10 + 3 = 13;
    // not keeping it puts the caret after the closing tag, 10 + 3 + 3 + 4 = 20. The third row
    // starts at 3 because "x" and its line break take three bytes.
    const std::vector<TCase> cases = {
        {"keep on", "0123456789abc!", 10, 3, true, "0123456789<b>abc</b>!", 13, 3},
        {"keep off", "0123456789abc!", 10, 3, false, "0123456789<b>abc</b>!", 20, 0},
        {"across a line break", "x\r\nab\r\ncd\r\n", 3, 6, true, "x\r\n<b>ab\r\ncd</b>\r\n", 6, 6},
        {"tags inside are kept", "<b>x</b>", 0, 8, true, "<b><b>x</b></b>", 3, 8},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TEditModel doc(c.text);
        doc.keepSelected = c.keep;
        doc.Select(c.start, c.length);
        RunCommand(doc, "FormatBold");
        EXPECT_EQ(doc.text, c.expected);
        EXPECT_EQ(doc.selStart, c.selStart);
        EXPECT_EQ(doc.selLength, c.selLength);
    }
}

TEST(WrapSelection, LongerNamesShiftTheKeptSelection)
{
    // The shift follows the length of the tag written, not a fixed three bytes: 1 + 8 for
    // "<center>" gives 9.
    TEditModel doc("ab");
    doc.Select(1, 1);
    RunCommand(doc, "FormatCenter");
    EXPECT_EQ(doc.text, "a<center>b</center>");
    EXPECT_EQ(doc.selStart, 9u);
    EXPECT_EQ(doc.Selected(), "b");
}

TEST(WrapSelection, UpperTagCase)
{
    TEditModel doc("x");
    doc.tagCase = TTagCase::Upper;
    doc.Select(0, 1);
    RunCommand(doc, "Marquee1");
    EXPECT_EQ(doc.text, "<MARQUEE>x</MARQUEE>");
    EXPECT_EQ(doc.Selected(), "x");

    // The braces matter: with std::string() in their place this line would declare a function
    // instead of a model.
    TEditModel h(std::string{});
    h.tagCase = TTagCase::Upper;
    h.keys = {true, true}; // a closing item reads neither state and ends the Shift-held one
    RunClosing(h, "h11");
    EXPECT_EQ(h.text, "</H1>");
    EXPECT_EQ(h.selStart, 5u);
    EXPECT_EQ(h.keys, (TKeyState{false, true}));
}

TEST(WrapSelection, ShiftHeldInsertsClosingTagOnly)
{
    TEditModel doc("abc");
    doc.colorize = true;
    // The closing tag replaces the selected text rather than wrapping it, so "abc" is gone
    // afterwards and the caret sits at 4.
    doc.Select(0, 3);
    KeyDown(doc, true, false, false);
    RunCommand(doc, "FormatBold");
    EXPECT_EQ(doc.text, "</b>");
    EXPECT_EQ(doc.selStart, 4u);
    EXPECT_EQ(doc.selLength, 0u);
    EXPECT_FALSE(doc.keys.shiftHeld); // the insertion ends the closing mode
    // The mask repeats each painted byte and shows a dot for each plain one, so a mask equal to
    // the text means everything is painted.
    EXPECT_EQ(doc.ColouredMask(), "</b>");

    // With Shift held again and then released, the next click opens a tag.
    KeyDown(doc, true, false, false);
    KeyUp(doc);
    RunCommand(doc, "FormatItalic");
    EXPECT_EQ(doc.text, "</b><i>");
}

TEST(WrapSelection, ShiftCtrlHeldMakesWrappingInert)
{
    TEditModel doc("text");
    doc.Select(4, 0);
    // Ctrl+Shift+B: the modifier key-downs reach the editor, the letter goes to the menu.
    KeyDown(doc, true, false, false);
    KeyDown(doc, true, true, false);
    // A closing item works in spite of the Shift-Ctrl state, which blocks only the wrapping
    // commands below.
    RunClosing(doc, "Bold1");
    EXPECT_EQ(doc.text, "text</b>");
    // Two key-ups, one for each modifier, still leave the Shift-Ctrl state set, which is why the
    // next wrap gives an edit with no changes.
    KeyUp(doc);
    KeyUp(doc);

    TEditResult r = RunFormatCommand(Command("btnItalic"), doc.Context());
    EXPECT_FALSE(r.changes);
    doc.Apply(r);
    EXPECT_EQ(doc.text, "text</b>");

    // An arrow key with no modifier ends the state.
    KeyDown(doc, false, false, false);
    RunCommand(doc, "btnItalic");
    EXPECT_EQ(doc.text, "text</b><i>");
}

TEST(FormatComments, ThreeForms)
{
    struct TCase {
        const char* name;
        TKeyState keys;
        std::size_t length;
        std::string expected;
        std::size_t caret;
    };
    // The opening part is 5 bytes and the closing part 4, so wrapping "note" ends at 5 + 4 + 4 =
    // 13. Without a selection the caret stops at 5, before the untouched text. Shift held replaces
    // the selection with the closing part alone.
    const std::vector<TCase> cases = {
        {"selection", {}, 4, "<!-- note -->", 13},
        {"nothing selected", {}, 0, "<!-- note", 5},
        {"shift held", {true, false}, 4, " -->", 4},
        {"shift-ctrl state is not consulted", {false, true}, 4, "<!-- note -->", 13},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TEditModel doc("note");
        // Colouring is switched on so that the zero pass count below says something about the
        // command and not about the preference.
        doc.colorize = true;
        doc.tagCase = TTagCase::Upper;
        doc.keys = c.keys;
        doc.Select(0, c.length);
        RunCommand(doc, "FormatComments");
        EXPECT_EQ(doc.text, c.expected);
        EXPECT_EQ(doc.selStart, c.caret);
        EXPECT_EQ(doc.selLength, 0u);  // never keeps the selection
        EXPECT_EQ(doc.localPasses, 0); // never colours
        EXPECT_FALSE(doc.keys.shiftHeld);
    }

    // Ctrl+Shift+N always inserts the closing part.
    TEditModel doc("note");
    doc.Select(0, 4);
    RunClosing(doc, "Comments1");
    EXPECT_EQ(doc.text, " -->");
}

TEST(FormatCell, FullCellTag)
{
    const std::string open = "<TD WIDTH=\"\" ALIGN=\"\" VALIGN=\"\" BGCOLOR=\"\">";
    // The constant leaves out the angle brackets: the whole tag is 43 bytes, which gives the caret
    // 1 + 43 = 44 in the first block.
    EXPECT_EQ(kFullCellTag.size(), 41u);
    {
        TEditModel doc("ab");
        doc.fullCellTag = true;
        doc.tagCase = TTagCase::Upper;
        doc.Select(1, 0);
        RunCommand(doc, "FormatCell");
        EXPECT_EQ(doc.text, "a" + open + "b");
        EXPECT_EQ(doc.selStart, 44u);
    }
    {
        TEditModel doc("0123456789x");
        doc.fullCellTag = true;
        doc.tagCase = TTagCase::Upper;
        doc.Select(10, 1);
        RunCommand(doc, "btnTd");
        EXPECT_EQ(doc.text, "0123456789" + open + "x</TD>");
        EXPECT_EQ(doc.selStart, 10u + 43u);
        EXPECT_EQ(doc.Selected(), "x");
    }
    {
        // Neither key state is consulted by the full form.
        TEditModel doc("x");
        doc.fullCellTag = true;
        doc.keys = {true, true};
        doc.Select(0, 1);
        RunCommand(doc, "FormatCell");
        EXPECT_EQ(doc.text, "<td width=\"\" align=\"\" valign=\"\" bgcolor=\"\">x</td>");
        // Unlike the other insertions, the full form also leaves the Shift-held state set.
        EXPECT_EQ(doc.keys, (TKeyState{true, true}));
    }
    {
        // The bare form is an ordinary wrap and follows the Shift-held state.
        TEditModel doc("x");
        doc.keys = {true, false};
        doc.Select(0, 1);
        RunCommand(doc, "FormatCell");
        EXPECT_EQ(doc.text, "</td>");
    }
}

TEST(WrapSelection, LocalPassRunsOnlyWithColouringOn)
{
    for (bool colorize : {false, true}) {
        TEditModel doc("see <i>this</i> word");
        doc.colorize = colorize;
        // Byte 16 is the start of "word". The seven bytes added by the tags bring the text from 20
        // to 27, and the pass also paints the italic tags that were there before.
        doc.Select(16, 4);
        RunCommand(doc, "FormatBold");
        EXPECT_EQ(doc.text, "see <i>this</i> <b>word</b>");
        EXPECT_EQ(doc.localPasses, colorize ? 1 : 0);
        EXPECT_EQ(doc.ColouredMask(), colorize ? "....<i>....</i>.<b>....</b>" : std::string(27, '.'));
        EXPECT_EQ(doc.Selected(), "word");
    }
    TEditModel doc("x");
    doc.colorize = true;
    RunClosing(doc, "tablerow1");
    EXPECT_EQ(doc.ColouredMask(), "</tr>.");
}

TEST(FormatTables, NamesAndShortcutsFitTogether)
{
    // Both sets are shared by all the tables below, so a shortcut used in two different menus is
    // caught too. An empty shortcut means none and may repeat.
    std::set<std::string> shortcuts, items;
    auto add = [&](const char* item, const char* shortcut) {
        EXPECT_TRUE(items.insert(item).second) << "menu item twice: " << item;
        if (*shortcut) {
            EXPECT_TRUE(shortcuts.insert(shortcut).second) << "shortcut twice: " << shortcut;
        }
    };
    for (const TFormatCommand& c : FormatCommands()) {
        add(c.item, c.shortcut);
        EXPECT_EQ(std::string(c.handler), std::string(c.item) + "Click");
        // Comparing addresses proves that the lookup returns the table's own row and that no
        // earlier row answers to the same name.
        EXPECT_EQ(FindFormatCommand(c.handler), &c);
        if (*c.button) {
            EXPECT_EQ(FindFormatCommand(c.button), &c);
        }
        // Every wrapping command writes its own tag.
        TEditContext ctx;
        if (c.kind == TFormatKind::Wrap) {
            EXPECT_EQ(RunFormatCommand(c, ctx).Text(), "<" + std::string(c.tag) + ">");
        }
    }
    for (const TClosingTagCommand& c : ClosingTagCommands()) {
        add(c.item, c.shortcut);
        EXPECT_EQ(std::string(c.handler), std::string(c.item) + "Click");
        // Each closing item closes a format command's element.
        const std::string text = c.text;
        // The closing part of a comment has no element name to look for in the format table.
        if (text == " -->") continue;
        bool found = false;
        for (const TFormatCommand& f : FormatCommands())
            if (f.kind != TFormatKind::Comments && text == "</" + std::string(f.tag) + ">") found = true;
        EXPECT_TRUE(found) << text;
    }
    for (const TSnippet& s : FixedSnippets()) add(s.item, s.shortcut);
    for (const TSpecialChar& s : SpecialChars()) add(s.item, s.shortcut);
    for (const TDialogCommand& d : DialogCommands()) add(d.item, d.shortcut);
    EXPECT_EQ(FormatCommands().size(), 21u);
    EXPECT_EQ(ClosingTagCommands().size(), 19u);
    EXPECT_EQ(FindFormatCommand("nothing"), nullptr);
    // Button names may be empty, so an empty name must not match a row without a button.
    EXPECT_EQ(FindFormatCommand(""), nullptr);
}
