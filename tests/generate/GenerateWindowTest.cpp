// File > New with the New HTML Document dialog, the quick page wizard and
// the update stamp, through the real main window.
#include "WindowFixture.h"

#include <wx/aui/auibar.h>

#include <filesystem>
#include <functional>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "StrictDialogs.h"

#include "app/core/DocumentText.h"
#include "app/core/Preferences.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TfrmOptions.h"
#include "app/WxText.h"
#include "dialogs/TfrmFrame.h"
#include "generate/core/QuickPage.h"
#include "generate/core/Templates.h"
#include "generate/TfrmNew.h"
#include "generate/core/UpdateStamp.h"

namespace {

// D has to be named at the call, because it cannot be deduced from a lambda; the lambda then
// converts to the std::function.
template <class D>
TAnswer<D> Answer(std::function<int(D*)> fn)
{
    return TAnswer<D>(std::move(fn));
}

// Presses the dialog's OK button as a click does.
int PressOk(wxDialog* d, wxWindow* ok)
{
    // Shown by hand so that IsShown means something after the click: a dialog still open has
    // refused OK, and the caller gets wxID_NONE.
    d->Show();
    wxCommandEvent ev(wxEVT_BUTTON, ok->GetId());
    ev.SetEventObject(ok);
    ok->GetEventHandler()->ProcessEvent(ev);
    return d->IsShown() ? wxID_NONE : wxID_OK;
}

// Writes through a store of its own. Tests call it before the window starts, or follow it with
// ApplyPreferences when a window is already running.
void Store(const std::string& section, const std::string& key, const std::string& value)
{
    TSettingsStore s;
    s.WriteString(section, key, value);
}

std::string Stored(const std::string& section, const std::string& key)
{
    TSettingsStore s;
    return s.HasValue(section, key) ? s.ReadString(section, key, "") : std::string("<none>");
}

// A fixed locale for the dates the window shows.
TDateLocale FixedLocale()
{
    TDateLocale loc;
    loc.shortDate = "dd.mm.yyyy";
    loc.longDate = "dddd dd mmmm yyyy";
    loc.shortTime = "hh.nn";
    return loc;
}

} // namespace

// Shared ground for the tests below: dates are formatted by one pinned locale and the welcome page
// is off, so that each test sees just the document it opens. A typical test stores settings,
// starts the window, runs a command while answering its dialogs, and then looks at the editor
// text, the stored settings and the files.
class TGenerateWindow : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        PinDateLocale(FixedLocale());
        // The welcome page of a first start is not what these tests open.
        Store("user", "welcome", "0");
    }
    void TearDown() override
    {
        // Undone before the base class cleans up, in the reverse order of SetUp, so the pinned
        // locale does not reach other tests.
        UnpinDateLocale();
        TWindowTest::TearDown();
    }
    static std::string Text(TfrmMain* f) { return f->Body()->TextUtf8(); }
    std::string Path(const std::string& name) const { return root_ + "/" + name; }
    std::string QuickFile() const { return JoinPath(dataDir_, "quick.html"); }
    // Builds the expected settings: the defaults of the structure with only the DTD chosen. An
    // empty DTD matches a window whose store has none.
    static TTemplateSettings DefaultTemplate(const std::string& dtd)
    {
        TTemplateSettings s;
        s.dtd = dtd;
        return s;
    }
};

// ---------------------------------------------------------------------------
// File > New

TEST_F(TGenerateWindow, NewWithTheDialogShowsTheStoredChoicesAndOkGeneratesTheNormalPage)
{
    // Starting with other text proves that New replaces what was there.
    TfrmMain* f = StartWith("<p>old</p>");
    wxTEST_DIALOG(f->RunCommand(cmdFileNew), Answer<TfrmNew>([](TfrmNew* d) {
                      EXPECT_EQ(d->GetTitle(), "New HTML Document");
                      EXPECT_EQ(d->cmbPart->GetSelection(), TfrmNew::kBackground);
                      EXPECT_EQ(d->cmbPart->GetString(3), "Visted Anchor Text Color");
                      EXPECT_TRUE(d->optNormal->GetValue());
                      EXPECT_EQ(Utf8(d->txtDocType->GetValue()), kDefaultDtd);
                      EXPECT_EQ(d->txtCustom->GetValue(), "c:\\myfile.html");
                      // The bars begin at the colour of the selected part, the background: C0 is
                      // 192 in each of red, green and blue.
                      EXPECT_EQ(d->scrRed->GetThumbPosition(), 192);
                      EXPECT_EQ(d->lblBlue->GetLabel(), "192");
                      EXPECT_EQ(d->PartSampleColour(TfrmNew::kLink), wxColour(0, 0, 255));
                      EXPECT_EQ(d->PartSampleColour(TfrmNew::kBackground), wxColour(192, 192, 192));
                      // The text colour from the palette, then the background by its bars.
                      d->SampleClick(TfrmNew::kText);
                      EXPECT_EQ(d->cmbPart->GetSelection(), TfrmNew::kText);
                      // The click colours the part that SampleClick has just selected, and it
                      // moves the bars to maroon, 128, 0 and 0.
                      d->ColorBarClick(1); // maroon
                      EXPECT_EQ(d->PartHex(TfrmNew::kText), "800000");
                      // Choosing a part keeps the bars where they are (at
                      // maroon); moving one then gives the part all three.
                      d->cmbPart->SetSelection(TfrmNew::kBackground);
                      EXPECT_EQ(d->PartHex(TfrmNew::kBackground), "C0C0C0");
                      d->scrBlue->SetThumbPosition(255);
                      // Setting a thumb position in code sends no scroll event, so the handler is
                      // called directly.
                      d->ScrollBarChanged(d->scrBlue);
                      EXPECT_EQ(d->lblBlue->GetLabel(), "255");
                      // Red 128 and green 0 are left over from maroon and blue is now 255, which
                      // gives 80, 00 and FF.
                      EXPECT_EQ(d->PartHex(TfrmNew::kBackground), "8000FF");
                      EXPECT_EQ(d->PartSampleColour(TfrmNew::kBackground), wxColour(128, 0, 255));
                      d->txtBgImage->SetValue("Back.GIF");
                      return PressOk(d, d->btnOk);
                  }));
    // The expected page is built from the same settings the dialog was given, with the colours in
    // small letters although the store keeps them in capitals.
    TTemplateSettings s = DefaultTemplate(kDefaultDtd);
    s.bgImage = "Back.GIF";
    s.colors.background = "8000ff";
    s.colors.text = "800000";
    EXPECT_EQ(Text(f), NormalTemplateText(s));
    EXPECT_EQ(f->Body()->SelStart(), 0);
    EXPECT_FALSE(f->Body()->IsModifiedFlag()) << "the starter text is no unsaved change";
    EXPECT_EQ(f->GetTitle(), "untitled.html - Quillet");
    // Colours the dialog made are stored with capitals.
    EXPECT_EQ(Stored("document", "bgcolor2"), "8000FF");
    EXPECT_EQ(Stored("document", "textcolor2"), "800000");
    EXPECT_EQ(Stored("document", "template"), "1");
    // This number runs one higher than the template stored above: normal is 1 there and 2 here,
    // frames 2 and 3, custom 3 and 4.
    EXPECT_EQ(Stored("user", "lastTemplate"), "2");
    // Untouched, the new document closes without a question.
    NO_DIALOG(CloseMain());
    // The window is really gone, not just unasked: a refused close would have left the pointer
    // set.
    EXPECT_EQ(frame_, nullptr);
}

// With the dialog switched off, New takes everything from the store. The letter case setting
// reaches the DTD line too, where "<!doctype html>" comes out in capitals, and UseDefault leaves
// the body tag without colours.
TEST_F(TGenerateWindow, NewWithoutTheDialogUsesTheStoredChoices)
{
    struct TCase {
        const char* what;
        const char* lowerCase;
        const char* useDefault;
        const char* dtd;
        std::string firstLines;
        std::string bodyLine;
    } cases[] = {
        {"defaults: no DTD", "1", "0", nullptr, "\r\n<html>\r\n",
         "<body bgcolor=\"c0c0c0\" text=\"000000\" link=\"0000ff\" vlink=\"800080\" alink=\"ff0000\">"},
        {"upper case, UseDefault", "0", "1", "<!doctype html>", "<!DOCTYPE HTML>\r\n\r\n<HTML>\r\n", "<BODY>"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Store("user", "usenewdialog", "0");
        Store("user", "case", c.lowerCase);
        Store("document", "UseDefault", c.useDefault);
        // With no DTD stored, the page begins with an empty line. That row has to come first,
        // because the DTD stored for the second row would stay for any round after it.
        if (c.dtd) Store("document", "DTD", c.dtd);
        TfrmMain* f = StartMain();
        NO_DIALOG(f->RunCommand(cmdFileNew));
        // Compares only as many characters as the row gives, so the row need not spell out the
        // whole page.
        EXPECT_EQ(Text(f).substr(0, c.firstLines.size()), c.firstLines);
        EXPECT_NE(Text(f).find("\r\n" + c.bodyLine + "\r\n"), std::string::npos) << Text(f);
        EXPECT_FALSE(f->Body()->IsModifiedFlag());
        // Closed in each round, so the next window starts afresh from the changed settings.
        CloseMain();
    }
}

TEST_F(TGenerateWindow, CancelGivesAnEmptyDocumentNowAndLaterWithoutTheDialog)
{
    // Makes the dialog open on the frames choice, so the test can see below that Cancel leaves
    // this value alone.
    Store("user", "lastTemplate", "3");
    TfrmMain* f = StartMain();
    wxTEST_DIALOG(f->RunCommand(cmdFileNew), Answer<TfrmNew>([](TfrmNew* d) {
                      EXPECT_TRUE(d->optFrames->GetValue());
                      // These changes are made to be dropped. After Cancel the image is still not
                      // stored and the last template is still 3.
                      d->optBlank->SetValue(true);
                      d->txtBgImage->SetValue("never.gif");
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(Text(f), "");
    // The one thing Cancel does store. Template 0 is the empty document, and this is why New
    // without the dialog gives an empty text further down.
    EXPECT_EQ(Stored("document", "template"), "0");
    EXPECT_EQ(Stored("document", "bgImage"), "<none>");
    EXPECT_EQ(Stored("user", "lastTemplate"), "3");
    Store("user", "usenewdialog", "0");
    // The running window has read its preferences already, so it has to be told about the change.
    f->ApplyPreferences();
    NO_DIALOG(f->RunCommand(cmdFileNew));
    EXPECT_EQ(Text(f), "");
}

// The frameset comes from a second dialog even when the New dialog is off. Cancelling it does not
// cancel New: the frames page is still made, with nothing in the frameset's place.
TEST_F(TGenerateWindow, FramesTemplateOpensTheFramesetDialog)
{
    for (bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed);
        Store("user", "usenewdialog", "0");
        Store("document", "template", "2");
        TfrmMain* f = StartMain();
        wxTEST_DIALOG(f->RunCommand(cmdFileNew),
                      Answer<TfrmFrame>([&](TfrmFrame* d) { return confirmed ? wxID_OK : wxID_CANCEL; }));
        // The expected frameset comes from untouched dialog fields and is given CR LF, the line
        // break of the generated page.
        const std::string frameset = ConvertLineBreaks(FramesetText(TFrameFields{}, true), "\r\n");
        EXPECT_EQ(Text(f), FramesTemplateText(DefaultTemplate(""), confirmed ? frameset : ""));
        EXPECT_EQ(f->Body()->SelStart(), 0);
        EXPECT_FALSE(f->Body()->IsModifiedFlag());
        CloseMain();
    }
}

TEST_F(TGenerateWindow, CustomTemplateIsReadLikeADocument)
{
    // Windows-1252 with line feeds: decoded, its line breaks kept.
    WriteFile(Path("mine.html"), "<p>Caf\xE9</p>\n<p>two</p>\n");
    Store("user", "usenewdialog", "0");
    Store("document", "template", "3");
    Store("document", "customfile", Path("mine.html"));
    TfrmMain* f = StartMain();
    NO_DIALOG(f->RunCommand(cmdFileNew));
    // The byte E9 is é in Windows-1252 and becomes the two bytes C3 A9 in UTF-8.
    EXPECT_EQ(Text(f), "<p>Caf\xC3\xA9</p>\n<p>two</p>\n");
    EXPECT_EQ(f->Body()->LineBreak(), "\n");
    EXPECT_EQ(f->Documents().Path(), "") << "the template stays a template";
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
}

// Two dialogs follow each other here: the New dialog closes with OK, and then a message box
// reports the missing file. The document ends up empty.
TEST_F(TGenerateWindow, MissingCustomTemplateIsReportedAndLoggedOnce)
{
    const std::string missing = Path("nothere.html");
    TfrmMain* f = StartMain();
    std::string text, caption;
    wxTEST_DIALOG(f->RunCommand(cmdFileNew), Answer<TfrmNew>([&](TfrmNew* d) {
                      d->txtCustom->SetValue(Wx(missing));
                      d->optCustom->SetValue(true);
                      return PressOk(d, d->btnOk);
                  }),
                  Box(wxID_OK, &text, &caption));
    EXPECT_EQ(text, "The file you specified as a custom template does not exist!");
    EXPECT_EQ(caption, "Information");
    EXPECT_EQ(Text(f), "");
    // The choice of custom is remembered although its file could not be read.
    EXPECT_EQ(Stored("user", "lastTemplate"), "4");
    const std::string log = ReadFile(dataDir_ + "/err.txt");
    const std::string line = "DoCustom: failed to open " + missing + " as new document template.";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // First and last occurrence are the same place, so the line is there once. The check above has
    // ruled out that both are npos.
    EXPECT_EQ(log.find(line), log.rfind(line)) << "one entry";
}

// ---------------------------------------------------------------------------
// Quick page

TEST_F(TGenerateWindow, QuickPageTwiceNoReloadsYesRegeneratesCancelLeavesAll)
{
    // With a name stored, the question about missing user information does not come up and the
    // first run needs no dialog.
    Store("user", "name", "Ann");
    Store("user", "mail", "ann@example.net");
    TfrmMain* f = StartMain();
    NO_DIALOG(f->RunCommand(cmdToolsQuickPage));
    const std::string page = Text(f);
    EXPECT_NE(page.find("  <title>Ann's Page</title>\r\n"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"mailto:ann@example.net\">"), std::string::npos);
    EXPECT_NE(page.find(std::string("<a href=\"") + QuilletDefaults::kHomePage + "\">Quillet</a>.</font>"),
              std::string::npos);
    EXPECT_EQ(ReadFile(QuickFile()), page);
    // One file was handed on for opening, the page just written. The count goes up by one with
    // each run that is not cancelled.
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], QuickFile());
    // The page goes into the editor as an untitled document and does not take on the path of the
    // quick page file.
    EXPECT_EQ(f->Documents().Path(), "");
    EXPECT_EQ(f->Body()->SelStart(), 0);

    // No: the file as it is now is loaded and written back unchanged.
    WriteFile(QuickFile(), "<p>edited elsewhere</p>\r\n");
    std::string question;
    wxTEST_DIALOG(f->RunCommand(cmdToolsQuickPage), Box(wxID_NO, &question));
    EXPECT_EQ(question, "Overwrite the previous Quick-Page?");
    EXPECT_EQ(Text(f), "<p>edited elsewhere</p>\r\n");
    EXPECT_EQ(ReadFile(QuickFile()), "<p>edited elsewhere</p>\r\n");
    // Answering No still opens the page; it only skips generating it.
    EXPECT_EQ(opened_.size(), 2u);

    // Yes: generated again.
    wxTEST_DIALOG(f->RunCommand(cmdToolsQuickPage), Box(wxID_YES));
    EXPECT_EQ(Text(f), page);
    EXPECT_EQ(ReadFile(QuickFile()), page);

    // Cancel: editor and file stay as they are.
    f->Body()->LoadText("<p>mine</p>");
    WriteFile(QuickFile(), "kept");
    wxTEST_DIALOG(f->RunCommand(cmdToolsQuickPage), Box(wxID_CANCEL));
    EXPECT_EQ(Text(f), "<p>mine</p>");
    EXPECT_EQ(ReadFile(QuickFile()), "kept");
    // Still three, from the first run, No and Yes: Cancel opens nothing.
    EXPECT_EQ(opened_.size(), 3u);
}

// The question about unsaved work comes before anything is written, so Cancel there leaves the
// editor as it was and makes no file.
TEST_F(TGenerateWindow, QuickPageAsksToSaveChangesFirst)
{
    Store("user", "name", "Ann");
    TfrmMain* f = StartMain();
    f->Body()->ReplaceSelUtf8("unsaved work");
    ASSERT_TRUE(f->Body()->IsModifiedFlag());
    std::string question;
    wxTEST_DIALOG(f->RunCommand(cmdToolsQuickPage), Box(wxID_CANCEL, &question));
    EXPECT_NE(question.find("untitled.html"), std::string::npos) << question;
    EXPECT_EQ(Text(f), "unsaved work");
    EXPECT_FALSE(std::filesystem::exists(QuickFile()));
    // No: the work is dropped and the page made.
    wxTEST_DIALOG(f->RunCommand(cmdToolsQuickPage), Box(wxID_NO));
    EXPECT_NE(Text(f).find("Ann's Page"), std::string::npos);
}

TEST_F(TGenerateWindow, QuickPageWithTheDefaultNameOffersTheUserInfoPage)
{
    // No name is stored here, and that brings up the question about user information.
    TfrmMain* f = StartMain();
    std::string question;
    // No: the page is made with the default name, and asked again next time.
    wxTEST_DIALOG(f->RunCommand(cmdToolsQuickPage), Box(wxID_NO, &question));
    EXPECT_EQ(question, "You haven't filled out the user information yet, would you like to now?");
    EXPECT_NE(Text(f).find("Quillet User's Page"), std::string::npos);
    // Yes: the options dialog on its User Info page.
    wxTEST_DIALOG(f->RunCommand(cmdToolsQuickPage), Box(wxID_YES), Answer<TfrmOptions>([](TfrmOptions* d) {
                      EXPECT_EQ(d->pgPrefs->GetSelection(), kPageUserInfo);
                      d->txtName->SetValue("Bo");
                      return d->btnOKClick() ? wxID_OK : wxID_NONE;
                  }),
                  Box(wxID_YES));
    EXPECT_NE(Text(f).find("Bo's Page"), std::string::npos);
    EXPECT_EQ(Stored("user", "showtab"), "1");
}

// The failure has to name the file to the user, and the page must not be opened. The name is
// stored so that the error box is the only dialog.
TEST_F(TGenerateWindow, QuickPageThatCannotBeWrittenIsReported)
{
    Store("user", "name", "Ann");
#ifdef _WIN32
    // A folder of that name: no page there, and none can be written.
    std::filesystem::create_directory(QuickFile());
#else
    // A link into a folder that does not exist: no page there yet, and none
    // can be written, whoever runs the test.
    std::filesystem::create_symlink(root_ + "/no/such/folder/quick.html", QuickFile());
#endif
    TfrmMain* f = StartMain();
    std::string text, caption;
    wxTEST_DIALOG(f->RunCommand(cmdToolsQuickPage), Box(wxID_OK, &text, &caption));
    EXPECT_EQ(caption, "Error");
    EXPECT_NE(text.find(QuickFile()), std::string::npos) << text;
    EXPECT_TRUE(opened_.empty()) << "nothing to open";
}

// ---------------------------------------------------------------------------
// Update stamp

TEST_F(TGenerateWindow, StampReplacesTheSelection)
{
    Store("user", "timeformat", "3");
    Store("user", "precustom", "Changed");
    Store("user", "custom", "here.");
    TfrmMain* f = StartWith("a OLD b");
    for (int id : {cmdInsertUpdateStamp, cmdToolsQuickPage, cmdToolsOptions, cmdFileNew})
        EXPECT_TRUE(f->IsCommandEnabled(id)) << id;
    EXPECT_TRUE(f->ToolEnabled(cmdInsertUpdateStamp));
    // Start 2 and length 3 cover "OLD" in "a OLD b".
    f->Body()->SelectRange(2, 3);
    // The date is taken before and after the command, and either one is accepted, so the test
    // holds when midnight falls in between.
    const std::string before = FormatDatePattern("ddddd", LocalNow(), FixedLocale());
    f->RunCommand(cmdInsertUpdateStamp);
    const std::string after = FormatDatePattern("ddddd", LocalNow(), FixedLocale());
    const std::string text = Text(f);
    EXPECT_TRUE(text == "a <!-- Changed " + before + " here. --> b" ||
                text == "a <!-- Changed " + after + " here. --> b")
        << text;
    EXPECT_EQ(f->Body()->SelLength(), 0);
    // The caret stands right behind the stamp, with the two characters " b" after it.
    EXPECT_EQ(f->Body()->SelStart(), static_cast<long>(text.size() - 2));
    // As page text, with a format that has no pattern.
    Store("user", "showupdate", "1");
    Store("user", "timeformat", "7");
    f->ApplyPreferences();
    f->Body()->LoadText("x");
    f->Body()->SetSelStart(1);
    f->RunCommand(cmdInsertUpdateStamp);
    // The date is empty but the blanks on both sides of it stay, which gives two in a row.
    EXPECT_EQ(Text(f), "xChanged  here.");
}

TEST_F(TGenerateWindow, StampFromItsShortcutAndItsToolButton)
{
    // This format yields no date, so the expected text is the same on any day.
    Store("user", "timeformat", "7");
    Store("user", "precustom", "Lead");
    Store("user", "custom", "end");
    TfrmMain* f = StartWith("");
    wxUIActionSimulator sim;
    // Simulated keys go to the window that has the focus, so the editor needs it first.
    f->Body()->SetFocus();
    sim.Char('s', wxMOD_CONTROL | wxMOD_SHIFT);
    // Lets the simulated key events be handled before the text is looked at.
    Pump(100);
    EXPECT_EQ(Text(f), "<!-- Lead  end -->");
    // The tool button runs the same command.
    wxAuiToolBarItem* button = f->Tool(cmdInsertUpdateStamp);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(f->ToolName(cmdInsertUpdateStamp), "btnUpdate");
    EXPECT_EQ(button->GetShortHelp(), "Update Stamp");
    f->ClickTool(cmdInsertUpdateStamp);
    // The second stamp follows the first without a gap, since the caret was left at its end.
    EXPECT_EQ(Text(f), "<!-- Lead  end --><!-- Lead  end -->");
}

TEST_F(TGenerateWindow, NewDialogControls)
{
    WriteFile(Path("t.html"), "<p>t</p>");
    TfrmMain* f = StartMain();
    // The file dialog opens from inside this answer, while the New dialog is still up; the second
    // answer below serves it.
    wxTEST_DIALOG(f->RunCommand(cmdFileNew), Answer<TfrmNew>([&](TfrmNew* d) {
                      // Editing the path chooses the custom template.
                      EXPECT_TRUE(d->optNormal->GetValue());
                      d->txtCustom->AppendText("x");
                      EXPECT_TRUE(d->optCustom->GetValue());
                      // "..." puts the chosen file in the path.
                      wxCommandEvent click(wxEVT_BUTTON, d->btnCustom->GetId());
                      click.SetEventObject(d->btnCustom);
                      d->btnCustom->GetEventHandler()->ProcessEvent(click);
                      EXPECT_EQ(Utf8(d->txtCustom->GetValue()), Path("t.html"));
                      // A sample click selects its part and loads its colour.
                      d->SampleClick(TfrmNew::kVisited);
                      EXPECT_EQ(d->cmbPart->GetSelection(), TfrmNew::kVisited);
                      // The visited colour 800080 puts red at 128 and green at 0.
                      EXPECT_EQ(d->scrRed->GetThumbPosition(), 128);
                      EXPECT_EQ(d->scrGreen->GetThumbPosition(), 0);
                      d->ColorBarClick(10); // lime
                      EXPECT_EQ(d->PartHex(TfrmNew::kVisited), "00FF00");
                      d->ColorBarClick(15);
                      EXPECT_EQ(d->PartHex(TfrmNew::kVisited), "FFFFFF");
                      // Restore: every part back, in the defaults' small letters.
                      d->btnRestoreClick();
                      EXPECT_EQ(d->cmbPart->GetSelection(), TfrmNew::kBackground);
                      EXPECT_EQ(d->PartHex(TfrmNew::kVisited), "800080");
                      EXPECT_EQ(d->PartHex(TfrmNew::kBackground), "c0c0c0");
                      // The green bar has left the visited colour's value and shows the restored
                      // background, where C0 is 192.
                      EXPECT_EQ(d->scrGreen->GetThumbPosition(), 192);
                      EXPECT_EQ(d->PartSampleColour(TfrmNew::kVisited), wxColour(128, 0, 128));
                      return PressOk(d, d->btnOk);
                  }),
                  Answer<wxFileDialog>([&](wxFileDialog* d) {
                      EXPECT_EQ(d->GetMessage(), "Custom Template File");
                      EXPECT_EQ(d->GetWildcard(), "Text|*.html;*.htm;*.shtml;*.txt;*.map|All files|*.*");
                      SetPathNow(d, Path("t.html"));
                      return wxID_OK;
                  }));
    // Restore puts back the colours but not the template: the custom choice made by editing the
    // path still decides what is loaded.
    EXPECT_EQ(Text(f), "<p>t</p>");
    EXPECT_EQ(Stored("document", "template"), "3");
    EXPECT_EQ(Stored("document", "vlinkcolor2"), "800080");
    EXPECT_EQ(Stored("document", "customfile"), Path("t.html"));
}

// A number with no template behind it gives an empty document, while text that is no number falls
// back to the default, the normal page.
TEST_F(TGenerateWindow, StoredTemplateOutsideItsRange)
{
    struct TCase {
        const char* stored;
        bool normal;
    } cases[] = {{"9", false}, {"-1", false}, {"x", true} /* not a number: the default, normal */};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.stored);
        Store("user", "usenewdialog", "0");
        Store("document", "template", c.stored);
        // The old text makes the empty result meaningful: New did run and cleared it.
        TfrmMain* f = StartWith("<p>old</p>");
        NO_DIALOG(f->RunCommand(cmdFileNew));
        EXPECT_EQ(Text(f), c.normal ? NormalTemplateText(DefaultTemplate("")) : "");
        CloseMain();
    }
    // The New dialog with a "lastTemplate" it has no button for selects Normal.
    Store("user", "usenewdialog", "1");
    Store("user", "lastTemplate", "abc");
    TfrmMain* f = StartMain();
    wxTEST_DIALOG(f->RunCommand(cmdFileNew), Answer<TfrmNew>([](TfrmNew* d) {
                      EXPECT_TRUE(d->optNormal->GetValue());
                      return wxID_CANCEL;
                  }));
}
