// The Tags and Script drop-downs through the real main window: the files in
// the data folder, the menus they drop down, the entries and scripts put in.
#include "StrictDialogs.h"
#include "WindowFixture.h"

#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TfrmOptions.h"
#include "app/WxText.h"
#include "tools/DropDown.h"
#include "tools/TfrmModTags.h"

namespace {

class TTagListWindow : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        // The menus are looked at, not shown.
        SetDropDownHandler([this](wxMenu& menu) {
            dropped_.clear();
            disabled_.clear();
            for (wxMenuItem* item : menu.GetMenuItems()) {
                dropped_.push_back(item->IsSeparator() ? "-" : Utf8(item->GetItemLabel()));
                if (!item->IsSeparator() && !item->IsEnabled()) disabled_.push_back(dropped_.back());
            }
            ++drops_;
        });
    }
    void TearDown() override
    {
        SetDropDownHandler(nullptr);
        TWindowTest::TearDown();
    }

    std::string TagList() const { return dataDir_ + "/taglist.htx"; }
    std::string Text() const { return frame_->Body()->TextUtf8(); }

    std::vector<std::string> dropped_;
    std::vector<std::string> disabled_;
    int drops_ = 0;
};

const char* const kDefaultTagList = "<address></address>\r\n<big></big>\r\n<cite></cite>\r\n<dd></dd>\r\n<dt></dt>\r\n"
                                    "<nobr>\r\n<strong></strong>\r\n<samp></samp>\r\n<sup></sup>\r\n<th></th>\r\n";

} // namespace

TEST_F(TTagListWindow, TagsRecreatesAMissingListAndPutsEntriesIn)
{
    TfrmMain* f = StartWith("go home now");
    ASSERT_TRUE(f->IsCommandEnabled(cmdToolTagList));
    ASSERT_FALSE(wxFileName::FileExists(Wx(TagList())));
    f->RunCommand(cmdToolTagList);
    EXPECT_EQ(ReadFile(TagList()), kDefaultTagList);
    ASSERT_EQ(drops_, 1);
    ASSERT_EQ(dropped_.size(), 12u);
    EXPECT_EQ(dropped_[3], "<dd></dd>");
    EXPECT_EQ(dropped_[10], "-");
    EXPECT_EQ(dropped_[11], "&Modify Tag List");

    // "<dd></dd>" with nothing selected: the caret between the two tags.
    TBody* b = f->Body();
    b->SelectRange(0, 0);
    f->RunCommand(cmdTagListFirst + 3);
    EXPECT_EQ(Text(), "<dd></dd>go home now");
    EXPECT_EQ(b->SelStart(), 4);
    EXPECT_EQ(b->SelLength(), 0);

    // "<strong></strong>" around a selection: the caret after the word.
    b->SelectRange(12, 4);
    f->RunCommand(cmdTagListFirst + 6);
    EXPECT_EQ(Text(), "<dd></dd>go <strong>home</strong> now");
    EXPECT_EQ(b->SelStart(), 24);
    EXPECT_EQ(b->SelLength(), 0);
    b->Undo();
    EXPECT_EQ(Text(), "<dd></dd>go home now");

    // Deleted while the program runs: the next click makes it again.
    wxRemoveFile(Wx(TagList()));
    f->RunCommand(cmdToolTagList);
    EXPECT_EQ(ReadFile(TagList()), kDefaultTagList);
}

TEST_F(TTagListWindow, SeparatorsEmptyEntriesAndEntriesWithoutABracket)
{
    WriteFile(TagList(), "-\r\n\r\n&nbsp;\r\n&Modify Tag List\r\n<td>\t</td>");
    TfrmMain* f = StartWith("[abc]");
    f->RunCommand(cmdToolTagList);
    EXPECT_EQ(dropped_, (std::vector<std::string>{"-", " ", "&nbsp;", "&Modify Tag List", "<td> </td>", "-",
                                                  "&Modify Tag List"}));
    TBody* b = f->Body();
    b->SelectRange(1, 3);
    f->RunCommand(cmdTagListFirst + 2);
    EXPECT_EQ(Text(), "[&nbsp;]");
    EXPECT_EQ(b->SelStart(), 7);
    b->SelectRange(1, 6);
    f->RunCommand(cmdTagListFirst + 1);
    EXPECT_EQ(Text(), "[]");
    // The file's own "&Modify Tag List" line opens the editor too.
    wxTEST_DIALOG(f->RunCommand(cmdTagListFirst + 3), wxExpectDismissableModal<TfrmModTags>(wxID_CANCEL));
    EXPECT_EQ(Text(), "[]");
}

// A very long entry shows cut in the menu and goes in whole.
TEST_F(TTagListWindow, ALongEntryIsCutInTheMenuOnly)
{
    const std::string entry = "<p class=\"" + std::string(20000, 'x') + "\">";
    WriteFile(TagList(), entry + "\r\n<b>");
    TfrmMain* f = StartWith("");
    f->RunCommand(cmdToolTagList);
    ASSERT_EQ(dropped_.size(), 4u);
    EXPECT_EQ(dropped_[0], "<p class=\"" + std::string(47, 'x') + "...");
    EXPECT_EQ(dropped_[1], "<b>");
    f->RunCommand(cmdTagListFirst);
    const std::string text = Text();
    EXPECT_EQ(text.size(), entry.size());
    EXPECT_TRUE(text == entry) << text.substr(0, 20) << "..." << text.substr(text.size() - 20);
}

TEST_F(TTagListWindow, AWestern8BitListArrivesAsUtf8AndIsSavedBackIn8Bit)
{
    WriteFile(TagList(), "<b>caf\xE9</b>\r\n");
    TfrmMain* f = StartWith("");
    f->RunCommand(cmdToolTagList);
    f->RunCommand(cmdTagListFirst);
    // Split at the first ">": the caret in front of the rest.
    EXPECT_EQ(Text(), "<b>caf\xC3\xA9</b>");
    EXPECT_EQ(f->Body()->SelStart(), 3);

    // The editor shows the list and its line count; Save writes it back.
    wxTEST_DIALOG(f->RunCommand(cmdTagListFirst + 2), TAnswer<TfrmModTags>([&](TfrmModTags* d) {
                      EXPECT_EQ(Utf8(d->GetTitle()), "Modify Tag List");
                      EXPECT_EQ(Utf8(d->Label1->GetLabel()), "1 Lines");
                      EXPECT_EQ(Utf8(d->memoTags->GetValue()), "<b>caf\xC3\xA9</b>\n");
                      d->memoTags->AppendText(Wx("<i>\xC3\xA9t\xC3\xA9</i>\n-\n"));
                      EXPECT_EQ(Utf8(d->Label1->GetLabel()), "3 Lines");
                      EXPECT_TRUE(d->btnSaveClick());
                      return wxID_OK;
                  }));
    EXPECT_EQ(ReadFile(TagList()), "<b>caf\xE9</b>\r\n<i>\xE9t\xE9</i>\r\n-\r\n");
}

// Saving unchanged keeps the file's own line breaks and adds no entry,
// whatever its breaks and whether its last line has one.
TEST_F(TTagListWindow, ModifyTagListKeepsTheFilesLineBreaks)
{
    const struct {
        const char* file;
        const char* lines;
        const char* saved;
    } cases[] = {
        {"<b>\n<i>\n", "2 Lines", "<b>\n<i>\n"},
        {"<b>\r\n<i>\n", "2 Lines", "<b>\r\n<i>\r\n"},
        {"<b>\r<i>", "2 Lines", "<b>\r<i>\r"},
        {"<b>\r\n<i>\r\n", "2 Lines", "<b>\r\n<i>\r\n"},
    };
    TfrmMain* f = StartWith("");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteFile(TagList(), c.file);
        TfrmModTags d(f, TagList());
        EXPECT_EQ(Utf8(d.Label1->GetLabel()), c.lines);
        EXPECT_TRUE(d.btnSaveClick());
        EXPECT_EQ(ReadFile(TagList()), c.saved);
    }
}

TEST_F(TTagListWindow, ModifyTagListCancelLeavesTheFile)
{
    TfrmMain* f = StartWith("");
    f->RunCommand(cmdToolTagList);
    wxTEST_DIALOG(f->RunCommand(cmdTagListFirst + 11), TAnswer<TfrmModTags>([&](TfrmModTags* d) {
                      EXPECT_EQ(Utf8(d->Label1->GetLabel()), "10 Lines");
                      d->memoTags->ChangeValue("x\n");
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(ReadFile(TagList()), kDefaultTagList);
}

TEST_F(TTagListWindow, ScriptTitlesAndAScriptAtTheEndOfAnEmptyDocument)
{
    WriteFile(dataDir_ + "/qh1.htx", "// Counter\r\n<script>\r\nn = 1;\r\n</script>\r\n");
    WriteFile(dataDir_ + "/qh2.htx", "<!-\r\nsecond\r\n");
    WriteFile(dataDir_ + "/qh4.htx", "");
    TfrmMain* f = StartWith("");
    ASSERT_TRUE(f->IsCommandEnabled(cmdToolQuick));
    f->RunCommand(cmdToolQuick);
    ASSERT_EQ(drops_, 1);
    EXPECT_EQ(dropped_, (std::vector<std::string>{"Counter", " ", " ", " ", " ", "-", "&Edit Scripts"}));

    f->RunCommand(cmdScript1);
    EXPECT_EQ(Text(), "// Counter\r\n<script>\r\nn = 1;\r\n</script>\r\n");
    EXPECT_EQ(f->Body()->SelStart(), static_cast<long>(Text().size()));
    // A missing script inserts nothing.
    f->RunCommand(cmdScript1 + 2);
    EXPECT_EQ(Text(), "// Counter\r\n<script>\r\nn = 1;\r\n</script>\r\n");
}

TEST_F(TTagListWindow, ScriptGoesAfterTheCaretLineAndIsColoured)
{
    WriteFile(dataDir_ + "/qh5.htx", "<!-- five -->\r\n<hr>");
    TfrmMain* f = StartColouredFile("<p>one\r\ntwo");
    TBody* b = f->Body();
    b->SelectRange(1, 0);
    f->RunCommand(cmdScript1 + 4);
    EXPECT_EQ(Text(), "<p>one\r\n<!-- five -->\r\n<hr>\r\ntwo");
    EXPECT_EQ(b->SelStart(), 29);
    EXPECT_EQ(ColouredMask(), "<p>.....<!-- five -->..<hr>.....");
    b->Undo();
    EXPECT_EQ(Text(), "<p>one\r\ntwo");

    // On the last line the lines go after a line break at the end.
    b->SelectRange(static_cast<long>(Text().size()), 0);
    f->RunCommand(cmdScript1 + 4);
    EXPECT_EQ(Text(), "<p>one\r\ntwo\r\n<!-- five -->\r\n<hr>");
}

TEST_F(TTagListWindow, EditScriptsOpensTheOptionsOnTheScriptsPage)
{
    WriteFile(dataDir_ + "/qh2.htx", "// Two\r\n");
    TfrmMain* f = StartWith("");
    f->RunCommand(cmdToolQuick);
    EXPECT_TRUE(disabled_.empty());
    wxTEST_DIALOG(f->RunCommand(cmdScriptEdit), TAnswer<TfrmOptions>([&](TfrmOptions* d) {
                      EXPECT_EQ(d->pgPrefs->GetSelection(), kPageScripts);
                      // Whatever closes it, the preferences are read again.
                      TSettingsStore s;
                      s.WriteBool("user", "case", false);
                      return wxID_CANCEL;
                  }));
    EXPECT_FALSE(f->Prefs().lowerCaseTags);
    TSettingsStore s;
    EXPECT_EQ(s.ReadInteger("user", "showtab", 0), 1);
}

// The drop-down as the user sees it: a real menu under the button, an item
// chosen with the keyboard.
TEST_F(TTagListWindow, RealDropDownChoosesWithTheKeyboard)
{
    SetDropDownHandler(nullptr);
    TfrmMain* f = StartWith("");
    wxUIActionSimulator sim;
    // Once the menu is up: down to the second entry, then Enter.
    bool sent = false;
    f->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        event.Skip();
        if (sent || !event.IsPopup()) return;
        sent = true;
        f->CallAfter([&sim] {
            wxMilliSleep(100);
            sim.Char(WXK_DOWN);
            sim.Char(WXK_DOWN);
            sim.Char(WXK_RETURN);
        });
    });
    f->RunCommand(cmdToolTagList);
    Pump(100);
    EXPECT_EQ(Text(), "<big></big>");
    EXPECT_EQ(f->Body()->SelStart(), 5);
}

TEST_F(TTagListWindow, AListThatCannotBeMadeDropsNothingDown)
{
    // A folder in the list's place: the file can be neither read nor made.
    wxFileName::Mkdir(Wx(TagList()), 0700);
    TfrmMain* f = StartWith("x");
    NO_DIALOG(f->RunCommand(cmdToolTagList));
    EXPECT_EQ(drops_, 0);
    NO_DIALOG(f->RunCommand(cmdTagListFirst));
    EXPECT_EQ(Text(), "x");
}
