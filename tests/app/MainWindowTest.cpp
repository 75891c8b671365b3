#include "WindowFixture.h"

#include "StrictDialogs.h"

#include <wx/aui/auibar.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <cstdlib>
#include <functional>
#include <regex>

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/testing.h>

#include "app/core/CommandTable.h"
#include "app/SettingsStore.h"
#include "app/WxText.h"
#include "app/TBody.h"
#include "app/core/TextPositions.h"
#include "app/TfrmAbout.h"
#include "app/ThemeColours.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

#include <wx/statbmp.h>

using TMainWindow = TWindowTest;

TEST_F(TMainWindow, FirstStartUsesTheDefaultsAndShowsTheWelcomePageOnce)
{
    TfrmMain* f = StartMain();
    wxRect r = f->GetRect();
    EXPECT_EQ(r.width, 639);
    EXPECT_EQ(r.height, 479);
    EXPECT_EQ(r.x, 1);
    EXPECT_EQ(r.y, 1);
    EXPECT_TRUE(f->ToolbarShown(0));
    EXPECT_TRUE(f->ToolbarShown(1));
    EXPECT_FALSE(f->ToolbarShown(2));
    EXPECT_TRUE(f->SeparatorShown());
    EXPECT_TRUE(f->SideViewShown());
    // Stops here when there is no split, because the mode and sash position below mean nothing for
    // an unsplit window.
    ASSERT_TRUE(f->MainSplitter()->IsSplit());
    EXPECT_EQ(f->MainSplitter()->GetSplitMode(), wxSPLIT_VERTICAL);
    EXPECT_EQ(f->MainSplitter()->GetSashPosition(), 180);
    EXPECT_TRUE(f->MenuItem(cmdViewTileVertical)->IsChecked());
    EXPECT_FALSE(f->MenuItem(cmdViewTileHorizontal)->IsChecked());
    EXPECT_TRUE(f->MenuItem(cmdViewStandardToolbar)->IsChecked());
    EXPECT_FALSE(f->MenuItem(cmdViewCustomToolbar)->IsChecked());
    EXPECT_EQ(f->GetTitle(), "untitled.html - Quillet");
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_NE(opened_[0].find("welcome.html"), std::string::npos);
    {
        // Reading the defaults wrote nothing but the welcome flag.
        TSettingsStore s;
        EXPECT_FALSE(s.SectionExists("window"));
        EXPECT_TRUE(s.HasValue("user", "welcome"));
        EXPECT_FALSE(s.HasValue("user", "colorize"));
    }
    // The second start finds the welcome flag the first one wrote. Emptying opened_ in between
    // makes sure that an entry found afterwards can come from the second start only.
    CloseMain();
    opened_.clear();
    StartMain();
    EXPECT_TRUE(opened_.empty()) << "welcome page opened again";
}

TEST_F(TMainWindow, WelcomeFlagStaysWhenThePageCouldNotOpen)
{
    int tries = 0;
    SetShellOpenHandler([&](const std::string&) {
        ++tries;
        return 31L; // no program for the type
    });
    StartMain();
    EXPECT_EQ(tries, 1);
    {
        TSettingsStore s;
        EXPECT_TRUE(s.ReadBool("user", "welcome", true)) << "the flag was cleared";
    }
    CloseMain();
    StartMain();
    EXPECT_EQ(tries, 2) << "the next start tries again";
}

TEST_F(TMainWindow, ToolbarTogglesAreWrittenAtOnceAndRestored)
{
    TfrmMain* f = StartMain();
    f->RunCommand(cmdViewCustomToolbar);
    {
        // The store is read while the window is still open, so the value must come from the
        // command itself and not from the saving done on close.
        TSettingsStore s;
        EXPECT_TRUE(s.ReadBool("window", "custombar", false));
    }
    EXPECT_TRUE(f->ToolbarShown(2));
    EXPECT_TRUE(f->MenuItem(cmdViewCustomToolbar)->IsChecked());
    // The custom bar sits lowest, under the other two, whatever the order.
    Pump(20);
    EXPECT_GT(f->ToolButton(cmdCustom1)->GetParent()->GetPosition().y, f->ExtendedBar()->GetPosition().y);
    EXPECT_GT(f->ExtendedBar()->GetPosition().y, f->StandardBar()->GetPosition().y);
    EXPECT_NE(f->ExtendedBar()->FindTool(cmdFormatBold), nullptr);

    // All three bars are on at this point, so one toggle each turns them all off and the separator
    // goes with them. Turning the extended bar on again brings it back. This leaves off, on, off
    // for bars 0, 1 and 2, which is what the restart below must find.
    for (int id : {cmdViewStandardToolbar, cmdViewExtendedToolbar, cmdViewCustomToolbar}) f->RunCommand(id);
    EXPECT_FALSE(f->SeparatorShown());
    f->RunCommand(cmdViewExtendedToolbar);
    EXPECT_TRUE(f->SeparatorShown());

    f->RunCommand(cmdViewStatusBar);
    EXPECT_FALSE(f->GetStatusBar()->IsShown());
    EXPECT_FALSE(f->StatusTimer().IsRunning());
    // The command is a toggle whose check mark means hidden. With no side view there is nothing to
    // tile, so the tiling item is disabled until the view returns.
    f->RunCommand(cmdViewSideHide);
    EXPECT_FALSE(f->MainSplitter()->IsSplit());
    EXPECT_TRUE(f->MenuItem(cmdViewSideHide)->IsChecked());
    EXPECT_FALSE(f->MenuItem(cmdViewTileHorizontal)->IsEnabled());
    CloseMain();

    f = StartMain();
    EXPECT_FALSE(f->ToolbarShown(0));
    EXPECT_TRUE(f->ToolbarShown(1));
    EXPECT_FALSE(f->ToolbarShown(2));
    EXPECT_FALSE(f->GetStatusBar()->IsShown());
    EXPECT_FALSE(f->SideViewShown());
    EXPECT_FALSE(f->MainSplitter()->IsSplit());

    // The side view was restored as hidden, so this toggle shows it again. It has to come before
    // the tiling command, which is disabled while the view is hidden.
    f->RunCommand(cmdViewSideHide);
    f->RunCommand(cmdViewTileHorizontal);
    ASSERT_TRUE(f->MainSplitter()->IsSplit());
    EXPECT_EQ(f->MainSplitter()->GetSplitMode(), wxSPLIT_HORIZONTAL);
    // The two splitters run crosswise: when the main one is split horizontally, the one inside the
    // side view is split vertically.
    EXPECT_EQ(f->SideSplitter()->GetSplitMode(), wxSPLIT_VERTICAL);
    // Horizontal tiling is stored as 2. The fallback of 0 differs from it, so a value that was
    // never written fails the check.
    TSettingsStore s;
    EXPECT_EQ(s.ReadInteger("window", "sidetile", 0), 2);
}

// The argument of StoreWindowLayout says whether the window counts as maximized. With false the
// bounds are written; with true only the flag may change, so 20, 30, 700, 500 must survive the
// later size of 1000 by 900. The window is never really maximized here, the argument alone
// decides.
TEST_F(TMainWindow, MaximizedCloseKeepsTheNormalBounds)
{
    TfrmMain* f = StartMain();
    f->SetSize(20, 30, 700, 500);
    f->StoreWindowLayout(false);
    f->SetSize(0, 0, 1000, 900);
    f->StoreWindowLayout(true);
    TSettingsStore s;
    EXPECT_EQ(s.ReadInteger("window", "left", 0), 20);
    EXPECT_EQ(s.ReadInteger("window", "top", 0), 30);
    EXPECT_EQ(s.ReadInteger("window", "width", 0), 700);
    EXPECT_EQ(s.ReadInteger("window", "height", 0), 500);
    EXPECT_TRUE(s.ReadBool("window", "maxed", false));
}

TEST_F(TMainWindow, ClosingStoresTheLayoutAndDeletesEarlierVersions)
{
    {
        // Three sibling keys are planted before the start. The first holds a subkey, so deleting
        // it must take its contents along, while the beta key has to survive the same clean-up.
        // The block ends the life of this key object before the window opens.
        TRegistryKey k(TRegRoot::CurrentUser, "Software\\Brightfold");
        k.Write("Quillet 1.5\\window", "top", "5");
        k.Write("Quillet 2.0", "x", "1");
        k.Write("Quillet 2.6 beta", "x", "1");
    }
    TfrmMain* f = StartMain();
    f->SetSize(40, 50, 640, 480);
    Pump(20);
    // The sash position is taken while the window exists, since the stored value can be compared
    // only after CloseMain has ended it.
    int side = f->MainSplitter()->GetSashPosition();
    CloseMain();
    TSettingsStore s;
    EXPECT_EQ(s.ReadInteger("window", "left", 0), 40);
    EXPECT_EQ(s.ReadInteger("window", "width", 0), 640);
    // The fallback is the opposite of what is expected, so a missing value shows up as a failure
    // instead of passing by chance.
    EXPECT_FALSE(s.ReadBool("window", "maxed", true));
    EXPECT_EQ(s.ReadInteger("window", "splitterpos", 0), side);
    EXPECT_FALSE(s.ReadString("program", "path", "").empty());
    TRegistryKey k(TRegRoot::CurrentUser, "Software\\Brightfold");
    EXPECT_FALSE(k.SubKeyExists("Quillet 1.5"));
    EXPECT_FALSE(k.SubKeyExists("Quillet 2.0"));
    EXPECT_TRUE(k.SubKeyExists("Quillet 2.6 beta"));
}

TEST_F(TMainWindow, MissingCommandLineFileIsReportedAndLogged)
{
    std::string missing = InRoot("no such.html");
    std::string message, caption;
    wxTEST_DIALOG(StartMain({InRoot("no"), "such.html"}), Box(wxID_OK, &message, &caption));
    EXPECT_EQ(message, "Quillet can't find " + missing);
    EXPECT_EQ(caption, "Information");
    EXPECT_EQ(frame_->GetTitle(), "untitled.html - Quillet");
    EXPECT_TRUE(frame_->Documents().Path().empty());
    std::string log = ReadFile(dataDir_ + "/err.txt");
    std::regex entry(
        R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d - formCreate: failed to open (.*) \(passed on command line\)\r\r\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(log, m, entry)) << log;
    EXPECT_EQ(m[1].str(), missing);
}

TEST_F(TMainWindow, CommandLinePartsAreJoinedAndTheFileOpened)
{
    WriteFile(InRoot("my web page.html"), "<html>\r\n<p>x</p>\r\n</html>\r\n");
    TfrmMain* f = StartMain({"my", "web", "page.html"}, root_);
    EXPECT_EQ(f->Documents().Path(), InRoot("my web page.html"));
    EXPECT_EQ(f->GetTitle(), "my web page.html - Quillet");
    EXPECT_EQ(f->ApplicationTitle(), "my web page.html");
    EXPECT_EQ(f->Body()->TextUtf8(), "<html>\r\n<p>x</p>\r\n</html>\r\n");
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
    EXPECT_EQ(f->Body()->SelStart(), 0);
}

// A file of one or two characters is loaded whole, as every file is (so
// that saving it unchanged writes it unchanged), and keeps its name.
TEST_F(TMainWindow, TinyFileLoadsWholeAndKeepsItsName)
{
    WriteFile(InRoot("a.html"), "ab");
    TfrmMain* f = StartMain({InRoot("a.html")});
    EXPECT_EQ(f->Body()->TextUtf8(), "ab");
    EXPECT_EQ(f->GetTitle(), "a.html - Quillet");
}

TEST_F(TMainWindow, StatusBarShowsPathLengthPositionAndModifiedState)
{
    // Each line is 8 characters plus CR LF, so the file has 20 bytes and the second line starts at
    // position 10.
    WriteFile(InRoot("s.html"), "line one\r\nline two\r\n");
    TfrmMain* f = StartMain({InRoot("s.html")});
    EXPECT_EQ(f->StatusText(0), InRoot("s.html"));
    EXPECT_EQ(f->StatusText(1), "20 Bytes");
    EXPECT_EQ(f->StatusText(2), "Ln:1 Col:1");
    EXPECT_EQ(f->StatusText(3), "Unmodified");
    f->Body()->SetFocus();
    // Position 13 is three characters into the second line, after "lin". The typed z moves the
    // caret to 14, which is column 5, and the length goes from 20 to 21.
    f->Body()->SetSelStart(13);
    wxUIActionSimulator sim;
    sim.Char('z');
    Pump(300); // the timer refreshes the panels
    EXPECT_EQ(f->Body()->TextUtf8(), "line one\r\nlinze two\r\n");
    EXPECT_EQ(f->StatusText(2), "Ln:2 Col:5");
    EXPECT_EQ(f->StatusText(3), "Modified");
    EXPECT_EQ(f->StatusText(1), "21 Bytes");
    EXPECT_FALSE(f->StatusText(4).empty());
}

TEST_F(TMainWindow, StatusBarFollowsChangesWithoutPolling)
{
    WriteFile(root_ + "/s.html", "line one\r\nline two\r\n");
    TfrmMain* f = StartMain({root_ + "/s.html"});
    // The only timer of the status bar is the clock's, set once to its next
    // change: within the next minute for a pattern without seconds.
    wxTimer& clock = f->StatusTimer();
    EXPECT_TRUE(clock.IsRunning());
    EXPECT_TRUE(clock.IsOneShot());
    EXPECT_LE(clock.GetInterval(), 60005);
    // From here on a panel can change only through the events of the body and the commands,
    // because the clock no longer fires.
    clock.Stop();

    // Without it, the panels still follow a key, a caret move and a save.
    auto waitFor = [&](int panel, const std::string& text) {
        // Pumps in short rounds until the panel shows the wanted text, at most a hundred times. It
        // returns the last text seen, so a failed check prints what the panel really held.
        for (int i = 0; i < 100 && f->StatusText(panel) != text; ++i) Pump(10);
        return f->StatusText(panel);
    };
    f->Body()->SetFocus();
    f->Body()->SetSelStart(13);
    EXPECT_EQ(waitFor(2, "Ln:2 Col:4"), "Ln:2 Col:4");
    wxUIActionSimulator sim;
    sim.Char('z');
    EXPECT_EQ(waitFor(2, "Ln:2 Col:5"), "Ln:2 Col:5");
    EXPECT_EQ(waitFor(1, "21 Bytes"), "21 Bytes");
    EXPECT_EQ(waitFor(3, "Modified"), "Modified");
    f->Body()->SetSelStart(0);
    EXPECT_EQ(waitFor(2, "Ln:1 Col:1"), "Ln:1 Col:1");
    f->RunCommand(cmdFileSave);
    EXPECT_EQ(waitFor(3, "Unmodified"), "Unmodified");
    EXPECT_FALSE(clock.IsRunning()) << "nothing set the clock again";

    // Shown again after hiding, the bar is up to date at once and the clock
    // runs again.
    f->RunCommand(cmdViewStatusBar);
    EXPECT_FALSE(clock.IsRunning());
    // The caret moves while the bar is hidden. Position 10 is the start of the second line, and
    // the check below does not wait, so showing the bar must itself refresh the panels.
    f->Body()->SetSelStart(10);
    f->RunCommand(cmdViewStatusBar);
    EXPECT_EQ(f->StatusText(2), "Ln:2 Col:1");
    EXPECT_TRUE(clock.IsRunning());
}

// The length is the file's size in its own encoding and the column counts
// characters, kept right through typing, deleting, undo and whole-text
// commands.
TEST_F(TMainWindow, StatusBarCountsTheFilesBytesAndTheColumnInCharacters)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* length; // panel 1 when loaded
        const char* typed;  // after typing e-acute at the end of line 1
    };
    const std::string western = std::string(38, 'a') + "\xE9\xE9\xE9\r\nab"; // 45 characters
    const std::string binary = [] {
        std::string b;
        for (int i = 0; i < 10240; ++i) b += static_cast<char>(i * 37 % 256);
        return b;
    }();
    const std::vector<Case> cases = {
        {"western.html", western, "45 Bytes", "46 Bytes"},
        {"utf8.html", "\xC3\xA9\xC3\xA9\xC3\xA9\r\n", "8 Bytes", "10 Bytes"},
        {"binary.bin", binary, "10,240 Bytes", "10,241 Bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(root_ + "/" + c.name, c.bytes);
        TfrmMain* f = StartMain({root_ + "/" + c.name});
        EXPECT_EQ(f->StatusText(1), c.length);
        TBody* b = f->Body();
        b->SetSelStart(b->GetLineEndPosition(0));
        b->ReplaceSelUtf8("\xC3\xA9");
        f->UpdateStatusBar();
        EXPECT_EQ(f->StatusText(1), c.typed);
        b->Undo();
        f->UpdateStatusBar();
        EXPECT_EQ(f->StatusText(1), c.length);
        DestroyMain();
    }

    WriteFile(root_ + "/w.html", western);
    TfrmMain* f = StartMain({root_ + "/w.html"});
    TBody* b = f->Body();
    // After the three e-acute at the end of the first line: column 42.
    b->SetSelStart(b->GetLineEndPosition(0));
    f->UpdateStatusBar();
    EXPECT_EQ(f->StatusText(2), "Ln:1 Col:42");
    // Deleting one of them by key.
    b->SetFocus();
    wxUIActionSimulator sim;
    sim.Char(WXK_BACK);
    Pump(300);
    EXPECT_EQ(f->StatusText(2), "Ln:1 Col:41");
    EXPECT_EQ(f->StatusText(1), "44 Bytes");
    // A whole-text change, whose events are held, is counted too.
    b->ReplaceWholeText("\xC3\xA9\r\n");
    f->UpdateStatusBar();
    EXPECT_EQ(f->StatusText(1), "3 Bytes");
}

// The panels' texts are kept while what they show is the same; each change
// below leaves the editor's length and the caret where they were, and the
// panels must follow it all the same.
TEST_F(TMainWindow, StatusBarFollowsChangesThatKeepTheLengthAndTheCaret)
{
    // Windows-1252: e-acute is one byte in the file and two in the editor.
    WriteFile(root_ + "/w.html", "\xE9" "b\r\n");
    TfrmMain* f = StartMain({root_ + "/w.html"});
    TBody* b = f->Body();
    EXPECT_EQ(f->StatusText(1), "4 Bytes");
    auto replaceStart = [&](const std::string& from, const std::string& to) {
        ASSERT_EQ(b->TextUtf8().substr(0, from.size()), from);
        b->SetTargetStart(0);
        b->SetTargetEnd(static_cast<int>(from.size()));
        b->ReplaceTargetRaw(to.data(), static_cast<int>(to.size()));
        b->SetSelStart(0);
        f->UpdateStatusBar();
    };
    replaceStart("\xC3\xA9", "ab");
    EXPECT_EQ(f->StatusText(1), "5 Bytes");
    EXPECT_EQ(f->StatusText(3), "Modified");
    // Back to e-acute: the same length in the editor, caret and state.
    replaceStart("ab", "\xC3\xA9");
    EXPECT_EQ(b->TextUtf8(), "\xC3\xA9" "b\r\n");
    EXPECT_EQ(f->StatusText(1), "4 Bytes");
    EXPECT_EQ(f->StatusText(3), "Modified");
    // The modified state alone.
    b->ClearModifiedFlag();
    f->UpdateStatusBar();
    EXPECT_EQ(f->StatusText(3), "Unmodified");
    b->MarkModified();
    f->UpdateStatusBar();
    EXPECT_EQ(f->StatusText(3), "Modified");
    DestroyMain();

    // The path alone: one empty file, then another.
    WriteFile(root_ + "/e.html", "");
    WriteFile(root_ + "/f.html", "");
    f = StartMain({root_ + "/e.html"});
    EXPECT_EQ(f->StatusText(0), root_ + "/e.html");
    NO_DIALOG(f->Documents().OpenOrInsertFile(root_ + "/f.html"));
    f->UpdateStatusBar();
    EXPECT_EQ(f->Body()->GetLength(), 0);
    EXPECT_EQ(f->StatusText(0), root_ + "/f.html");
}

// The column is kept from one caret place to the next along a line; every
// change of the text, typed or whole, must make it count afresh.
TEST_F(TMainWindow, ColumnStaysRightAsTheCaretWalksAndTheTextChanges)
{
    const std::string line = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80<b>x</b>\xC3\xA9";
    WriteFile(root_ + "/c.html", "top\r\n" + line + "\r\n");
    TfrmMain* f = StartMain({root_ + "/c.html"});
    TBody* b = f->Body();
    auto expected = [&] {
        const long pos = b->SelStart();
        const int n = b->LineFromPosition(static_cast<int>(pos));
        const long start = b->PositionFromLine(n);
        const std::string text = b->TextUtf8();
        return "Ln:" + std::to_string(n + 1) +
               " Col:" + std::to_string(CharacterCount(std::string_view(text).substr(start, pos - start)) + 1);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {"line end", [&] { b->SetSelStart(b->GetLineEndPosition(1)); }},
        {"three left",
         [&] {
             for (int i = 0; i < 3; ++i) b->CharLeft();
         }},
        {"one right", [&] { b->CharRight(); }},
        {"typed before the caret on its line",
         [&] {
             const long at = b->SelStart();
             b->InsertText(b->PositionFromLine(1), wxString::FromUTF8("\xE2\x82\xAC\xE2\x82\xAC"));
             b->SetSelStart(at + 6);
         }},
        {"undo, caret kept",
         [&] {
             const long at = b->SelStart();
             b->Undo();
             b->SetSelStart(at - 6);
         }},
        {"line start", [&] { b->SetSelStart(b->PositionFromLine(1)); }},
        {"after the emoji",
         [&] {
             for (int i = 0; i < 4; ++i) b->CharRight();
         }},
        {"whole text, same place",
         [&] {
             const long at = b->SelStart();
             b->ReplaceWholeText("top\r\n\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\r\n");
             b->SetSelStart(at);
         }},
        {"first line", [&] { b->SetSelStart(2); }},
    };
    for (const Step& s : steps) {
        s.act();
        f->UpdateStatusBar();
        EXPECT_EQ(f->StatusText(2), expected()) << s.what;
    }
}

TEST_F(TMainWindow, CaretStopsBlinkingWhenNothingHappensAndBlinksAgainOnAKey)
{
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    body->SetFocus();
    Pump(20);
    EXPECT_TRUE(body->CaretBlinking());
    wxTimer& rest = body->CaretRestTimer();
    EXPECT_TRUE(rest.IsRunning());
    EXPECT_EQ(rest.GetInterval(), TBody::kCaretBlinkTimeoutMs);
    // Calls the timer's handler at once, so the test need not wait for the real timeout.
    rest.Notify(); // the pause has passed
    EXPECT_FALSE(body->CaretBlinking());
    wxUIActionSimulator sim;
    sim.Char('k');
    Pump(20);
    // Shows that the key really reached the body; without it, the blinking checked next could not
    // be put down to the key.
    EXPECT_EQ(body->TextUtf8(), "k");
    EXPECT_TRUE(body->CaretBlinking());
    EXPECT_TRUE(rest.IsRunning());
}

TEST_F(TMainWindow, HelpOpensOurPageAndTheAboutBox)
{
    TfrmMain* f = StartMain();
    EXPECT_TRUE(f->IsCommandEnabled(cmdHelpContents));
    // The first start has already opened the welcome page, so the list is emptied to leave the
    // help page as its single entry.
    opened_.clear();
    f->RunCommand(cmdHelpContents);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_NE(opened_[0].find("help.html"), std::string::npos);
    // The name handed to the browser is the bundled page itself.
    EXPECT_NE(ReadFile(opened_[0]).find("<table id=\"shortcuts\">"), std::string::npos) << opened_[0];
    // The About box is modal and would block the test; the expectation answers it with OK and
    // fails if it does not appear.
    wxTEST_DIALOG(f->RunCommand(cmdHelpAbout), wxExpectDismissableModal<TfrmAbout>(wxID_OK));
}

// The application's own picture is the window's icon and the About box's.
TEST_F(TMainWindow, TheProgramPictureIsTheWindowIconAndInTheAboutBox)
{
    TfrmMain* f = StartMain();
    const wxIconBundle& icons = f->GetIcons();
    ASSERT_FALSE(icons.IsEmpty());
    EXPECT_TRUE(icons.GetIcon(wxSize(48, 48), wxIconBundle::FALLBACK_NONE).IsOk());
    EXPECT_TRUE(icons.GetIcon(wxSize(16, 16), wxIconBundle::FALLBACK_NONE).IsOk());
    EXPECT_TRUE(icons.GetIcon(wxSize(128, 128), wxIconBundle::FALLBACK_NONE).IsOk());
    TfrmAbout about(f);
    auto* picture = dynamic_cast<wxStaticBitmap*>(about.FindWindow("imgProgram"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetBitmap().GetWidth(), 48);
}

TEST_F(TMainWindow, PreferencesAndOddTilingComeFromTheSettings)
{
    {
        // Written before the start, because the window reads its preferences then. The show-all
        // flag and a mask are both set, to show that the flag wins: the mask in use is "*.*", not
        // "*.txt".
        TSettingsStore s;
        s.WriteBool("user", "sidemaskall", true);
        s.WriteString("user", "sidemask", "*.txt");
        s.WriteInteger("user", "syntaxclr", 9);
        s.WriteBool("user", "case", false);
        s.WriteInteger("window", "sidetile", 3);
    }
    TfrmMain* f = StartMain();
    EXPECT_EQ(f->CurrentSideMask(), "*.*");
    EXPECT_TRUE(f->MenuItem(cmdViewSideShowAll)->IsChecked());
    EXPECT_FALSE(f->Prefs().lowerCaseTags);
    // The extra parentheses are needed: the commas inside the braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ(f->Prefs().syntaxColor, (TRgb{255, 0, 0}));
    // A tiling number other than 1 or 2 checks neither item: vertical tiling.
    EXPECT_FALSE(f->MenuItem(cmdViewTileVertical)->IsChecked());
    EXPECT_FALSE(f->MenuItem(cmdViewTileHorizontal)->IsChecked());
    EXPECT_EQ(f->MainSplitter()->GetSplitMode(), wxSPLIT_VERTICAL);
    CloseMain();
    {
        // Only the flag is changed. The mask "*.txt" stored before the first start must still be
        // there and now takes effect.
        TSettingsStore s;
        s.WriteBool("user", "sidemaskall", false);
    }
    f = StartMain();
    EXPECT_EQ(f->CurrentSideMask(), "*.txt");
    EXPECT_FALSE(f->MenuItem(cmdViewSideShowAll)->IsChecked());
}

TEST_F(TMainWindow, StatusPanelsFollowTheWindowWidthAndTheColourGridIsThere)
{
    TfrmMain* f = StartMain();
    for (int width : {900, 700}) {
        f->SetSize(width, 500);
        Pump(30);
        const int client = f->GetClientSize().GetWidth();
        wxStatusBar* bar = f->GetStatusBar();
        const int clock = bar->GetStatusWidth(4);
        // The first panel takes what the others leave (less the margins and
        // gaps some bars add to the fields).
        EXPECT_LE(bar->GetStatusWidth(0), client - 300 - clock) << width;
        // 120 pixels, or what the clock's text needs beside the size grip,
        // and its field shows them whole.
        EXPECT_GE(clock, 120);
        wxRect field;
        ASSERT_TRUE(bar->GetFieldRect(4, field));
        EXPECT_LE(field.GetRight(), client) << "the clock's field ends inside the bar";
        EXPECT_GE(field.GetRight(), client - 8) << "and at its edge";
        const int grip = bar->HasFlag(wxSTB_SIZEGRIP) ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, bar) : 0;
        EXPECT_LE(bar->GetTextExtent(bar->GetStatusText(4)).GetWidth() + std::max(grip, 0), field.GetWidth())
            << Utf8(bar->GetStatusText(4));
        EXPECT_TRUE(clock == 120 || bar->GetTextExtent(bar->GetStatusText(4)).GetWidth() > 120 - 12 - grip)
            << "widened only for a text that needs it";
    }
    wxWindow* grid = f->ToolButton(cmdToolColorGrid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetToolTipText(), "Hex Color Codes - Right Click for Custom Colors");
    EXPECT_TRUE(grid->IsEnabled());
}

TEST_F(TMainWindow, ClosingWithTheSideViewHiddenKeepsTheStoredSplitterPositions)
{
    {
        // With the side view hidden there is no split and so no sash position to save. Closing
        // must leave 222, 77 and the folder alone instead of writing over them.
        TSettingsStore s;
        s.WriteBool("window", "sideview", false);
        s.WriteInteger("window", "splitterpos", 222);
        s.WriteInteger("window", "splitterpos2", 77);
        s.WriteString("user", "dir", "/somewhere/");
    }
    StartMain();
    CloseMain();
    TSettingsStore s;
    EXPECT_EQ(s.ReadInteger("window", "splitterpos", 0), 222);
    EXPECT_EQ(s.ReadInteger("window", "splitterpos2", 0), 77);
    EXPECT_EQ(s.ReadString("user", "dir", ""), "/somewhere/");
}

// The standard and extended bars are tool bars built from the command table:
// every button has its hint, its control name and a picture that is 16 px
// high and has a 2x version; text buttons show their whole caption, and so
// do the custom buttons; Script and Tags have drop-down arrows.
// The custom bar, shown in the default window, has all ten buttons whole.
TEST_F(TMainWindow, CustomBarFitsTheDefaultWindow)
{
    TfrmMain* f = StartMain();
    f->RunCommand(cmdViewCustomToolbar);
    Pump(50);
    wxWindow* bar = f->ToolButton(cmdCustom1)->GetParent();
    ASSERT_TRUE(bar->IsShown());
    // Relies on the ten command ids being consecutive. The messages print the button's number from
    // 1 to 10.
    for (int id = cmdCustom1; id <= cmdCustom10; ++id) {
        wxWindow* button = f->ToolButton(id);
        const wxRect r = button->GetRect();
        // Not squeezed by the bar's sizer when room runs out.
        EXPECT_EQ(r.GetWidth(), button->GetMinSize().x) << id - cmdCustom1 + 1;
        EXPECT_GE(r.GetLeft(), 0) << id - cmdCustom1 + 1;
        // GetRight is the last pixel inside the rectangle, so the limit is the client width less
        // one.
        EXPECT_LE(r.GetRight(), bar->GetClientSize().x - 1) << id - cmdCustom1 + 1;
    }
    // Buttons that fit the bar could still be cut off if the bar itself were wider than the
    // window.
    EXPECT_LE(bar->GetClientSize().x, f->GetClientSize().x);
}

TEST_F(TMainWindow, ToolBarsHaveEveryButtonWithAWholePicture)
{
    {
        // A caption of its own, longer than the button's 63 pixels.
        TSettingsStore s;
        // Index 9 is the tenth button, cmdCustom10. It is written before the start, as the
        // captions are taken from the store when the bar is built.
        s.Write(QuilletSettings::kCustomCaption[9], std::string("A much longer caption"));
    }
    TfrmMain* f = StartMain();
    for (TToolBar which : {TToolBar::Standard, TToolBar::Extended}) {
        wxAuiToolBar* bar = which == TToolBar::Standard ? f->StandardBar() : f->ExtendedBar();
        // Begins below the first valid position, so a button at 0 passes. After that each row must
        // stand further along than the one before it.
        int last = -1;
        for (const TCommandRow* row : ToolBarRows(which)) {
            SCOPED_TRACE(row->control);
            EXPECT_EQ(f->ToolName(row->id), row->control);
            // The colour grid is a window of its own on the bar, so its place is checked but the
            // picture checks are skipped.
            if (row->id == cmdToolColorGrid) {
                ASSERT_NE(f->ToolButton(row->id), nullptr);
                EXPECT_GT(bar->GetToolPos(row->id), last);
                last = bar->GetToolPos(row->id);
                continue;
            }
            wxAuiToolBarItem* tool = f->Tool(row->id);
            ASSERT_NE(tool, nullptr);
            EXPECT_GT(bar->GetToolPos(row->id), last) << "in the order of the rows";
            last = bar->GetToolPos(row->id);
            EXPECT_EQ(tool->GetShortHelp(), wxString::FromUTF8(row->hint));
            const wxBitmapBundle& picture = tool->GetBitmapBundle();
            ASSERT_TRUE(picture.IsOk());
            const wxSize size = picture.GetDefaultSize();
            EXPECT_EQ(size.y, 16);
            // The 2x picture is drawn for that size, not blown up.
            const wxBitmap twice = picture.GetBitmap(size * 2);
            EXPECT_EQ(twice.GetSize(), size * 2);
            if (!row->buttonCaption.empty()) {
                // At least as wide as the caption in the bar's font.
                wxMemoryDC dc;
                wxFont font = bar->GetFont();
                // The text is measured at 8 points at most: a bar font of 9 is measured at 8, one
                // of 7 stays at 7.
                font.SetFractionalPointSize(std::min(font.GetFractionalPointSize(), 8.0));
                dc.SetFont(font);
                const int extent = dc.GetTextExtent(wxString::FromUTF8(row->buttonCaption)).x;
                EXPECT_GE(size.x, extent);
                // The caption is really drawn, at both sizes: its opaque
                // columns span at least half of the text's width.
                for (int scale : {1, 2}) {
                    const wxImage image = picture.GetBitmap(size * scale).ConvertToImage();
                    ASSERT_TRUE(image.HasAlpha());
                    // This last counts pixel columns and hides the outer one, which goes on
                    // holding the tool's position.
                    int first = -1, last = -1;
                    for (int x = 0; x < image.GetWidth(); ++x)
                        for (int y = 0; y < image.GetHeight(); ++y)
                            if (image.GetAlpha(x, y) >= 128) {
                                // One pixel of at least half opacity is enough to count a column.
                                // The break leaves only the inner loop, so the scan goes on with
                                // the next column.
                                if (first < 0) first = x;
                                last = x;
                                break;
                            }
                    EXPECT_GE(first, 0) << "no ink at " << scale << "x";
                    // For a caption 40 pixels wide, the inked columns must span at least 20 at
                    // normal size and 40 at double size.
                    EXPECT_GE(last - first + 1, extent * scale / 2) << scale << "x";
                }
            } else {
                EXPECT_EQ(size.x, 16);
            }
            EXPECT_EQ(tool->HasDropDown(), row->id == cmdToolQuick || row->id == cmdToolTagList);
        }
        // The whole bar fits the window's default width.
        EXPECT_LE(bar->GetBestSize().x, f->GetClientSize().x);
    }
    EXPECT_EQ(Utf8(f->ToolButton(cmdCustom10)->GetLabel()), "A much longer caption");
    for (int id = cmdCustom1; id <= cmdCustom10; ++id) {
        wxWindow* button = f->ToolButton(id);
        ASSERT_NE(button, nullptr);
        wxClientDC dc(button);
        dc.SetFont(button->GetFont());
        // Each button is measured in its own font and must be wider than its text, so the long
        // caption has made the tenth button grow while the other nine stay at 63.
        EXPECT_GT(button->GetMinSize().x, dc.GetTextExtent(button->GetLabel()).x) << Utf8(button->GetLabel());
        if (id != cmdCustom10) {
            EXPECT_EQ(button->GetMinSize().x, 63) << "the default captions fit 63 pixels";
        }
    }
}

// The tool-bar pictures follow the bar: drawn in their own dark ink on a
// light bar, in the bar's light text colour on a dark one.
TEST_F(TMainWindow, ToolPicturesFollowTheBarsColours)
{
    StartMain();
    const std::string bold = ResourceFolder() + "icons/btnBold.svg";
    auto inkOf = [&](const TBarColours& bar) {
        const wxBitmapBundle picture = ToolBarPicture(bold, wxSize(16, 16), bar);
        EXPECT_TRUE(picture.IsOk());
        const wxImage image = picture.GetBitmap(wxSize(16, 16)).ConvertToImage();
        // The mean colour of the pixels the picture covers.
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (!image.HasAlpha() || image.GetAlpha(x, y) > 200) {
                    r += image.GetRed(x, y);
                    g += image.GetGreen(x, y);
                    b += image.GetBlue(x, y);
                    ++n;
                }
        EXPECT_GT(n, 20);
        return n ? wxColour(r / n, g / n, b / n) : wxColour();
    };
    // Within the rounding of the drawing's edges.
    auto similar = [](const wxColour& a, const wxColour& b) {
        return std::abs(a.Red() - b.Red()) <= 4 && std::abs(a.Green() - b.Green()) <= 4 &&
               std::abs(a.Blue() - b.Blue()) <= 4;
    };
    const wxColour onLight = inkOf({wxColour(0xf6, 0xf5, 0xf4), wxColour(0x2e, 0x34, 0x36)});
    EXPECT_TRUE(similar(onLight, wxColour(0x2e, 0x3a, 0x46))) << onLight.GetAsString().utf8_string();
    const wxColour onDark = inkOf({wxColour(0x35, 0x35, 0x35), wxColour(0xee, 0xee, 0xec)});
    EXPECT_TRUE(similar(onDark, wxColour(0xee, 0xee, 0xec))) << onDark.GetAsString().utf8_string();
}
