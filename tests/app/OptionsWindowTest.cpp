// Tools > Options through the real main window: what the dialog shows from
// the settings, what OK and Cancel store, the script files and their tab
// captions, and the default-editor box against a private desktop database
// (on Windows against the test prefix's registry, restored afterwards).
#include "WindowFixture.h"

#include <wx/dcclient.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "StrictDialogs.h"

#include "app/core/Preferences.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TfrmOptions.h"
#include "app/WxText.h"
#include "dialogs/TColorGrid.h"
#include "editing/core/Palette.h"
#include "platform/DefaultEditor.h"
#include "tools/core/UserTools.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Answers the options dialog with whatever `fn` does, then with the code it returns.
TAnswer<TfrmOptions> Options(std::function<int(TfrmOptions*)> fn) { return TAnswer<TfrmOptions>(std::move(fn)); }

// OK as the button does it; the dialog's answer is then its return code.
int PressOk(TfrmOptions* d)
{
    // Shown, so that a dialog that stays open can be told from one that closed.
    d->Show();
    // Lets the pending show events run before the click, so that IsShown below reflects what OK
    // did and not a dialog that was never up.
    wxTheApp->Yield(true);
    // The click is built by hand and sent to the button's own handler. ProcessEvent returns once
    // the OK code has run, including any message box it opened on the way.
    wxCommandEvent ev(wxEVT_BUTTON, wxID_OK);
    ev.SetEventObject(d->btnOK);
    d->btnOK->GetEventHandler()->ProcessEvent(ev);
    // A dialog that is still shown has refused to close, which is told by wxID_NONE. A caller that
    // expects this must end its answer with another code, as the test with the unwritable script
    // does.
    return d->IsShown() ? wxID_NONE : wxID_OK;
}

// Opens a store of its own for each call, so the answer comes from the settings and not from the
// running program's copy. The marker text tells a key that was never written from one stored
// empty: after OK an unused tool row reads as "", while after Cancel the name reads as the marker.
std::string Stored(const std::string& key)
{
    TSettingsStore s;
    return s.HasValue("user", key) ? s.ReadString("user", key, "") : std::string("<none>");
}

// Used before StartMain to prepare a start, or after it to change a setting behind the program's
// back. In the second case the program's own preferences stay as they were until something reloads
// them.
void Store(const std::string& key, const std::string& value)
{
    TSettingsStore s;
    s.WriteString("user", key, value);
}

#ifdef _WIN32

// Relative to HKEY_CLASSES_ROOT. TKeptEditCommand spells the same path in four parts, so a change
// here must be made there too.
const wchar_t* const kEditCommandKey = L"htmlfile\\Shell\\Edit\\Command";

// The unnamed value of a key of HKEY_CLASSES_ROOT, read straight from the
// registry: "<no key>" or "<no value>" when there is none.
std::string ClassesValue(const wchar_t* path)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return "<no key>";
    DWORD type = 0, size = 0;
    // With no buffer the call just reports the type and the size in bytes, which the second call
    // needs.
    LONG rc = ::RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &size);
    // The size is in bytes and the string counts wide characters. The extra one keeps the buffer
    // from being empty and ends it with a null: five characters stored with their terminator take
    // 12 bytes and give a buffer of 7.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    if (rc == ERROR_SUCCESS)
        rc = ::RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(&value[0]), &size);
    ::RegCloseKey(key);
    // Both calls end up in rc, so a key without an unnamed value and a failed second read give the
    // same answer. The key is already closed here.
    if (rc != ERROR_SUCCESS) return "<no value>";
    // Other types, expandable strings among them, are not converted. TKeptEditCommand relies on
    // this answer to know that it could not restore the value.
    if (type != REG_SZ) return "<not a string>";
    // The registry may hold a string with or without its terminator. Cutting to the reported size
    // and then dropping trailing nulls gives the same text for both: 12 bytes become 6 characters,
    // then 5.
    value.resize(size / sizeof(wchar_t));
    while (!value.empty() && value.back() == L'\0') value.pop_back();
    return wxString(value).utf8_string();
}

std::string EditCommandInRegistry() { return ClassesValue(kEditCommandKey); }

// Creates the missing keys of the path on the way, so it also works right after RemoveEditCommand.
// False means that the key could not be opened or the value not written; callers must check it,
// since the later expectations rest on the command being there.
bool SetEditCommand(const std::string& command)
{
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, kEditCommandKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const std::wstring value = wxString::FromUTF8(command).ToStdWstring();
    // The length is in bytes and includes the terminating null, so a command of two characters is
    // written as 6 bytes.
    const LONG rc = ::RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

// Takes the Command key with everything below it but leaves its parents. A key that is already
// missing is fine, as the result is not looked at; the test reads the key back to be sure.
void RemoveEditCommand() { ::RegDeleteTreeW(HKEY_CLASSES_ROOT, kEditCommandKey); }

// The path of the test's own executable, since a null module handle stands for the running
// process. The dialog runs inside this process, so its ProgramPath is expected to be the same
// text.
std::string RunningProgram()
{
    wchar_t name[MAX_PATH * 4];
    const DWORD n = ::GetModuleFileNameW(nullptr, name, MAX_PATH * 4);
    return wxString(name, n).utf8_string();
}

// Keeps the edit command as it was: on leaving, the first key of its path
// that was missing is deleted again, or the value is put back.
class TKeptEditCommand {
public:
    // Walks down the path and stops at the first part that does not open. If htmlfile and Shell
    // exist but Edit does not, missing_ becomes htmlfile\Shell\Edit, so deleting that tree later
    // removes all that a test created and leaves Shell alone. It must be constructed before the
    // first change to the registry.
    TKeptEditCommand()
    {
        std::wstring path;
        for (const wchar_t* part : {L"htmlfile", L"\\Shell", L"\\Edit", L"\\Command"}) {
            path += part;
            HKEY key = nullptr;
            if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
                missing_ = path;
                break;
            }
            ::RegCloseKey(key);
        }
        // With a part missing there is no value to read, and value_ stays empty.
        if (missing_.empty()) value_ = EditCommandInRegistry();
        // A value that is not a plain string could not be written back by SetEditCommand. saved_
        // then stays false, the destructor does nothing, and the test has to stop before it
        // changes anything.
        saved_ = value_ != "<not a string>";
    }
    // Undoes the changes in one of three ways: delete the tree that was not there, delete the
    // value that was not there, or write the old value back. Being a destructor, it also runs when
    // an ASSERT leaves the test early.
    ~TKeptEditCommand()
    {
        if (!saved_) return;
        if (!missing_.empty()) {
            ::RegDeleteTreeW(HKEY_CLASSES_ROOT, missing_.c_str());
        } else if (value_ == "<no value>") {
            // The key existed without an unnamed value, so just the value is deleted. Removing the
            // key would leave less than there was before.
            HKEY key = nullptr;
            if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, kEditCommandKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
                ::RegDeleteValueW(key, nullptr);
                ::RegCloseKey(key);
            }
        } else {
            // EXPECT reports a failed restore without returning, which is why it can stand in a
            // destructor where ASSERT cannot.
            EXPECT_TRUE(SetEditCommand(value_));
        }
    }
    // To be asserted before the first write; without a saved state there is no way back.
    bool Saved() const { return saved_; }

private:
    // Empty when the whole path existed. If it is set, it decides the restore and value_ is not
    // used.
    std::wstring missing_;
    std::string value_;
    bool saved_ = false;
};

#endif

} // namespace

// Gives each test data folders of its own by way of the environment, so that desktop entries
// written by the dialog never reach the user's real ones. SetUp changes the variables before a
// test calls StartMain, and TearDown puts them back for whatever runs next in the same process.
class TOptionsWindow : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        // The desktop entry goes to a data folder of this test's own.
        const char* data = std::getenv("XDG_DATA_HOME");
        // Whether the variable was set is kept apart from its text, because set but empty and not
        // set must be restored differently. The text is copied at once: the pointer from getenv
        // may not survive the wxSetEnv that follows.
        savedData_ = {data != nullptr, data ? data : ""};
        xdgData_ = InRoot("xdg-data");
        wxSetEnv("XDG_DATA_HOME", wxString::FromUTF8(xdgData_));
        // A system data folder of the test's own in front of the system's
        // (GTK finds its icons and file types there), where a test may put
        // the package's entry.
        const char* dirs = std::getenv("XDG_DATA_DIRS");
        savedDirs_ = {dirs != nullptr, dirs ? dirs : ""};
        // Unset and empty both mean the standard folders. They are spelled out here because the
        // variable is about to be set, and a set variable replaces the defaults instead of adding
        // to them.
        const std::string system = dirs && *dirs ? dirs : "/usr/local/share/:/usr/share/";
        wxSetEnv("XDG_DATA_DIRS", wxString::FromUTF8(InRoot("xdg-system") + ":" + system));
    }
    // Each variable is either set to its old text or removed. Writing an empty text for one that
    // was not set would leave a trace in later tests.
    void TearDown() override
    {
        if (savedData_.first)
            wxSetEnv("XDG_DATA_HOME", wxString::FromUTF8(savedData_.second));
        else
            wxUnsetEnv("XDG_DATA_HOME");
        if (savedDirs_.first)
            wxSetEnv("XDG_DATA_DIRS", wxString::FromUTF8(savedDirs_.second));
        else
            wxUnsetEnv("XDG_DATA_DIRS");
        TWindowTest::TearDown();
    }
    // Scripts count from 1 while the memos and tabs of the dialog count from 0, so Script(4)
    // belongs to memoQuick[3].
    std::string Script(int n) const { return JoinPath(dataDir_, "qh" + std::to_string(n) + ".htx"); }
    // The list of file associations that the default-editor box edits on desktops other than
    // Windows.
    std::string MimeApps() const { return configDir_ + "/mimeapps.list"; }

    std::string xdgData_;
    // The bool tells whether the variable was set at all; the string is its text, or empty.
    std::pair<bool, std::string> savedDirs_;
    std::pair<bool, std::string> savedData_;
};

TEST_F(TOptionsWindow, ShowsTheDefaultsOfAFreshStart)
{
    TfrmMain* f = StartMain();
    // wxTEST_DIALOG runs the command and hands each modal dialog it opens to the next expectation
    // in the list. The lambda runs in place of the dialog's own modal loop, and the code it
    // returns becomes the result of ShowModal.
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([](TfrmOptions* d) {
                      EXPECT_EQ(d->GetTitle(), "Quillet Options");
                      EXPECT_EQ(d->pgPrefs->GetSelection(), kPageGeneral);
                      EXPECT_EQ(d->pgPrefs->GetPageCount(),
                                7u); // the fifth is Tools, the sixth Writing Help, the seventh Checking
                      EXPECT_EQ(Utf8(d->txtSideMask->GetValue()), kOptionsSideMask);
                      EXPECT_TRUE(d->chkCase->GetValue());
                      EXPECT_FALSE(d->chkFullCellTag->GetValue());
                      EXPECT_FALSE(d->chkUseEvents->GetValue());
                      EXPECT_TRUE(d->chkKeepSel->GetValue());
                      EXPECT_TRUE(d->chkUseNew->GetValue());
                      EXPECT_EQ(d->txtPreImage->GetValue(), "");
                      EXPECT_EQ(d->SyntaxClrBar->GetSelection(), 4);
                      EXPECT_EQ(d->SyntaxClrBar->Columns(), 8);
                      EXPECT_EQ(d->SyntaxClrBar->Rows(), 2);
                      // The sample takes its colour from the palette by the index selected in the
                      // grid, so both must agree on 4.
                      EXPECT_EQ(d->lblSyntax->GetForegroundColour(), ToWxColour(PaletteColor(4)));
                      EXPECT_EQ(d->lblSyntax->GetLabel(), "<Sample Text>");
                      EXPECT_EQ(Utf8(d->txtName->GetValue()), QuilletDefaults::kName);
                      EXPECT_EQ(Utf8(d->txtAddress->GetValue()), MemoLines(kOptionsAddress));
                      // There are two default addresses. The dialog must show its own, and this
                      // line would catch a mix-up that the line above misses if the two became
                      // equal.
                      EXPECT_NE(Utf8(d->txtAddress->GetValue()), MemoLines(QuilletDefaults::kAddress));
                      EXPECT_EQ(Utf8(d->txtPhone->GetValue()), "555-1212");
                      EXPECT_EQ(Utf8(d->txtFax->GetValue()), "555-1313");
                      // The box is the inverse of the stored value: false in the settings is a
                      // tick in the dialog.
                      EXPECT_TRUE(d->chkUpdate->GetValue()) << "showupdate false shows the box checked";
                      EXPECT_EQ(d->txtPreCustomStr->GetValue(), "This page was last updated on");
                      EXPECT_EQ(Utf8(d->txtCustomStr->GetValue()), QuilletDefaults::kCredit);
                      EXPECT_EQ(d->SelectedTimeFormat(), 5);
                      EXPECT_TRUE(d->optLocal->GetValue());
                      // The server field is usable just while the server option is chosen; here
                      // the local one is.
                      EXPECT_FALSE(d->txtServer->IsEnabled());
                      EXPECT_EQ(d->txtServer->GetValue(), "http://");
                      for (int i = 0; i < 5; ++i) {
                          EXPECT_EQ(d->memoQuick[i]->GetValue(), "") << "a missing script opens empty";
                          // Without a script there is no title, so the tab falls back to its
                          // number, counted from 1.
                          EXPECT_EQ(d->pgScripts->GetPageText(i), wxString::Format("%d", i + 1));
                          // Scripts are markup: shown in a fixed-pitch face, even
                          // where the system has no Courier New.
                          wxClientDC dc(d->memoQuick[i]);
                          // The drawing context is given the memo's font explicitly, so the widths
                          // measured are those of the memo's text. Ten narrow and ten wide letters
                          // are equally long just in a fixed-pitch face.
                          dc.SetFont(d->memoQuick[i]->GetFont());
                          EXPECT_EQ(dc.GetTextExtent("iiiiiiiiii").x, dc.GetTextExtent("WWWWWWWWWW").x);
                      }
                      EXPECT_FALSE(d->chkDefaultEditor->GetValue());
                      EXPECT_TRUE(d->TimerRunning());
                      // Hints.
                      EXPECT_EQ(d->chkCase->GetToolTipText(), "Toggle between using upper or lower case tags");
                      EXPECT_EQ(d->txtURL->GetToolTipText(), "Address (URL) for Web Site");
                      EXPECT_EQ(d->optTime[0]->GetToolTipText(),
                                "Format to use when inserting the time into update stamp");
                      EXPECT_EQ(d->chkDefaultEditor->GetToolTipText(),
                                "Check this box to associate Quillet with editing HTML documents (not opening)");
                      EXPECT_EQ(d->BrowseUser[2]->GetToolTipText(), "Browse for program");
                      // Nothing is clipped: the dialog is at least its sizers' size.
                      EXPECT_GE(d->GetClientSize().x, d->GetSizer()->GetMinSize().x);
                      EXPECT_GE(d->GetClientSize().y, d->GetSizer()->GetMinSize().y);
                      EXPECT_TRUE(d->HasFlag(wxRESIZE_BORDER));
                      return wxID_CANCEL;
                  }));
}

TEST_F(TOptionsWindow, OkWithoutChangesKeepsShowUpdateBothWays)
{
    // The box inverts the setting on the way in and again on the way out. With one inversion
    // missing, each OK would flip the value, which a test of a single value could miss: "0" shows
    // a tick and must come back as "0", "1" shows none and must come back as "1".
    for (const char* stored : {"0", "1"}) {
        SCOPED_TRACE(stored);
        Store("showupdate", stored);
        TfrmMain* f = StartMain();
        wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                          EXPECT_EQ(d->chkUpdate->GetValue(), std::string(stored) == "0");
                          return PressOk(d);
                      }));
        EXPECT_EQ(Stored("showupdate"), stored);
        EXPECT_EQ(f->Prefs().stampAsPageText, std::string(stored) == "1");
        // The loop starts the program again for the next value, so this window has to be gone
        // first.
        CloseMain();
    }
}

TEST_F(TOptionsWindow, TimeFormatOutsideTheSixSelectsNoneAndOkLeavesIt)
{
    // The expected button is counted from 1, and 0 means that none is pressed. A number outside 1
    // to 6 is kept as it is, since there is no button whose number could replace it. Text that is
    // no number is read as the default 5, and OK then stores that 5.
    struct TCase {
        const char* stored;
        int selected;
        const char* after;
    } cases[] = {{"7", 0, "7"},
                 {"0", 0, "0"},
                 {"3", 3, "3"},
                 // Not a number: the default format.
                 {"abc", 5, "5"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.stored);
        Store("timeformat", c.stored);
        TfrmMain* f = StartMain();
        wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                          EXPECT_EQ(d->SelectedTimeFormat(), c.selected);
                          // Looks at all six buttons and not just the reported one, so a second
                          // pressed button or a stray one for 7 would show. Button 2 stands for
                          // format 3.
                          for (int i = 0; i < 6; ++i) EXPECT_EQ(d->optTime[i]->GetValue(), i + 1 == c.selected);
                          return PressOk(d);
                      }));
        EXPECT_EQ(Stored("timeformat"), c.after);
        CloseMain();
    }
}

TEST_F(TOptionsWindow, ShowTabChoosesThePageAndEveryCloseSetsItBackToOne)
{
    // The rows mix OK and Cancel, because the reset of the tab must not depend on how the dialog
    // closes. They also cover a number with no page of its own and a text that is no number; both
    // open the General page.
    struct TCase {
        const char* stored;
        int page;
        bool ok;
    } cases[] = {
        {"3", kPageGeneral, false}, {"2", kPageUserInfo, true}, {"4", kPageScripts, false}, {"x", kPageGeneral, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.stored);
        Store("showtab", c.stored);
        TfrmMain* f = StartMain();
        wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                          EXPECT_EQ(d->pgPrefs->GetSelection(), c.page);
                          return c.ok ? PressOk(d) : wxID_CANCEL;
                      }));
        // The stored tab holds for one opening. Without the reset, a start with "4" would lead to
        // the scripts page each time from then on.
        EXPECT_EQ(Stored("showtab"), "1");
        CloseMain();
    }
}

TEST_F(TOptionsWindow, CancelStoresNothingButShowTabAndStillAppliesThePreferences)
{
    TfrmMain* f = StartMain();
    // The later check that the value turned false means something just if it is true now.
    ASSERT_TRUE(f->Prefs().lowerCaseTags);
    // Changed behind the running program: only ApplyPreferences brings it in.
    Store("case", "0");
    const std::string before = SettingsFileText();
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([](TfrmOptions* d) {
                      // One change for each kind of field: text, box, radio button and script. If
                      // Cancel stored any kind, its key or file would exist afterwards.
                      d->txtName->SetValue("Changed Name");
                      d->chkKeepSel->SetValue(false);
                      d->optTime[0]->SetValue(true);
                      d->memoQuick[0]->SetValue("<!-x\n");
                      return wxID_CANCEL;
                  }));
    // The keys must be absent and not merely unchanged, since nothing wrote them before. The
    // showtab key is the exception, because closing writes it in either case.
    EXPECT_EQ(Stored("name"), "<none>");
    EXPECT_EQ(Stored("keepselected"), "<none>");
    EXPECT_EQ(Stored("timeformat"), "<none>");
    EXPECT_EQ(Stored("showtab"), "1");
    EXPECT_FALSE(std::filesystem::exists(Script(1)));
    EXPECT_FALSE(f->Prefs().lowerCaseTags) << "ApplyPreferences ran after Cancel";
}

TEST_F(TOptionsWindow, OkStoresEveryField)
{
    TfrmMain* f = StartMain();
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([](TfrmOptions* d) {
                      d->txtSideMask->SetValue("*.php");
                      d->chkCase->SetValue(false);
                      d->chkFullCellTag->SetValue(true);
                      d->chkUseEvents->SetValue(true);
                      d->chkKeepSel->SetValue(false);
                      d->chkUseNew->SetValue(false);
                      d->txtPreImage->SetValue("img/");
                      d->SyntaxClrBar->SetSelection(9);
                      // The handler is called directly in place of a mouse click. The sample has
                      // to change at once, before OK, while the setting is stored just when OK is
                      // pressed.
                      d->SyntaxClrBarClick(9);
                      EXPECT_EQ(d->lblSyntax->GetForegroundColour(), ToWxColour(PaletteColor(9)));
                      d->txtName->SetValue("Ann");
                      // The memo holds a bare line feed, and the setting is expected with CR LF.
                      d->txtAddress->SetValue("12 High St\nSpringfield");
                      d->txtPhone->SetValue("1");
                      d->txtFax->SetValue("2");
                      d->txtMailAddr->SetValue("ann@example.net");
                      d->txtURL->SetValue("http://ann.example.net/");
                      // Clearing the box has to store "1", as the box is the inverse of
                      // showupdate.
                      d->chkUpdate->SetValue(false);
                      d->txtPreCustomStr->SetValue("Updated");
                      d->txtCustomStr->SetValue("by me");
                      d->SelectTimeFormat(2);
                      d->optServer->SetValue(true);
                      // Setting a radio button from code sends no event, so the handler that
                      // enables the server field is called by hand.
                      d->optServerClick();
                      EXPECT_TRUE(d->txtServer->IsEnabled());
                      d->txtServer->SetValue("http://localhost/");
                      // Rows 0 and 2 are filled and row 1 is left alone, so that a shift between
                      // rows would be seen.
                      d->txtUserTool[0]->SetValue("/usr/bin/gimp");
                      d->txtUserName[0]->SetValue("Gimp");
                      d->txtUserTool[2]->SetValue("/usr/bin/xterm");
                      d->txtUserName[2]->SetValue("Term");
                      return PressOk(d);
                  }));
    // The first tool row has key names of its own, mapedit and mapname; the others are numbered
    // from 1 by their index, so row 2 ends up in deftool2 and defname2. The untouched row 1 is
    // stored as empty text and not skipped.
    const std::pair<const char*, const char*> expected[] = {{"sidemask", "*.php"},
                                                            {"case", "0"},
                                                            {"fullcelltag", "1"},
                                                            {"events", "1"},
                                                            {"keepselected", "0"},
                                                            {"usenewdialog", "0"},
                                                            {"preimage", "img/"},
                                                            {"syntaxclr", "9"},
                                                            {"name", "Ann"},
                                                            {"address", "12 High St\r\nSpringfield"},
                                                            {"phone", "1"},
                                                            {"fax", "2"},
                                                            {"mail", "ann@example.net"},
                                                            {"url", "http://ann.example.net/"},
                                                            {"showupdate", "1"},
                                                            {"precustom", "Updated"},
                                                            {"custom", "by me"},
                                                            {"timeformat", "2"},
                                                            {"localupdate", "0"},
                                                            {"httproot", "http://localhost/"},
                                                            {"mapedit", "/usr/bin/gimp"},
                                                            {"mapname", "Gimp"},
                                                            {"deftool1", ""},
                                                            {"defname1", ""},
                                                            {"deftool2", "/usr/bin/xterm"},
                                                            {"defname2", "Term"},
                                                            {"showtab", "1"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Stored(key), value) << key;
    // ApplyPreferences took them in.
    EXPECT_FALSE(f->Prefs().lowerCaseTags);
    // The same values are checked in the running program, as a stored setting that is not reloaded
    // would take effect at the next start alone.
    EXPECT_EQ(f->Prefs().userName, "Ann");
    EXPECT_EQ(f->Prefs().address, "12 High St\r\nSpringfield");
    EXPECT_EQ(f->Prefs().stampSuffix, "by me");
    EXPECT_TRUE(f->Prefs().stampAsPageText);
}

TEST_F(TOptionsWindow, EveryControlARowNamesIsThereAndOfTheRowsKind)
{
    TfrmMain* f = StartMain();
    // Built directly and never shown: finding controls by name needs no modal loop and no answer.
    TfrmOptions dlg(f, f->Body()->StyleGetFont(wxSTC_STYLE_DEFAULT));
    int shown = 0;
    for (const TSettingKey* key : SettingsTable()) {
        // A row may have no control name; such a setting has no field in the dialog and is not
        // counted.
        if (!key->control) continue;
        ++shown;
        // The search goes by window name, so the name in the table must match the one the control
        // was created with. A new row whose control is missing or misspelled fails here.
        wxWindow* control = dlg.FindWindow(key->control);
        ASSERT_NE(control, nullptr) << key->control;
        // Bool rows need a check box and rows of every other type a text field. A control of the
        // wrong kind would be found by name and still be of no use for its row.
        if (key->type == TSettingType::Bool)
            EXPECT_NE(dynamic_cast<wxCheckBox*>(control), nullptr) << key->control;
        else
            EXPECT_NE(dynamic_cast<wxTextCtrl*>(control), nullptr) << key->control;
    }
    // Guards the loop itself: with an empty table, or one that lost its control names, it would
    // pass without checking anything.
    EXPECT_GE(shown, 23); // the fields of today, at the least
}

TEST_F(TOptionsWindow, ScriptTabCaptionChangesOnlyAfterOk)
{
    WriteFile(Script(1), "<!-Old title\r\n<p>one</p>\r\n");
    TfrmMain* f = StartMain();
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                      // The caption is the first line without its first three characters. Tab 0
                      // shows script 1.
                      EXPECT_EQ(d->pgScripts->GetPageText(0), "Old title");
                      EXPECT_EQ(d->memoQuick[0]->GetValue(), "<!-Old title\n<p>one</p>\n");
                      d->memoQuick[0]->SetValue("<!-New title\n<p>one</p>\n");
                      // The tick is called directly, so the test need not wait. The memo already
                      // differs, yet the caption must stay, since it follows the saved script and
                      // not the typing.
                      d->UpdateScriptCaptions(); // the timer's tick
                      EXPECT_EQ(d->pgScripts->GetPageText(0), "Old title");
                      const int rc = PressOk(d);
                      // The dialog object still exists after OK has closed it, so its tabs can be
                      // read. The new caption comes with the save, and the timer has stopped by
                      // then.
                      EXPECT_EQ(d->pgScripts->GetPageText(0), "New title");
                      EXPECT_FALSE(d->TimerRunning());
                      return rc;
                  }));
    // The file was read with CR LF and shown with bare line feeds; saving turns the breaks back.
    EXPECT_EQ(ReadFile(Script(1)), "<!-New title\r\n<p>one</p>\r\n");
    // OK creates the scripts that were missing.
    for (int n = 2; n <= 5; ++n) {
        EXPECT_TRUE(std::filesystem::exists(Script(n))) << n;
        // An empty memo for a missing script is written as an empty file, with no mark and no line
        // break added.
        EXPECT_EQ(ReadFile(Script(n)), "") << n;
    }
}

TEST_F(TOptionsWindow, ScriptsKeepTheirEncodingAndLineBreaks)
{
    // Two files that differ in both encoding and line break are edited in one dialog, so what is
    // remembered must be kept per script. A single shared setting would spoil one of them.
    WriteFile(Script(1), "<!-Caf\xE9\r\nx\r\n");       // Windows-1252 with CR LF
    WriteFile(Script(2), "<!-\xC3\xA9t\xC3\xA9\ny\n"); // UTF-8 with LF
    TfrmMain* f = StartMain();
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                      EXPECT_EQ(Utf8(d->memoQuick[0]->GetValue()), "<!-Caf\xC3\xA9\nx\n");
                      EXPECT_EQ(Utf8(d->memoQuick[1]->GetValue()), "<!-\xC3\xA9t\xC3\xA9\ny\n");
                      EXPECT_EQ(Utf8(d->pgScripts->GetPageText(0)), "Caf\xC3\xA9");
                      d->memoQuick[0]->SetValue(Wx("<!-Caf\xC3\xA9s\nx\n"));
                      d->memoQuick[1]->SetValue(Wx("<!-\xC3\xA9t\xC3\xA9\ny\nz"));
                      return PressOk(d);
                  }));
    // The accented letter is one byte again and the breaks are CR LF. The second file keeps two
    // bytes for each such letter and bare line feeds, and its new last line gets no break at its
    // end.
    EXPECT_EQ(ReadFile(Script(1)), "<!-Caf\xE9s\r\nx\r\n");
    EXPECT_EQ(ReadFile(Script(2)), "<!-\xC3\xA9t\xC3\xA9\ny\nz");
}

TEST_F(TOptionsWindow, UnreadableScriptIsReportedAndLeftAlone)
{
    // A folder where the script should be cannot be read as a file.
    std::filesystem::create_directory(Script(3));
    TfrmMain* f = StartMain();
    TSeenBox box;
    // The answers are used in the order in which the dialogs appear. A read failure is reported
    // before the options dialog comes up for its answer, so the box stands first here; for a write
    // failure it stands last.
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Box(wxID_OK, box), Options([](TfrmOptions* d) {
                      // The memo is locked because its emptiness is not the script's content; text
                      // typed there could not be kept. OK still closes the dialog and saves the
                      // rest.
                      EXPECT_FALSE(d->memoQuick[2]->IsEditable());
                      d->txtName->SetValue("Ann");
                      return PressOk(d);
                  }));
    EXPECT_EQ(box.caption, "Error");
    EXPECT_NE(box.text.find(Script(3)), std::string::npos) << box.text;
    // Neither replaced by a file nor removed, although OK writes the scripts that are merely
    // missing.
    EXPECT_TRUE(std::filesystem::is_directory(Script(3)));
    EXPECT_EQ(Stored("name"), "Ann");
}

TEST_F(TOptionsWindow, ScriptThatCannotBeWrittenKeepsTheDialogOpenAndTheOtherSettingsAreSaved)
{
#ifdef _WIN32
    // A read-only file: it reads, and a save is refused.
    WriteFile(Script(4), "<!-Old four\r\n");
    std::filesystem::permissions(Script(4), std::filesystem::perms::all & ~std::filesystem::perms::owner_write);
#else
    // A link to a folder that does not exist: the script reads as missing,
    // and writing it fails whoever runs the test.
    std::filesystem::create_symlink(root_ + "/no/such/folder/qh4.htx", Script(4));
#endif
    TfrmMain* f = StartMain();
    TSeenBox box;
    // The message box is listed second because it opens from inside this answer, while PressOk is
    // running.
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                      d->txtName->SetValue("Ann");
                      d->memoQuick[3]->SetValue("<!-Four\n");
                      // The text that could not be saved is still in the memo, so closing would
                      // lose it. The answer has to return Cancel itself to end the dialog.
                      EXPECT_EQ(PressOk(d), wxID_NONE) << "the dialog stays open";
                      // Read while the dialog is still open, so it was OK and not the later Cancel
                      // that stored the name. Script 1 exists for the same reason: one failed
                      // script does not hold back the others.
                      EXPECT_EQ(Stored("name"), "Ann");
                      EXPECT_TRUE(std::filesystem::exists(Script(1)));
                      return wxID_CANCEL;
                  }),
                  Box(wxID_OK, box));
    EXPECT_EQ(box.caption, "Error");
    EXPECT_NE(box.text.find(Script(4)), std::string::npos) << box.text;
    // The tab is reset on this way out too, after an OK that failed and a Cancel that closed.
    EXPECT_EQ(Stored("showtab"), "1");
#ifdef _WIN32
    EXPECT_EQ(ReadFile(Script(4)), "<!-Old four\r\n");
    // Windows does not delete a read-only file, so write access is given back before the test
    // ends. The option "add" leaves the other permissions alone.
    std::filesystem::permissions(Script(4), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
#endif
}

TEST_F(TOptionsWindow, DefaultEditorBoxBothWays)
{
#ifdef _WIN32
    // The shell's edit command for HTML files in the (test prefix's) registry;
    // what it was comes back after the test.
    TKeptEditCommand kept;
    // Must come before the first change: with a value that cannot be restored, the test stops
    // while the registry is still untouched.
    ASSERT_TRUE(kept.Saved());
    const std::string other = "\"C:\\Program Files\\Other Editor\\other.exe\" \"%1\"";
    // Without a command the box is unchecked, and OK writes none.
    RemoveEditCommand();
    // Fixes the starting point, so that "no key" after OK means that nothing was written.
    ASSERT_EQ(EditCommandInRegistry(), "<no key>");
    TfrmMain* f = StartMain();
    // The program is started once and the dialog opened again and again. Each opening has to look
    // up the current command afresh, as the test changes it in between.
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                      EXPECT_FALSE(d->chkDefaultEditor->GetValue());
                      return PressOk(d);
                  }));
    EXPECT_EQ(EditCommandInRegistry(), "<no key>");
    // Another editor's command: unchecked, and OK leaves it alone.
    ASSERT_TRUE(SetEditCommand(other));
    // An unticked box that was unticked from the start is no wish to give the role up, so OK must
    // not touch a command that belongs to another program.
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                      EXPECT_FALSE(d->chkDefaultEditor->GetValue());
                      return PressOk(d);
                  }));
    EXPECT_EQ(EditCommandInRegistry(), other);
#else
    // With an installed entry the box would write none of its own, as the next test shows, and the
    // checks on the written entry below would fail for a reason outside the code.
    ASSERT_EQ(SystemDesktopEntryPath(), "") << "the package's desktop entry is installed on this machine";
    // Another program is both the default and an added association. The box may add to the second
    // group but must leave the default alone, as it is about editing and not opening.
    WriteFile(MimeApps(), "[Default Applications]\ntext/html=firefox.desktop\n\n"
                          "[Added Associations]\ntext/html=firefox.desktop;\n");
    TfrmMain* f = StartMain();
#endif
    std::string program;
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                      // Taken from the dialog, so the expectations below compare with the path it
                      // really uses.
                      program = d->ProgramPath();
                      EXPECT_FALSE(d->chkDefaultEditor->GetValue());
                      d->chkDefaultEditor->SetValue(true);
                      return PressOk(d);
                  }));
    // The running program stands in while "program/path" is empty.
    EXPECT_FALSE(program.empty());
#ifdef _WIN32
    EXPECT_EQ(program, RunningProgram());
    // Both the path and the file argument are quoted, so that blanks in either do not split the
    // command.
    EXPECT_EQ(EditCommandInRegistry(), "\"" + program + "\" \"%1\"");
#else
    // The new name goes to the end of the existing list, behind the program that was there, and
    // the default line is unchanged.
    EXPECT_EQ(ReadFile(MimeApps()), "[Default Applications]\ntext/html=firefox.desktop\n\n"
                                    "[Added Associations]\ntext/html=firefox.desktop;quillet.desktop;\n");
    const std::string entry = ReadFile(xdgData_ + "/applications/quillet.desktop");
    // The line feeds on both sides pin a whole line, so a longer list or a key that merely ends in
    // the same word would not match.
    EXPECT_NE(entry.find("\nMimeType=text/html;application/xhtml+xml;text/plain;\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=quillet\n"), std::string::npos);
    EXPECT_NE(entry.find("\nExec=\"" + program + "\" %f\n"), std::string::npos) << entry;
#endif

    // Opened again to see whether the dialog recognises what its own OK wrote. Unticking a box
    // that was ticked on opening is what gives the role up.
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                      EXPECT_TRUE(d->chkDefaultEditor->GetValue());
                      d->chkDefaultEditor->SetValue(false);
                      return PressOk(d);
                  }));
#ifdef _WIN32
    // Giving up the role puts a standard command in place; neither an earlier command nor an
    // absent key is brought back.
    EXPECT_EQ(EditCommandInRegistry(), "notepad.exe %1");
#else
    // The list is byte for byte what it was before the box was ticked.
    EXPECT_EQ(ReadFile(MimeApps()), "[Default Applications]\ntext/html=firefox.desktop\n\n"
                                    "[Added Associations]\ntext/html=firefox.desktop;\n");
    EXPECT_FALSE(wxFileExists(Wx(xdgData_ + "/applications/quillet.desktop"))) << "the entry it wrote goes";
#endif
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([](TfrmOptions* d) {
                      EXPECT_FALSE(d->chkDefaultEditor->GetValue());
                      return wxID_CANCEL;
                  }));
#ifdef _WIN32
    // The unquoted "path %1" counts as the program's own too.
    ASSERT_TRUE(SetEditCommand(program + " %1"));
    // A command need not have been written by this dialog to be recognised, so unticking works on
    // the unquoted form as well.
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                      EXPECT_TRUE(d->chkDefaultEditor->GetValue());
                      d->chkDefaultEditor->SetValue(false);
                      return PressOk(d);
                  }));
    EXPECT_EQ(EditCommandInRegistry(), "notepad.exe %1");
    // Another editor that took over while the dialog was open is left alone.
    ASSERT_TRUE(SetEditCommand("\"" + program + "\" \"%1\""));
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                      EXPECT_TRUE(d->chkDefaultEditor->GetValue());
                      // Changed between the opening of the dialog and OK. The box was ticked when
                      // it opened, so OK has to look at the command again before it replaces it;
                      // going by the opening state alone would overwrite the other editor.
                      EXPECT_TRUE(SetEditCommand(other));
                      d->chkDefaultEditor->SetValue(false);
                      return PressOk(d);
                  }));
    EXPECT_EQ(EditCommandInRegistry(), other);
#endif
}

#ifndef _WIN32
// With the package's desktop entry installed the box writes only the
// association, and unticking leaves no trace: no entry, no empty group.
TEST_F(TOptionsWindow, DefaultEditorBoxWithThePackagesEntry)
{
    // The full flag also creates the missing xdg-system folder above. The fixture has already put
    // that folder in front of the system's data folders.
    ASSERT_TRUE(wxFileName::Mkdir(Wx(InRoot("xdg-system/applications")), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    WriteFile(InRoot("xdg-system/applications/quillet.desktop"), "[Desktop Entry]\nName=Quillet\nExec=quillet %f\n");
    TfrmMain* f = StartMain();
    // The first round ticks the box and the second unticks it, so each one must open in the
    // opposite state. The second opening also proves that the association alone, without an own
    // entry, counts as being registered.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                          EXPECT_EQ(d->chkDefaultEditor->GetValue(), !on);
                          d->chkDefaultEditor->SetValue(on);
                          return PressOk(d);
                      }));
        EXPECT_FALSE(wxFileExists(Wx(xdgData_ + "/applications/quillet.desktop")));
        // There was no list before, so ticking creates one with a single group and names no
        // default program. Unticking empties that group, and since nothing else is left the file
        // itself goes.
        if (on)
            EXPECT_EQ(ReadFile(MimeApps()), "[Added Associations]\ntext/html=quillet.desktop;\n");
        else
            EXPECT_FALSE(wxFileExists(Wx(MimeApps())));
    }
}
#endif

TEST_F(TOptionsWindow, SyntaxSampleUsesTheEditorsFaceAndSize)
{
    {
        // The store has a block of its own, so it is gone before the program starts and reads the
        // font.
        TSettingsStore s;
        s.WriteString("Fonts", "name", "DejaVu Sans Mono");
        s.WriteInteger("Fonts", "size", 14);
    }
    TfrmMain* f = StartMain();
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([](TfrmOptions* d) {
                      // The sample must follow the editor's font and not the dialog's, so the size
                      // is one set by the test.
                      EXPECT_EQ(d->lblSyntax->GetFont().GetPointSize(), 14);
                      EXPECT_EQ(d->lblSyntax->GetFont().GetFaceName(), "DejaVu Sans Mono");
                      return wxID_CANCEL;
                  }));
}

TEST_F(TOptionsWindow, EscapeClosesLikeCancel)
{
    TfrmMain* f = StartMain();
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([](TfrmOptions* d) {
                      // Shown first, because the check below tells a closed dialog by its no
                      // longer being visible.
                      d->Show();
                      d->txtName->SetValue("Typed");
                      // A char hook event goes to the focused control first and then up through
                      // its parents. Sent to a text field, it shows that the field does not
                      // swallow the key before the dialog sees it.
                      wxKeyEvent key(wxEVT_CHAR_HOOK);
                      key.m_keyCode = WXK_ESCAPE;
                      key.SetEventObject(d->txtName);
                      d->txtName->GetEventHandler()->ProcessEvent(key);
                      EXPECT_FALSE(d->IsShown()) << "Escape closed the dialog";
                      // The dialog has already closed by itself; this is just the code the test
                      // answer has to hand back.
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(Stored("name"), "<none>");
    EXPECT_EQ(Stored("showtab"), "1");
}

TEST_F(TOptionsWindow, BrowseForAToolAndTheTabOrder)
{
    WriteFile(InRoot("tool"), "#!/bin/sh\n");
    WriteFile(InRoot("old"), "#!/bin/sh\n");
    TfrmMain* f = StartMain();
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                      // The field is filled before the click, so that the chooser has a path to
                      // start from.
                      d->txtUserTool[1]->SetValue(Wx(InRoot("old")));
                      wxCommandEvent click(wxEVT_BUTTON, d->BrowseUser[1]->GetId());
                      click.SetEventObject(d->BrowseUser[1]);
                      // Returns after the file chooser has been answered by the second
                      // expectation, so the field can be checked right away.
                      d->BrowseUser[1]->GetEventHandler()->ProcessEvent(click);
                      EXPECT_EQ(Utf8(d->txtUserTool[1]->GetValue()), InRoot("tool"));
                      // The General page's fields in the order the Tab key visits them.
                      std::vector<std::string> order;
                      // Keyboard focus follows the order of the child windows, which is the order
                      // in which they were created. Labels take no focus and are left out, so
                      // adding one does not disturb the list, while a field created in another
                      // place does.
                      for (wxWindow* w : d->TabSheet1->GetChildren())
                          if (w->AcceptsFocusFromKeyboard()) order.push_back(Utf8(w->GetName()));
                      EXPECT_EQ(order,
                                (std::vector<std::string>{"txtSideMask", "chkCase", "chkFullCellTag", "chkUseEvents",
                                                          "chkKeepSel", "chkUseNew", "txtPreImage", "SyntaxClrBar"}));
                      return PressOk(d);
                  }),
                  TAnswer<wxFileDialog>([&](wxFileDialog* d) {
                      EXPECT_EQ(d->GetMessage(), "Browse");
#ifdef __WXMSW__
                      EXPECT_EQ(d->GetWildcard(), "Program Files|*.exe");
#else
                      EXPECT_EQ(d->GetWildcard(), "Program Files|*");
#endif
                      // The chooser takes the preset name over once its events ran.
                      for (int i = 0; i < 400 && Utf8(d->GetPath()) != InRoot("old"); ++i) {
                          // Some choosers take over a path through events. Up to 400 rounds of 5
                          // ms give it about two seconds; if that is not enough the loop just
                          // ends, and the check after it reports the path found.
                          wxTheApp->Yield(true);
                          wxMilliSleep(5);
                      }
                      EXPECT_EQ(Utf8(d->GetPath()), InRoot("old")) << "the path edit presets the name";
                      // Picks another file than the preset one, so the text in the field can come
                      // from the chooser alone.
                      SetPathNow(d, InRoot("tool"));
                      return wxID_OK;
                  }));
    // Row 1 of the tools is stored under deftool1, and the path without a blank gets no quotes.
    EXPECT_EQ(Stored("deftool1"), InRoot("tool"));
}

// A program chosen from a folder with a blank is stored quoted, so that it
// starts as one program; the dialog starts at the quoted path, unquoted.
TEST_F(TOptionsWindow, BrowsedProgramWithABlankIsQuoted)
{
    ASSERT_TRUE(wxFileName::Mkdir(Wx(InRoot("my tools"))));
    const std::string tool = InRoot("my tools/tool");
    WriteFile(tool, "#!/bin/sh\n");
    TfrmMain* f = StartMain();
    // The first round starts with an empty field, the second with the quoted path that the first
    // one stored. The second shows that the quotes are taken off for the chooser and put on once:
    // a path quoted twice would fail the check on the field.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), Options([&](TfrmOptions* d) {
                          wxCommandEvent click(wxEVT_BUTTON, d->BrowseUser[0]->GetId());
                          click.SetEventObject(d->BrowseUser[0]);
                          d->BrowseUser[0]->GetEventHandler()->ProcessEvent(click);
                          EXPECT_EQ(Utf8(d->txtUserTool[0]->GetValue()), "\"" + tool + "\"");
                          return PressOk(d);
                      }),
                      TAnswer<wxFileDialog>([&](wxFileDialog* d) {
                          // Just the second round has a path to start from, so waiting for one in
                          // the first would use up the whole time.
                          if (round == 1) {
                              for (int i = 0; i < 400 && Utf8(d->GetPath()) != tool; ++i) {
                                  wxTheApp->Yield(true);
                                  wxMilliSleep(5);
                              }
                              EXPECT_EQ(Utf8(d->GetPath()), tool);
                          }
                          SetPathNow(d, tool);
                          return wxID_OK;
                      }));
    }
    EXPECT_EQ(Stored("mapedit"), "\"" + tool + "\"");
    // Split as a command line the value gives one part, the program. Without the quotes the blank
    // in "my tools" would end the program's name too early.
    EXPECT_EQ(SplitCommandLine(Stored("mapedit")), std::vector<std::string>{tool});
}

TEST_F(TOptionsWindow, EditScriptsOpensOnTheScriptsPage)
{
    TfrmMain* f = StartMain();
    // Here the page is given by the caller and not read from the settings, so nothing is stored
    // beforehand.
    wxTEST_DIALOG(ShowOptionsDialog(*f, kShowTabScripts), Options([](TfrmOptions* d) {
                      EXPECT_EQ(d->pgPrefs->GetSelection(), kPageScripts);
                      return wxID_CANCEL;
                  }));
    // The page asked for applies to this opening; the next one through the menu starts on the
    // General page again.
    EXPECT_EQ(Stored("showtab"), "1");
}
