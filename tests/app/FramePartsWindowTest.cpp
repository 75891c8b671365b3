// The main window's parts machinery: commands bound through the frame
// interface, the reserved ranges' handlers and the last-resort handler.
#include "WindowFixture.h"

#include "StrictDialogs.h"

#include <regex>
#include <stdexcept>

#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "app/core/Preferences.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"

using TFrameParts = TWindowTest;

TEST_F(TFrameParts, ACommandThatFailsIsLoggedAndShownAndTheDocumentStays)
{
    // The text is the baseline for the check that a failing command's edits are neither rolled
    // back nor lost.
    TfrmMain* f = StartWith("<p>kept</p>");
    TMainFrame& frame = *f;
    // Binding a command that already has a handler replaces it, so the menu item's own dialog does
    // not open here.
    frame.BindCommand(cmdToolsOptions, [f] {
        // The edit comes before the throw on purpose: it leaves a half-done command whose effect
        // can be looked for afterwards.
        f->Body()->AppendText("x");
        throw std::runtime_error("no room left");
    });
    std::string message, caption;
    // The exception must end inside RunCommand. If it escaped, or if no message box came up, the
    // expectation set by the macro would fail.
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Box(wxID_OK, &message, &caption));
    EXPECT_EQ(caption, "Error");
    EXPECT_EQ(message, "The command Options failed: no room left");
    const std::string log = ReadFile(dataDir_ + "/err.txt");
    // regex_match has to cover the whole log, so this also proves that exactly one entry was
    // written. The entry carries the caption and the bare exception text, without the sentence
    // shown in the box, and ends in two carriage returns and a line feed.
    std::regex entry(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d - Options: no room left\r\r\n)");
    EXPECT_TRUE(std::regex_match(log, entry)) << log;
    // What the command did before it failed stays, and so does the window.
    EXPECT_EQ(f->Body()->GetText().utf8_string(), "<p>kept</p>x");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
    EXPECT_TRUE(f->IsShown());
    // The next command runs as usual.
    f->RunCommand(cmdFormatBold);
    EXPECT_NE(f->Body()->GetText().utf8_string().find("<b>"), std::string::npos);
}

TEST_F(TFrameParts, AReservedRangeForwardsTheItemIndexToItsOwner)
{
    TfrmMain* f = StartMain();
    // A range bound again forwards to its new owner.
    std::vector<int> seen;
    f->BindCommandRange(kScriptRange, [&seen](int index) { seen.push_back(index); });
    // The handler gets the offset from the start of the range, not the command id: cmdScript1 + 2
    // arrives as 2 and cmdScript5 as 4.
    f->RunCommand(cmdScript1 + 2);
    f->RunCommand(cmdScript5);
    EXPECT_EQ(seen, (std::vector<int>{2, 4}));
}

TEST_F(TFrameParts, AnExceptionInARangeHandlerIsCaughtToo)
{
    TfrmMain* f = StartMain();
    f->BindCommandRange(kTagListRange, [](int) { throw std::runtime_error("bad entry"); });
    std::string message, caption;
    wxTEST_DIALOG(f->RunCommand(cmdTagListFirst + 7), Box(wxID_OK, &message, &caption));
    // This id has no caption to show, so its name becomes "command" and the number. Put into the
    // usual sentence, that gives the doubled word.
    EXPECT_EQ(message, "The command command " + std::to_string(cmdTagListFirst + 7) + " failed: bad entry");
}

TEST_F(TFrameParts, PreferencesWrittenAreReadBackTheSame)
{
    StartMain();
    // The values are set field by field so that a setting stored under another one's key, or not
    // stored, shows up as a mismatch below.
    TPreferences written;
    written.lowerCaseTags = false;
    written.keepSelection = false;
    written.extendedCellTag = true;
    written.eventsInTags = true;
    written.stampAsPageText = true;
    written.stampSuffix = "made by hand";
    written.syntaxColorIndex = 9;
    written.colorize = true;
    written.userName = "Ann";
    written.mail = "ann@example.org";
    written.phone = "1";
    written.fax = "2";
    // The line break inside the address has to survive storage.
    written.address = "Street 1\r\nTown";
    written.url = "http://example.org/";
    written.useDefaultDocument = true;
    written.bgImage = "bg.gif";
    written.dtd = "<!DOCTYPE html>";
    written.templateNumber = 3;
    written.customFile = "/tmp/t.html";
    written.sideMask = "*.htm";
    WritePreferences(written);

    TPreferences read;
    // The result is false here and true after the later write with sideMaskAll set, so it must not
    // be taken for a success flag.
    EXPECT_FALSE(ReadPreferences(read));
    EXPECT_EQ(read.lowerCaseTags, false);
    EXPECT_EQ(read.keepSelection, false);
    EXPECT_EQ(read.extendedCellTag, true);
    EXPECT_EQ(read.eventsInTags, true);
    EXPECT_EQ(read.stampAsPageText, true);
    EXPECT_EQ(read.stampSuffix, "made by hand");
    EXPECT_EQ(read.syntaxColorIndex, 9);
    // The colour was never assigned in the written record; reading derives it from the stored
    // index 9.
    EXPECT_EQ(read.syntaxColor, PaletteColor(9));
    EXPECT_EQ(read.userName, "Ann");
    EXPECT_EQ(read.mail, "ann@example.org");
    EXPECT_EQ(read.phone, "1");
    EXPECT_EQ(read.fax, "2");
    EXPECT_EQ(read.address, "Street 1\r\nTown");
    EXPECT_EQ(read.url, "http://example.org/");
    EXPECT_EQ(read.useDefaultDocument, true);
    EXPECT_EQ(read.bgImage, "bg.gif");
    EXPECT_EQ(read.dtd, "<!DOCTYPE html>");
    EXPECT_EQ(read.templateNumber, 3);
    EXPECT_EQ(read.customFile, "/tmp/t.html");
    EXPECT_EQ(read.sideMask, "*.htm");
    TSettingsStore s;
    // Colorize is checked in the store itself, not through the record that was read back.
    EXPECT_TRUE(s.ReadBool(QuilletSettings::kUserColorize));

    // With Show All on the mask reads as "*.*" and the stored mask stays.
    read.sideMaskAll = true;
    read.sideMask = "*.*";
    WritePreferences(read);
    TPreferences again;
    EXPECT_TRUE(ReadPreferences(again));
    EXPECT_EQ(again.sideMask, "*.*");
    // This store object was made before the second write and must still see its outcome. Storing
    // "*.*" here would lose the user's own mask once Show All is turned off.
    EXPECT_EQ(s.ReadString(QuilletSettings::kUserSideMask), "*.htm");
}
