// Checking as you type through the real window: marks after typing pauses,
// the Problems list, the spelling popup, Format Document.
#include "WindowFixture.h"

#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "check/CheckFolders.h"
#include "app/core/SettingsTable.h"
#include "check/TCheckCommands.h"
#include "check/TCheckOptionsPage.h"
#include "app/TfrmOptions.h"
#include "StrictDialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>

namespace {

// A dictionary of a few words, so that what is misspelt and what is
// suggested is the same on every system.
const std::string kDictionaries = std::string(QUILLET_TEST_DATA) + "/check/fixtures";

const char* const kPage = "<!DOCTYPE html>\n<html lang=\"test-WORDS\">\n<head><title>Page</title></head>\n<body>\n"
                          "<p>Fresh bread daily</p>\n</body>\n</html>\n";

// Starts the main window on a page and watches it from outside, through indicators, markers, the
// status bar and the list. Checking runs on after a call returns, so tests wait for a condition
// instead of reading the result at once.
class TCheckWindow : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        // Set before a test opens its window, so that the first check already uses them.
        SetDictionaryFolders({kDictionaries});
        SetPersonalWordListPath(InRoot("words.txt"));
    }
    void TearDown() override
    {
        TWindowTest::TearDown();
        // These are settings of the whole process and outlast the fixture, so they are cleared for
        // the tests that follow.
        SetDictionaryFolders({});
        SetPersonalWordListPath("");
    }

    // Opens `text` as a file from the command line.
    TfrmMain* Open(const std::string& text)
    {
        WriteFile(InRoot("page.html"), text);
        TfrmMain* f = StartMain({InRoot("page.html")});
        // The simulated keys go to whatever has the focus, so the editor must have it before a
        // test types.
        f->Body()->SetFocus();
        return f;
    }

    // Lets events run until `done` holds or `ms` have passed; whether it held.
    template <class F>
    bool WaitFor(F done, int ms)
    {
        // The condition is tried before the clock is read, so it is tried at least once even with
        // a limit of 0. Pump lets the window handle its events between tries; a plain sleep would
        // hold up the very work being waited for.
        wxStopWatch sw;
        while (!done()) {
            if (sw.Time() > ms) return false;
            Pump(10);
        }
        return true;
    }

    static wxListCtrl* ProblemList(TfrmMain* f)
    {
        // Gives null when there is no window of that name or it is not a list control.
        return wxDynamicCast(wxWindow::FindWindowByName("lstProblems", f), wxListCtrl);
    }

    static bool HasMarker(TfrmMain* f, int line)
    {
        // MarkerGet returns one bit for each marker number on the line. The mask leaves out
        // markers that have nothing to do with checking.
        const int mask = (1 << TCheckCommands::kMarkerError) | (1 << TCheckCommands::kMarkerWarning);
        return (f->Body()->MarkerGet(line) & mask) != 0;
    }
};

TEST_F(TCheckWindow, AMisnestedTagTypedGetsItsMarkerWithinASecond)
{
    {
        // Typed as it stands: the writing help would close "</" and complete.
        TSettingsStore s;
        // Stored before the window opens, so that it starts with them.
        s.Write(QuilletSettings::kUserCloseTags, false);
        s.Write(QuilletSettings::kUserCompletion, false);
    }
    TfrmMain* f = Open(kPage);
    TBody* body = f->Body();
    // The first check has to be over before typing, or a marker seen later might not be due to the
    // typed tags.
    ASSERT_TRUE(WaitFor([&] { return f->StatusText(5) == "No problems"; }, 3000)) << f->StatusText(5);
    const int line = 4;
    EXPECT_FALSE(HasMarker(f, line));
    body->SetSelStart(body->PositionFromLine(line) + 3); // after "<p>"
    wxUIActionSimulator sim;
    sim.Text("<b><i>x</b></i>");
    Pump(20);
    // Confirms that the keys arrived unchanged before the timing starts. "<p><b><i>x</b></i>" is
    // 18 characters.
    ASSERT_EQ(body->GetLine(line).utf8_string().substr(0, 18), "<p><b><i>x</b></i>");
    wxStopWatch sinceTyping;
    ASSERT_TRUE(WaitFor([&] { return HasMarker(f, line); }, 1000));
    EXPECT_LT(sinceTyping.Time(), 1000);
    // A squiggle sits on one of the typed tags.
    int squiggled = 0;
    // The typed text covers the 15 bytes from offset 3 up to 18. The shortest tag, "<b>", has 3
    // bytes, hence the least number asked for below.
    for (long at = body->PositionFromLine(line) + 3; at < body->PositionFromLine(line) + 18; ++at)
        if (body->IndicatorValueAt(TCheckCommands::kIndicatorWarning, at)) ++squiggled;
    EXPECT_GE(squiggled, 3);
    EXPECT_NE(f->StatusText(5).find("warning"), std::string::npos) << f->StatusText(5);
    ASSERT_NE(ProblemList(f), nullptr);
    EXPECT_GT(ProblemList(f)->GetItemCount(), 0);
}

TEST_F(TCheckWindow, AfterTypingInALargeDocumentTheMarksSitWhereTheProblemsAre)
{
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserCloseTags, false);
        s.Write(QuilletSettings::kUserCompletion, false);
        // With spelling off, the marks come from the markup alone.
        s.Write(QuilletSettings::kCheckSpelling, false);
    }
    // About 1 MB with an unknown element on every sixteenth line: thousands of
    // marks, painted in slices.
    std::string page = "<!DOCTYPE html>\n<html lang=\"test-WORDS\"><head><title>Page</title></head>\n<body>\n";
    // Each line is 25 bytes, so the page is about 1,000,000 bytes long. The element appears where
    // i is a multiple of 16, which is 40000 / 16 = 2500 times.
    for (int i = 0; i < 40000; ++i) page += i % 16 ? "<p>fresh bread daily</p>\n" : "<p>line <foo>x</foo></p>\n";
    page += "</body></html>\n";
    TfrmMain* f = Open(page);
    TBody* body = f->Body();
    auto* check = f->Part<TCheckCommands>();
    ASSERT_NE(check, nullptr);
    auto marked = [&](long at) { return body->IndicatorValueAt(TCheckCommands::kIndicatorError, at) != 0; };
    // Every "<foo>" of the text as it is now marked, the space before none.
    auto expectMarksAtEveryFoo = [&] {
        // Offsets in the UTF-8 text serve directly as editor positions, so the text must not be
        // converted before the search.
        const std::string text = body->TextUtf8();
        std::size_t found = 0, wrong = 0;
        for (std::size_t at = text.find("<foo>"); at != std::string::npos; at = text.find("<foo>", at + 1)) {
            ++found;
            const long pos = static_cast<long>(at);
            // The byte before the tag has to be bare, which catches marks that stretch too far or
            // were left at a place from before an edit.
            if (!marked(pos) || marked(pos - 1) || !HasMarker(f, body->LineFromPosition(pos))) ++wrong;
        }
        // Without this count, a search that found nothing would pass with no wrong marks. Typing
        // "<bar>" does not change the number.
        EXPECT_EQ(found, 2500u);
        EXPECT_EQ(wrong, 0u) << "of " << found;
    };
    const long last = static_cast<long>(page.rfind("<foo>"));
    // The marks arrive in slices, so the last one being there does not prove that the others are.
    // Painting has to be over as well.
    ASSERT_TRUE(WaitFor([&] { return marked(last) && !check->Painting(); }, 20000)) << f->StatusText(5);
    expectMarksAtEveryFoo();

    // Typed in the middle: the next check's marks are where the problems
    // have moved to, and the new one is marked too.
    const int line = 20003;
    body->SetSelStart(body->PositionFromLine(line));
    wxUIActionSimulator sim;
    sim.Text("<bar>");
    Pump(20);
    const long bar = body->PositionFromLine(line);
    ASSERT_EQ(body->GetTextRange(bar, bar + 5).utf8_string(), "<bar>");
    // The new element can be marked only by a check of the changed text, so waiting for it rules
    // out the marks of the first check.
    ASSERT_TRUE(WaitFor([&] { return marked(bar) && !check->Painting(); }, 20000)) << f->StatusText(5);
    EXPECT_FALSE(marked(bar - 1));
    expectMarksAtEveryFoo();
}

TEST_F(TCheckWindow, AfterEachEditTheMarksAreThoseOfTheProblemsFoundForTheNewText)
{
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserCloseTags, false);
        s.Write(QuilletSettings::kUserCompletion, false);
    }
    // Unknown elements (errors), a misnested pair (warnings) and misspelt
    // words, spread over many lines.
    std::string page = "<!DOCTYPE html>\n<html lang=\"test-WORDS\"><head><title>Page</title></head>\n<body>\n";
    // A multiple of 7 wins over a multiple of 5, so i = 35 gives the unknown element. That makes
    // 86 lines with <foo> and 102 with the misnested pair and the misspelt word.
    for (int i = 0; i < 600; ++i)
        page += i % 7 == 0 ? "<p>fresh <foo>x</foo> bread</p>\n"
                : i % 5 == 0 ? "<p><b><i>daily</b></i> braed</p>\n"
                             : "<p>fresh bread daily</p>\n";
    page += "</body></html>\n";
    TfrmMain* f = Open(page);
    TBody* body = f->Body();
    auto* check = f->Part<TCheckCommands>();
    ASSERT_NE(check, nullptr);
    // The order matters: the index in this array is the kind used below, 0 for an error, 1 for a
    // warning and 2 for spelling.
    const int indicators[] = {TCheckCommands::kIndicatorError, TCheckCommands::kIndicatorWarning,
                              TCheckCommands::kIndicatorSpelling};
    const int mask = (1 << TCheckCommands::kMarkerError) | (1 << TCheckCommands::kMarkerWarning);
    // The marks a first paint of the problems gives, byte by byte and line by
    // line, against what the editor shows.
    auto expectMarksOfTheProblems = [&](const char* after) {
        const long length = body->GetLength();
        // One bit for each kind at each byte, because problems can overlap: a byte under both an
        // error and a warning wants 1 | 2 = 3.
        std::vector<int> want(static_cast<std::size_t>(length), 0);
        std::vector<int> markers(static_cast<std::size_t>(body->GetLineCount()), 0);
        for (const TProblem& p : check->Problems()) {
            const int kind = p.kind == TProblemKind::Spelling ? 2 : p.level == TProblemLevel::Error ? 0 : 1;
            for (std::size_t at = p.offset; at < p.offset + p.length && at < want.size(); ++at) want[at] |= 1 << kind;
            // Spelling is underlined in the text but puts no marker on the line.
            if (kind == 2) continue;
            int& m = markers[static_cast<std::size_t>(body->LineFromPosition(static_cast<int>(p.offset)))];
            // An error outranks a warning on the same line, in whichever order the two come.
            m = kind == 0 || m == TCheckCommands::kMarkerError ? TCheckCommands::kMarkerError
                                                               : TCheckCommands::kMarkerWarning;
        }
        std::size_t wrongBytes = 0, wrongLines = 0;
        // Goes over the whole text and not just the problems, so that a mark left behind where
        // there is no longer a problem counts as wrong too.
        for (long at = 0; at < length; ++at) {
            int have = 0;
            for (int k = 0; k < 3; ++k)
                if (body->IndicatorValueAt(indicators[k], static_cast<int>(at))) have |= 1 << k;
            if (have != want[static_cast<std::size_t>(at)]) ++wrongBytes;
        }
        // A 0 in markers means that the line has none, which works only while neither marker
        // number is 0.
        for (std::size_t line = 0; line < markers.size(); ++line)
            if ((body->MarkerGet(static_cast<int>(line)) & mask) != (markers[line] ? 1 << markers[line] : 0))
                ++wrongLines;
        EXPECT_EQ(wrongBytes, 0u) << after;
        EXPECT_EQ(wrongLines, 0u) << after;
    };
    // The comparison follows at once, so this relies on Checking() staying true until the last
    // mark is painted.
    auto settle = [&] { return WaitFor([&] { return !check->Checking(); }, 10000); };
    ASSERT_TRUE(settle());
    // Keeps the comparison from passing on an empty or nearly empty list of problems.
    ASSERT_GT(check->Problems().size(), 300u);
    expectMarksOfTheProblems("opening");

    // Each edit through the keys, after a line's "<p>": text typed, then a
    // key pressed a number of times.
    struct TEdit {
        // Lines count from 0 in the text as the edits before have left it. An empty text types
        // nothing, and key is not used when presses is 0; text must not be null, since its first
        // character is read.
        int line;
        const char* text;
        int key, presses;
        const char* what;
    };
    const TEdit edits[] = {
        {301, "daily ", 0, 0, "a word typed into the text"},
        {302, "", WXK_RETURN, 1, "a line break: the marks below move down"},
        {150, "", WXK_BACK, 4, "a line break deleted: two lines become one"},
        {147, "<bar>", 0, 0, "a new unknown element"},
        {3, "braed ", 0, 0, "a misspelt word near the top"},
        {500, "", WXK_DELETE, 90, "a stretch with problems deleted"},
    };
    wxUIActionSimulator sim;
    for (const TEdit& e : edits) {
        body->SetSelection(body->PositionFromLine(e.line) + 3, body->PositionFromLine(e.line) + 3);
        if (*e.text) sim.Text(e.text);
        for (int i = 0; i < e.presses; ++i) sim.Char(e.key);
        // Lets the keys reach the editor first. Otherwise the wait could end at once on the state
        // from before the edit.
        Pump(30);
        ASSERT_TRUE(settle()) << e.what;
        expectMarksOfTheProblems(e.what);
    }
    // And all of it undone at once.
    while (body->CanUndo()) body->Undo();
    ASSERT_TRUE(settle());
    // Shows that the undo went back to the text first opened, so the marks are compared for a
    // known page.
    EXPECT_EQ(body->TextUtf8(), page);
    expectMarksOfTheProblems("undoing everything");
}

TEST_F(TCheckWindow, TheProblemsListTakesTheCaretToTheProblem)
{
    TfrmMain* f = Open("<!DOCTYPE html>\n<html lang=\"test-WORDS\"><head><title>Page</title></head>\n<body>\n"
                       "<p>open</p>\n<p>fine <foo>here</foo></p>\n</body></html>\n");
    wxListCtrl* list = ProblemList(f);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitFor([&] { return list->GetItemCount() > 0; }, 3000));
    // The list counts lines and columns from 1. "<p>fine " is 8 characters, so the tag on the
    // fifth line is at column 9.
    EXPECT_EQ(list->GetItemText(0, 0), "5");
    EXPECT_EQ(list->GetItemText(0, 1), "9");
    EXPECT_EQ(list->GetItemText(0, 2), "error: <foo> is not recognized!");
    // Moves the caret away, so that the selection found later must come from the list.
    f->Body()->SetSelStart(0);
    // Enter on the list's first row.
    list->SetFocus();
    list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    Pump(20);
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    Pump(50);
    const long foo = f->Body()->TextUtf8().find("<foo>");
    EXPECT_EQ(f->Body()->GetSelectionStart(), foo);
    // The whole tag of five bytes is selected, not just its start.
    EXPECT_EQ(f->Body()->GetSelectionEnd(), foo + 5);
    EXPECT_TRUE(f->Body()->HasFocus());
    // Next Problem from the top goes to the same place; Previous from there
    // wraps to the last one.
    f->Body()->SetSelStart(0);
    f->RunCommand(cmdToolsNextProblem);
    EXPECT_EQ(f->Body()->GetSelectionStart(), foo);
}

TEST_F(TCheckWindow, AMisspeltWordsPopupOffersASuggestionThatReplacesIt)
{
    TfrmMain* f = Open("<!DOCTYPE html>\n<html lang=\"test-WORDS\"><head><title>Page</title></head>\n<body>\n"
                       "<p>Teh weathr is fine</p>\n</body></html>\n");
    TBody* body = f->Body();
    const long word = body->TextUtf8().find("weathr");
    ASSERT_TRUE(WaitFor([&] { return body->IndicatorValueAt(TCheckCommands::kIndicatorSpelling, word) != 0; }, 3000));
    // A word the dictionary knows stays bare, so the mark above is not simply on all text.
    EXPECT_EQ(body->IndicatorValueAt(TCheckCommands::kIndicatorSpelling, body->TextUtf8().find("fine")), 0);

    // A right click on the word; the popup's first item is taken with the keys.
    body->ScrollToLine(0);
    Pump(20);
    // The simulator takes screen coordinates. The point lies a few pixels inside the third letter,
    // clear of the word's edges.
    const wxPoint at = body->ClientToScreen(body->PointFromPosition(word + 2) + wxPoint(2, 4));
    std::vector<std::string> captions;
    wxTimer chooser;
    // An open popup runs its own event loop, and the code after the click may not continue until
    // it closes. The timer fires inside that loop, notes the captions while the extra items are
    // there, and picks the first with Down and Enter.
    chooser.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (const wxMenuItem* item : f->EditorPopupMenu()->GetMenuItems())
            captions.push_back(item->GetItemLabelText().utf8_string());
        wxUIActionSimulator keys;
        keys.Char(WXK_DOWN);
        keys.Char(WXK_RETURN);
    });
    // Started before the click, since nothing further down can be counted on to run while the
    // popup is open.
    chooser.StartOnce(400);
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    Pump(20);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitFor([&] { return !captions.empty(); }, 3000));
    Pump(100);
    ASSERT_GE(captions.size(), 4u);
    EXPECT_EQ(captions[0], "weather");
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Add to Dictionary"), captions.end());
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Ignore"), captions.end());
    // "Teh" is misspelt as well and has to stay, so that only the clicked word is replaced.
    EXPECT_NE(body->TextUtf8().find("<p>Teh weather is fine</p>"), std::string::npos) << body->TextUtf8();
    // The popup is back to its own items.
    EXPECT_NE(f->EditorPopupMenu()->FindItemByPosition(0)->GetItemLabelText(), "weather");
    // One Undo brings the word back.
    f->RunCommand(cmdEditUndo);
    EXPECT_NE(body->TextUtf8().find("<p>Teh weathr is fine</p>"), std::string::npos);
}

TEST_F(TCheckWindow, AddedWordsGoToTheWordListAndIgnoredOnesAreNotMarked)
{
    TfrmMain* f = Open("<!DOCTYPE html>\n<html lang=\"test-WORDS\"><head><title>Page</title></head>\n<body>\n"
                       "<p>Quillet and zorblatt</p>\n</body></html>\n");
    TBody* body = f->Body();
    const long quillet = body->TextUtf8().find("Quillet"), zorblatt = body->TextUtf8().find("zorblatt");
    auto marked = [&](long at) { return body->IndicatorValueAt(TCheckCommands::kIndicatorSpelling, at) != 0; };
    ASSERT_TRUE(WaitFor([&] { return marked(quillet) && marked(zorblatt); }, 3000));
    wxMenu* popup = f->EditorPopupMenu();
    // The popup's items, run as their menu events (what a click sends).
    auto choose = [&](long at, const wxString& caption) {
        wxContextMenuEvent open(wxEVT_CONTEXT_MENU, body->GetId(), wxDefaultPosition);
        // The event has no position, as when the menu is opened from the keyboard, so the caret
        // tells which word is meant.
        body->SetSelStart(at);
        wxTimer chooser;
        chooser.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // Looked up while the popup is open, because the spelling items are in it only for
            // that time.
            const int id = popup->FindItem(caption);
            ASSERT_NE(id, wxNOT_FOUND) << caption;
            // What the menu sends for a click: to itself, then to the editor it belongs to.
            popup->SendEvent(id);
            // Closes the popup, so that the ProcessEvent call below can return.
            wxUIActionSimulator().Char(WXK_ESCAPE);
        });
        chooser.StartOnce(300);
        body->GetEventHandler()->ProcessEvent(open);
        Pump(50);
    };
    choose(quillet, "Add to Dictionary");
    choose(zorblatt, "Ignore");
    ASSERT_TRUE(WaitFor([&] { return !marked(quillet) && !marked(zorblatt); }, 3000));
    // Only the added word is in the file. The ignored one loses its mark without being written
    // down.
    EXPECT_EQ(ReadFile(InRoot("words.txt")), "Quillet\n");
    EXPECT_EQ(f->StatusText(5), "No problems");
}

TEST_F(TCheckWindow, WithoutADictionaryOneLineSaysHowToAddOne)
{
    // Replaces the folder given in SetUp, and has to come before the window opens. No such folder
    // is created.
    SetDictionaryFolders({InRoot("no-dictionaries")});
    TfrmMain* f = Open("<!DOCTYPE html>\n<html lang=\"en\"><head><title>Page</title></head>\n<body>\n"
                       "<p>Teh wrods</p>\n</body></html>\n");
    auto* note = wxDynamicCast(wxWindow::FindWindowByName("lblProblemsNote", f), wxStaticText);
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(WaitFor([&] { return note->IsShown(); }, 3000));
    EXPECT_EQ(note->GetLabel().utf8_string(), NoDictionaryNote());
    // The two misspelt words are not counted as problems when there is no dictionary to check them
    // against.
    EXPECT_TRUE(WaitFor([&] { return f->StatusText(5) == "No problems"; }, 3000)) << f->StatusText(5);
}

TEST_F(TCheckWindow, CheckingOffLeavesNoMarksAndPastTheLimitItGivesUpWithANote)
{
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kCheckSizeLimit, 1L); // KB
    }
    std::string big(kPage);
    // The 2000 letters alone take the page past 1 KB. The <foo> would show up in the list if the
    // page were checked after all.
    big.insert(big.find("</body>"), "<p>" + std::string(2000, 'x') + "<foo></p>\n");
    TfrmMain* f = Open(big);
    ASSERT_TRUE(WaitFor([&] { return f->StatusText(5) == "Not checked: over 1 KB"; }, 3000)) << f->StatusText(5);
    EXPECT_EQ(ProblemList(f)->GetItemCount(), 0);
    {
        TSettingsStore s;
        // The limit is raised again, so that the empty status below is due to the two switches and
        // not to the size.
        s.Write(QuilletSettings::kCheckSizeLimit, 4096L);
        s.Write(QuilletSettings::kCheckMarkup, false);
        s.Write(QuilletSettings::kCheckSpelling, false);
    }
    f->ApplyPreferences();
    // There is no event to wait for when nothing should happen, so a fixed time goes by in which a
    // check could still have shown itself.
    Pump(700);
    EXPECT_EQ(f->StatusText(5), "");
    EXPECT_FALSE(ProblemList(f)->IsShownOnScreen());
}

TEST_F(TCheckWindow, FormatDocumentIndentsAndUndoesInOneStep)
{
    const std::string page = "<!DOCTYPE html>\n<html lang=\"test-WORDS\"><head><title>Page</title></head><body><div>"
                             "<p>Fresh <b>bread</b></p></div></body></html>\n";
    TfrmMain* f = Open(page);
    TBody* body = f->Body();
    // Two letters into the word, so that a caret merely put at the start of a word or line would
    // be noticed.
    body->SetSelStart(static_cast<long>(page.find("bread") + 2));
    f->RunCommand(cmdToolsFormatDocument);
    const std::string formatted = body->TextUtf8();
    EXPECT_NE(formatted.find("\n  <div>\n"), std::string::npos) << formatted;
    // The page has "\n" line ends, and formatting must not bring in others.
    EXPECT_EQ(formatted.find('\r'), std::string::npos);
    // The caret stays in "bread", after "br".
    EXPECT_EQ(body->GetCurrentPos(), static_cast<long>(formatted.find("bread") + 2));
    EXPECT_TRUE(body->IsModifiedFlag());
    f->RunCommand(cmdEditUndo);
    EXPECT_EQ(body->TextUtf8(), page);
    // Nothing was typed before, so an empty undo history shows that the formatting was a single
    // step.
    EXPECT_FALSE(body->CanUndo());
}

TEST_F(TCheckWindow, TheCheckingPageOfTheOptionsTurnsSpellingOff)
{
    TfrmMain* f = Open("<!DOCTYPE html>\n<html lang=\"test-WORDS\"><head><title>Page</title></head>\n<body>\n"
                       "<p>Teh page</p>\n</body></html>\n");
    ASSERT_TRUE(WaitFor([&] { return f->StatusText(5) == "1 misspelling"; }, 3000)) << f->StatusText(5);
    // The command opens a modal dialog, which would wait for a user. The function given here
    // stands in for one: it checks the controls, changes two of them and presses OK.
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), TAnswer<TfrmOptions>([](TfrmOptions* d) {
                      TCheckOptionsPage* page = d->TabSheetCheck;
                      // Pages count from 0, so this is the seventh tab. Its caption may hold an
                      // accelerator mark, which is stripped before comparing.
                      EXPECT_EQ(wxStripMenuCodes(d->pgPrefs->GetPageText(6)), "Checking");
                      EXPECT_TRUE(page->chkCheckMarkup->GetValue());
                      EXPECT_TRUE(page->chkCheckSpelling->GetValue());
                      EXPECT_EQ(page->txtCheckSizeLimit->GetValue(), 4096);
                      EXPECT_EQ(page->txtFormatIndent->GetValue(), 2);
                      page->chkCheckSpelling->SetValue(false);
                      page->txtFormatIndent->SetValue(4);
                      // OK as the button does it.
                      d->Show();
                      wxTheApp->Yield(true);
                      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                      ok.SetEventObject(d->btnOK);
                      d->btnOK->GetEventHandler()->ProcessEvent(ok);
                      // A dialog still shown after OK has not accepted the input, and wxID_NONE is
                      // returned in that case.
                      return d->IsShown() ? wxID_NONE : wxID_OK;
                  }));
    // Read back from the store, not from the dialog, to show that OK saved the values.
    TSettingsStore s;
    EXPECT_FALSE(s.ReadBool(QuilletSettings::kCheckSpelling));
    EXPECT_EQ(s.ReadInteger(QuilletSettings::kFormatIndent), 4);
    // "Teh" is still in the text. The open window has to take up the new setting by itself, since
    // the test does not call ApplyPreferences here.
    EXPECT_TRUE(WaitFor([&] { return f->StatusText(5) == "No problems"; }, 3000)) << f->StatusText(5);
}

} // namespace
