// Search and basic editing through the real main window: the find and
// replace dialogs, Go to line, Undo, the clipboard keys, word wrap, the
// editor font and Refresh.
#include "WindowFixture.h"
#include "StrictDialogs.h"

#include <wx/stattext.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/fdrepdlg.h>
#include <wx/fontenum.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#include <dlgs.h>
#endif

#include "app/SettingsStore.h"
#include "app/TDialogBase.h"
#include "app/TBody.h"
#include "platform/WindowSystem.h"
#include "app/TFindReplaceDlg.h"
#include "app/TfrmEditorFont.h"
#include "app/TfrmGoLine.h"
#include "app/WxText.h"

namespace {

using TEditingWindow = TWindowTest;

// Sends what the dialog itself sends when one of its buttons is pressed.
void Press(TFindReplaceDlg* dlg, wxEventType type, const std::string& what, const std::string& with = std::string())
{
    wxFindDialogEvent ev(type, dlg->GetId());
    ev.SetEventObject(dlg);
    ev.SetFlags(wxFR_DOWN);
    ev.SetFindString(Wx(what));
    ev.SetReplaceString(Wx(with));
    dlg->GetEventHandler()->ProcessEvent(ev);
}

std::string Selected(TBody* body) { return body->SelTextUtf8(); }

// Controls of type T the window offers (shown ones).
template <class T>
int CountShown(wxWindow* w)
{
    int n = 0;
    for (wxWindow* c : w->GetChildren()) {
        if (dynamic_cast<T*>(c) && c->IsShown()) ++n;
        n += CountShown<T>(c);
    }
    return n;
}

} // namespace

#ifdef __WXMSW__
namespace {

// A control of the common dialog, as the dialog manager sees it.
struct TNativeItem {
    int id;
    std::wstring className;
    std::string text; // as shown, with the "&" before its letter
    bool visible;
};

std::string WindowText(HWND hwnd)
{
    int n = ::GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    ::GetWindowTextW(hwnd, &text[0], n + 1);
    text.resize(static_cast<std::size_t>(n));
    return Utf8(wxString(text));
}

BOOL CALLBACK AddNativeItem(HWND hwnd, LPARAM out)
{
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 63);
    reinterpret_cast<std::vector<TNativeItem>*>(out)->push_back(
        {::GetDlgCtrlID(hwnd), name, WindowText(hwnd), (::GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0});
    return TRUE;
}

// The dialog's controls in the order of its tab order, which is the order
// in which a label's letter finds its field.
std::vector<TNativeItem> NativeItems(HWND dialog)
{
    std::vector<TNativeItem> items;
    ::EnumChildWindows(dialog, AddNativeItem, reinterpret_cast<LPARAM>(&items));
    return items;
}

// The label of the field `id`: the last label before it in the tab order.
std::string LabelOf(const std::vector<TNativeItem>& items, int id)
{
    std::string label;
    for (const TNativeItem& item : items) {
        if (item.id == id) return label;
        if (_wcsicmp(item.className.c_str(), L"Static") == 0 && item.visible) label = item.text;
    }
    return "(no field " + std::to_string(id) + ")";
}

// A label as read, without the "&" of its letter, in small letters.
std::string Plain(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace
#endif

// The replace box's two labels say what goes in each field, and what is
// typed in them is what Replace All replaces.
TEST_F(TEditingWindow, ReplaceDialogLabelsItsFields)
{
    TfrmMain* f = StartMain();
#ifdef __WXMSW__
    // Here the box is the system's common dialog, with its own labels.
    TFindReplaceDlg* dlg = f->Editing().ReplaceDialog();
    f->Body()->LoadText("cat Cat cat");
    f->Body()->SetSelStart(0);
    f->RunCommand(cmdEditReplace);
    Pump(50);
    ASSERT_TRUE(dlg->GetHWND());
    HWND native = static_cast<HWND>(dlg->GetHWND());
    const std::vector<TNativeItem> items = NativeItems(native);
    const std::string findLabel = LabelOf(items, edt1);
    const std::string replaceLabel = LabelOf(items, edt2);
    EXPECT_NE(Plain(findLabel).find("find"), std::string::npos) << findLabel;
    EXPECT_EQ(Plain(findLabel).find("replace"), std::string::npos) << findLabel;
    EXPECT_NE(Plain(replaceLabel).find("replace"), std::string::npos) << replaceLabel;

    wxUIActionSimulator sim;
    auto focusOn = [&](int id) {
        HWND field = ::GetDlgItem(native, id);
        ::SetForegroundWindow(native);
        ::SetFocus(field);
        Pump(20);
        return ::GetFocus() == field;
    };
    // Each label's letter, pressed with Alt from the other field, goes to
    // its own field.
    for (const auto& [from, to, label] :
         {std::make_tuple(edt2, edt1, findLabel), std::make_tuple(edt1, edt2, replaceLabel)}) {
        const wxChar letter = MnemonicLetter(Wx(label));
        ASSERT_NE(letter, 0) << label;
        ASSERT_TRUE(focusOn(from));
        sim.Char(letter, wxMOD_ALT);
        Pump(50);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(native, to)) << label;
    }

    // What is typed with the keys into each field reaches Replace All.
    for (const auto& [id, text] : {std::make_pair(edt1, "cat"), std::make_pair(edt2, "dog")}) {
        ASSERT_TRUE(focusOn(id)) << id;
        sim.Text(text);
        Pump(50);
    }
    EXPECT_EQ(Utf8(dlg->FindWhat()), "cat");
    EXPECT_EQ(Utf8(dlg->ReplaceWith()), "dog");
    // The dialog's own Replace All button.
    TSeenBox msg;
    wxTEST_DIALOG(::SendMessageW(::GetDlgItem(native, psh2), BM_CLICK, 0, 0), Box(wxID_OK, msg));
    EXPECT_EQ(f->Body()->TextUtf8(), "dog dog dog");
    EXPECT_EQ(msg.text, "3 replacements made.");
#else
    std::vector<std::string> labels;
    for (wxWindow* w : f->Editing().ReplaceDialog()->GetChildren())
        if (auto* t = wxDynamicCast(w, wxStaticText)) labels.push_back(Utf8(t->GetLabel()));
    EXPECT_EQ(labels, (std::vector<std::string>{"Search for:", "Replace with:"}));

    // Typed with the keys, the texts enable the dialog's buttons (it does so
    // from its user-interface update events), and its Replace all replaces.
    TFindReplaceDlg* dlg = f->Editing().ReplaceDialog();
    f->Body()->LoadText("cat Cat cat");
    f->Body()->SetSelStart(0);
    f->RunCommand(cmdEditReplace);
    Pump(100);
    wxWindow* replaceAll = dlg->FindWindow(wxID_REPLACE_ALL);
    ASSERT_TRUE(replaceAll);
    wxUIActionSimulator sim;
    sim.Text("cat");
    sim.Char(WXK_TAB);
    sim.Text("dog");
    Pump(200);
    EXPECT_EQ(Utf8(dlg->FindWhat()), "cat");
    EXPECT_EQ(Utf8(dlg->ReplaceWith()), "dog");
    ASSERT_TRUE(replaceAll->IsEnabled()) << "Replace all stays greyed out after typing";
    TSeenBox msg;
    // Pressed as its own click sends it (a click through the X server could
    // land on another window while the machine is busy).
    wxCommandEvent press(wxEVT_BUTTON, wxID_REPLACE_ALL);
    press.SetEventObject(replaceAll);
    wxTEST_DIALOG(replaceAll->GetEventHandler()->ProcessEvent(press), Box(wxID_OK, msg));
    EXPECT_EQ(f->Body()->TextUtf8(), "dog dog dog");
    EXPECT_EQ(msg.text, "3 replacements made.");
#endif
}

TEST_F(TEditingWindow, FindDialogsLiveWithTheWindowAndOfferNoCaseWordOrDirection)
{
    TfrmMain* f = StartMain();
    // They are made when first needed, not at the start.
    for (const char* name : {"FindDlg", "ReplaceDlg"}) EXPECT_EQ(wxWindow::FindWindowByName(name, f), nullptr) << name;
    TFindReplaceDlg* find = f->Editing().FindDialog();
    TFindReplaceDlg* replace = f->Editing().ReplaceDialog();
    ASSERT_NE(find, nullptr);
    ASSERT_NE(replace, nullptr);
    EXPECT_FALSE(find->IsShown());
    for (wxWindow* d : {static_cast<wxWindow*>(find), static_cast<wxWindow*>(replace)}) {
        SCOPED_TRACE(Utf8(d->GetName()));
#ifdef __WXMSW__
        // The common dialog's own controls: the search text is offered,
        // whole word, match case and the direction are not.
        // The dialog is made when first shown.
        d->Show();
        Pump();
        HWND dlg = static_cast<HWND>(d->GetHWND());
        auto offered = [dlg](int id) {
            HWND item = ::GetDlgItem(dlg, id);
            return item && (::GetWindowLongW(item, GWL_STYLE) & WS_VISIBLE) != 0;
        };
        EXPECT_TRUE(offered(edt1));
        for (int id : {chx1, chx2, grp1, rad1, rad2}) EXPECT_FALSE(offered(id)) << id;
        d->Hide();
        Pump();
#else
        EXPECT_EQ(CountShown<wxCheckBox>(d), 0);
        EXPECT_EQ(CountShown<wxRadioBox>(d), 0);
        EXPECT_GE(CountShown<wxTextCtrl>(d), 1);
#endif
    }

    f->Body()->LoadText("one two");
    f->Body()->SelectRange(4, 3);
    f->RunCommand(cmdEditFind);
    EXPECT_TRUE(find->IsShown());
    EXPECT_EQ(Utf8(find->FindWhat()), "two");
    // Its Cancel hides it; the same dialog comes back with the next Find.
    Press(find, wxEVT_FIND_CLOSE, "two");
    EXPECT_FALSE(find->IsShown());
    f->Body()->SetSelStart(0);
    f->RunCommand(cmdEditFind);
    EXPECT_EQ(f->Editing().FindDialog(), find);
    EXPECT_EQ(Utf8(find->FindWhat()), "two") << "nothing selected keeps the text";

    // Replace takes the selection as its own search text.
    f->Body()->SelectRange(0, 3);
    f->RunCommand(cmdEditReplace);
    EXPECT_TRUE(replace->IsShown());
    EXPECT_EQ(Utf8(replace->FindWhat()), "one");
    EXPECT_EQ(Utf8(find->FindWhat()), "two");

    f->Editing().ClearSearchTexts();
    EXPECT_TRUE(find->FindWhat().empty());
    EXPECT_TRUE(replace->FindWhat().empty());
}

// Puts a find dialog at `at` on the screen (the Windows one is the
// system's own, which wx does not move).
static void MoveDialog(wxWindow* dialog, wxPoint at)
{
    dialog->Move(at);
    MoveNativeWindow(dialog->GetHandle(), at.x, at.y);
}

// The found text is never hidden behind the find dialog: a dialog over it
// moves off it, one elsewhere stays.
TEST_F(TEditingWindow, FindMovesItsDialogOffTheMatch)
{
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    body->LoadText("one\r\ntwo target\r\nthree\r\nfour other\r\n");
    f->RunCommand(cmdEditFind);
    TFindReplaceDlg* find = f->Editing().FindDialog();
    ASSERT_TRUE(find->IsShown());
    auto matchRect = [body] {
        const wxPoint a = body->ClientToScreen(body->PointFromPosition(body->GetSelectionStart()));
        const wxPoint b = body->ClientToScreen(body->PointFromPosition(body->GetSelectionEnd()));
        return wxRect(a.x, a.y, b.x - a.x, body->TextHeight(0));
    };
    // Over the editor's first lines, where a new find box sits.
    MoveDialog(find, body->ClientToScreen(wxPoint(0, 0)));
    Pump(50);
    Press(find, wxEVT_FIND, "target");
    Pump(50);
    ASSERT_EQ(Selected(body), "target");
    const wxRect match = matchRect();
    EXPECT_FALSE(find->GetScreenRect().Intersects(match)) << "the dialog still covers the match";
    EXPECT_EQ(find->GetScreenRect().GetLeft(), body->ClientToScreen(wxPoint(0, 0)).x) << "moved up or down only";

    // A dialog clear of the next match stays where it is.
    const wxPoint clear = body->ClientToScreen(wxPoint(body->GetClientSize().x, body->GetClientSize().y));
    MoveDialog(find, clear);
    Pump(50);
    Press(find, wxEVT_FIND_NEXT, "other");
    Pump(50);
    ASSERT_EQ(Selected(body), "other");
    EXPECT_EQ(find->GetScreenPosition(), clear);
}

TEST_F(TEditingWindow, FindNextWrapsToTheTopAfterNotFound)
{
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    body->LoadText("A Table\r\nof table and <TABLE>");
    TFindReplaceDlg* find = f->Editing().FindDialog();

    // The dialog's Find Next button, then F3 with the same text.
    Press(find, wxEVT_FIND, "table");
    EXPECT_EQ(body->SelStart(), 2);
    EXPECT_EQ(Selected(body), "Table");
    // Moving the caret does not move where the search goes on.
    body->SetSelStart(0);
    f->RunCommand(cmdEditFindNext);
    EXPECT_EQ(body->SelStart(), 12);
    EXPECT_EQ(Selected(body), "table");
    f->RunCommand(cmdEditFindNext);
    EXPECT_EQ(Selected(body), "TABLE");

    TSeenBox msg;
    wxTEST_DIALOG(f->RunCommand(cmdEditFindNext), Box(wxID_OK, msg));
    EXPECT_EQ(msg.text, "\"table\" not found.");
    EXPECT_EQ(msg.caption, "Information");
    Press(find, wxEVT_FIND_NEXT, "table");
    EXPECT_EQ(body->SelStart(), 2) << "the search starts again at the top";
    EXPECT_EQ(body->SelLength(), 5);

    // An empty search text does nothing.
    body->SetSelStart(1);
    TSeenBox none;
    wxTEST_DIALOG(Press(find, wxEVT_FIND_NEXT, ""), Box(wxID_OK, none).Optional());
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(body->SelStart(), 1);
}

TEST_F(TEditingWindow, ReplaceThenReplaceMovesFromOccurrenceToOccurrence)
{
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    body->LoadText("cat Cat cat");
    TFindReplaceDlg* dlg = f->Editing().ReplaceDialog();

    Press(dlg, wxEVT_FIND, "cat", "dog");
    EXPECT_EQ(body->SelStart(), 0);
    EXPECT_EQ(body->SelLength(), 3);

    Press(dlg, wxEVT_FIND_REPLACE, "cat", "dog");
    EXPECT_EQ(body->TextUtf8(), "dog Cat cat");
    EXPECT_EQ(body->SelStart(), 4);
    EXPECT_EQ(Selected(body), "Cat");

    Press(dlg, wxEVT_FIND_REPLACE, "cat", "dog");
    EXPECT_EQ(body->TextUtf8(), "dog dog cat");
    EXPECT_EQ(body->SelStart(), 8);
    EXPECT_EQ(Selected(body), "cat");

    TSeenBox msg;
    wxTEST_DIALOG(Press(dlg, wxEVT_FIND_REPLACE, "cat", "dog"), Box(wxID_OK, msg));
    EXPECT_EQ(body->TextUtf8(), "dog dog dog");
    EXPECT_EQ(msg.text, "\"cat\" not found.");
    EXPECT_TRUE(body->IsModifiedFlag());
    EXPECT_EQ(Utf8(dlg->ReplaceWith()), "dog");
}

TEST_F(TEditingWindow, ReplaceAllReplacesFromTheTopAndCounts)
{
    struct TCase {
        std::string text;
        std::string what;
        std::string with;
        std::string result;
        std::string message;
    };
    const std::string xs(1022, 'x'), ys(5000, 'y');
    const std::vector<TCase> cases = {
        {"a a", "a", "aa", "aa aa", "2 replacements made."},
        {"xyz", "a", "b", "xyz", "0 replacements made."},
        {"<TABLE><table>", "table", "td", "<td><td>", "2 replacements made."},
        {"caf\xC3\xA9 CAF\xC3\x89!", "caf\xC3\xA9", "x", "x x!", "2 replacements made."},
        {"aaa", "aa", "", "a", "1 replacements made."},
        // Occurrences far apart and across the first kilobyte's end.
        {xs + "abcd" + ys + "ABCD", "abcd", "-", xs + "-" + ys + "-", "2 replacements made."},
    };
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    TFindReplaceDlg* dlg = f->Editing().ReplaceDialog();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        body->LoadText(c.text);
        // Replace All starts at the top whatever the caret and the last search.
        body->SetSelStart(body->GetLength());
        f->RunCommand(cmdEditReplace);
        TSeenBox msg;
        wxTEST_DIALOG(Press(dlg, wxEVT_FIND_REPLACE_ALL, c.what, c.with), Box(wxID_OK, msg));
        EXPECT_EQ(body->TextUtf8(), c.result);
        EXPECT_EQ(msg.text, c.message);
        EXPECT_FALSE(dlg->IsShown()) << "Replace All closes its dialog";
    }

    // One Undo takes the whole Replace All back.
    body->LoadText("a a a");
    TSeenBox msg;
    wxTEST_DIALOG(Press(dlg, wxEVT_FIND_REPLACE_ALL, "a", "bb"), Box(wxID_OK, msg));
    EXPECT_EQ(body->TextUtf8(), "bb bb bb");
    f->RunCommand(cmdEditUndo);
    EXPECT_EQ(body->TextUtf8(), "a a a");

    // Replace All leaves where Find Next goes on alone.
    body->LoadText("ab ab ab");
    Press(dlg, wxEVT_FIND, "ab");
    Press(dlg, wxEVT_FIND, "ab");
    EXPECT_EQ(body->SelStart(), 3);
    wxTEST_DIALOG(Press(dlg, wxEVT_FIND_REPLACE_ALL, "b", "b"), Box(wxID_OK, msg));
    Press(dlg, wxEVT_FIND_NEXT, "ab");
    EXPECT_EQ(body->SelStart(), 6);

    TSeenBox none;
    wxTEST_DIALOG(Press(dlg, wxEVT_FIND_REPLACE_ALL, "", "x"), Box(wxID_OK, none).Optional());
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(body->TextUtf8(), "ab ab ab");
}

TEST_F(TEditingWindow, ReplaceAllKeepsTheColoursBetweenAndLeavesTheCaretBehindTheLast)
{
    // Many occurrences between coloured tags; the tags keep their colour, the
    // replacements come in plain, and one Undo takes back every one.
    std::string text, result, mask;
    for (int k = 0; k < 300; ++k) {
        text += "<b>Kitchen</b> kitchen\r\n";
        result += "<b>scullery</b> scullery\r\n";
        mask += "<b>........</b>...........";
    }
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    f->Prefs().colorize = true;
    body->LoadText(text);
    f->Coloring().ColorizeAll();
    TSeenBox msg;
    wxTEST_DIALOG(Press(f->Editing().ReplaceDialog(), wxEVT_FIND_REPLACE_ALL, "kitchen", "scullery"),
                  Box(wxID_OK, msg));
    EXPECT_EQ(msg.text, "600 replacements made.");
    EXPECT_EQ(body->TextUtf8(), result);
    EXPECT_EQ(ColouredMask(), mask);
    EXPECT_EQ(body->SelStart(), static_cast<long>(result.size() - 2));
    EXPECT_EQ(body->SelLength(), 0);
    EXPECT_TRUE(body->IsModifiedFlag());
    f->RunCommand(cmdEditUndo);
    EXPECT_EQ(body->TextUtf8(), text);
    EXPECT_FALSE(body->CanUndo()) << "one undo step";
}

namespace {

// Fills the go-to-line dialog and presses Go; the dialog closes only when Go
// accepts the number.
class TGoLineEntry : public wxExpectModalBase<TfrmGoLine, TGoLineEntry> {
public:
    TGoLineEntry(std::string entry, std::string* title = nullptr) : entry_(std::move(entry)), title_(title) {}

protected:
    int OnInvoked(TfrmGoLine* dlg) const override
    {
        if (title_) *title_ = Utf8(dlg->GetTitle());
        EXPECT_TRUE(dlg->txtGoLine->GetValue().empty());
        dlg->txtGoLine->SetValue(Wx(entry_));
        return dlg->Go() ? wxID_OK : wxID_CANCEL;
    }

private:
    std::string entry_;
    std::string* title_;
};

} // namespace

TEST_F(TEditingWindow, GoToLineAcceptsOneToNineOfTenLines)
{
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    std::string text;
    for (int i = 1; i <= 10; ++i) text += "line " + std::to_string(i) + "\r\n";
    body->LoadText(text);

    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        body->SetSelStart(0);
        std::string title;
        wxTEST_DIALOG(f->RunCommand(cmdEditGoLine), TGoLineEntry(std::to_string(n), &title));
        EXPECT_EQ(title, "Go to Line");
        // The caret lands at the end of line n, before its line break.
        EXPECT_EQ(body->LineOfPos(body->SelStart()), n - 1);
        EXPECT_EQ(body->SelStart(), body->GetLineEndPosition(n - 1));
        EXPECT_EQ(body->SelLength(), 0);
    }

    struct TRefused {
        const char* entry;
        const char* message; // nullptr: no message
        const char* caption;
    };
    const std::vector<TRefused> refused = {
        {"10", "Line number out of range.", "Information"},
        {"11", "Line number out of range.", "Information"},
        {"x7", "'x7' is not a valid integer value.", "Error"},
        {"", nullptr, nullptr},
    };
    for (const TRefused& r : refused) {
        SCOPED_TRACE(r.entry);
        body->SetSelStart(3);
        TSeenBox msg;
        wxTEST_DIALOG(f->RunCommand(cmdEditGoLine), TGoLineEntry(r.entry), Box(wxID_OK, msg).Optional());
        if (r.message) {
            EXPECT_EQ(msg.text, r.message);
            EXPECT_EQ(msg.caption, r.caption);
        } else {
            EXPECT_EQ(msg.count, 0);
        }
        EXPECT_EQ(body->SelStart(), 3) << "the caret stays while the dialog stays open";
    }
}

TEST_F(TEditingWindow, UndoAfterAWholeTextCommandShowsTheMessageUntilTheTextChanges)
{
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    body->LoadText("<P>text</P>");
    body->SetFocus();
    body->SetSelStart(body->GetLength());
    wxUIActionSimulator sim;
    sim.Char('x');
    Pump(50);
    ASSERT_EQ(body->TextUtf8(), "<P>text</P>x");

    // A whole-text command replaces the text and disables Edit > Undo only.
    f->RunCommand(cmdConvertLowerCase);
    ASSERT_EQ(body->TextUtf8(), "<p>text</p>x");
    EXPECT_FALSE(f->MenuItem(cmdEditUndo)->IsEnabled());
    EXPECT_TRUE(f->ToolEnabled(cmdToolUndo));

    TSeenBox msg;
    wxTEST_DIALOG(f->RunCommand(cmdToolUndo), Box(wxID_OK, msg));
    EXPECT_EQ(msg.text, "The last action cannot be undone.");
    EXPECT_EQ(msg.caption, "Information");
    EXPECT_EQ(body->TextUtf8(), "<p>text</p>x");

    // The next change of the text enables the item again, and Undo undoes.
    body->SetFocus();
    body->SetSelStart(body->GetLength());
    sim.Char('y');
    Pump(50);
    EXPECT_TRUE(f->MenuItem(cmdEditUndo)->IsEnabled());
    EXPECT_TRUE(f->IsCommandEnabled(cmdToolUndo));
    f->RunCommand(cmdToolUndo);
    EXPECT_EQ(body->TextUtf8(), "<p>text</p>x");

    // Cut and Paste enable both, whatever disabled them.
    f->Editing().SetUndoMenuEnabled(false);
    f->Editing().SetUndoButtonEnabled(false);
    EXPECT_FALSE(f->ToolEnabled(cmdToolUndo));
    body->SelectRange(0, 3);
    f->RunCommand(cmdEditCut);
    EXPECT_TRUE(f->MenuItem(cmdEditUndo)->IsEnabled());
    EXPECT_TRUE(f->ToolEnabled(cmdToolUndo));

    // Loading a document changes the text, which enables Undo too.
    f->Editing().SetUndoMenuEnabled(false);
    f->Editing().SetUndoButtonEnabled(false);
    body->ClearModifiedFlag();
    WriteFile(InRoot("other.html"), "<b>other</b>");
    f->Documents().OpenOrInsertFile(InRoot("other.html"));
    ASSERT_EQ(body->TextUtf8(), "<b>other</b>");
    EXPECT_TRUE(f->MenuItem(cmdEditUndo)->IsEnabled());
    EXPECT_TRUE(f->ToolEnabled(cmdToolUndo));
}

namespace {

// Sits in front of the window's own handlers and notes every command that
// reaches it.
class TCommandSpy : public wxEvtHandler {
public:
    explicit TCommandSpy(wxWindow* w) : window_(w)
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
            ids.push_back(e.GetId());
            e.Skip();
        });
        window_->PushEventHandler(this);
    }
    ~TCommandSpy() override { window_->PopEventHandler(); }
    std::vector<int> ids;

private:
    wxWindow* window_;
};

} // namespace

TEST_F(TEditingWindow, ClipboardThroughTheHiddenAndTheMenuShortcuts)
{
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    body->LoadText("alpha beta");
    body->SetFocus();
    Pump(20);
    wxUIActionSimulator sim;
    TCommandSpy spy(f);
    struct TKey {
        int key;
        int modifiers;
        long selStart, selLength; // selection before the key
        int command;              // the command the key runs
        const char* text;         // the text after it
    };
    const std::vector<TKey> keys = {
        {WXK_INSERT, wxMOD_CONTROL, 0, 5, cmdHiddenCopy, "alpha beta"},
        {WXK_INSERT, wxMOD_SHIFT, 10, 0, cmdHiddenPaste, "alpha betaalpha"},
        {WXK_DELETE, wxMOD_SHIFT, 6, 4, cmdHiddenCut, "alpha alpha"},
        {'v', wxMOD_CONTROL, 0, 0, cmdEditPaste, "betaalpha alpha"},
        {'x', wxMOD_CONTROL, 0, 4, cmdEditCut, "alpha alpha"},
        {'z', wxMOD_CONTROL, 0, 0, cmdEditUndo, "betaalpha alpha"},
        {'a', wxMOD_CONTROL, 3, 0, cmdEditSelectAll, "betaalpha alpha"},
        {'c', wxMOD_CONTROL, 0, 15, cmdEditCopy, "betaalpha alpha"},
    };
    for (const TKey& k : keys) {
        SCOPED_TRACE(k.command - cmdFirst);
        body->SelectRange(k.selStart, k.selLength);
        spy.ids.clear();
        sim.Char(k.key, k.modifiers);
        Pump(50);
        EXPECT_EQ(spy.ids, std::vector<int>{k.command});
        EXPECT_EQ(body->TextUtf8(), k.text);
    }
    EXPECT_EQ(body->SelLength(), body->GetLength()) << "Ctrl+A selected everything";
    body->SetSelStart(0);
    f->RunCommand(cmdEditPaste);
    EXPECT_EQ(body->TextUtf8(), "betaalpha alphabetaalpha alpha");
}

TEST_F(TEditingWindow, WordWrapIsToggledKeepsTheCaretAndIsRestoredOnTheNextStart)
{
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    EXPECT_EQ(body->GetWrapMode(), wxSTC_WRAP_NONE);
    EXPECT_TRUE(body->GetUseHorizontalScrollBar());
    EXPECT_FALSE(f->MenuItem(cmdEditWordWrap)->IsChecked());
    body->LoadText(std::string(300, 'w') + " end\r\nnext line\r\n");
    body->SetSelStart(305);

    f->RunCommand(cmdEditWordWrap);
    EXPECT_EQ(body->GetWrapMode(), wxSTC_WRAP_WORD);
    EXPECT_FALSE(body->GetUseHorizontalScrollBar());
    EXPECT_TRUE(body->GetUseVerticalScrollBar());
    EXPECT_TRUE(f->MenuItem(cmdEditWordWrap)->IsChecked());
    EXPECT_EQ(body->SelStart(), 305);
    {
        TSettingsStore s;
        EXPECT_TRUE(s.ReadBool("window", "WordWrap", false));
    }

    f->RunCommand(cmdEditWordWrap);
    EXPECT_EQ(body->GetWrapMode(), wxSTC_WRAP_NONE);
    EXPECT_TRUE(body->GetUseHorizontalScrollBar());
    EXPECT_FALSE(f->MenuItem(cmdEditWordWrap)->IsChecked());
    EXPECT_EQ(body->SelStart(), 305);

    f->RunCommand(cmdEditWordWrap);
    CloseMain();
    f = StartMain();
    EXPECT_EQ(f->Body()->GetWrapMode(), wxSTC_WRAP_WORD);
    EXPECT_TRUE(f->MenuItem(cmdEditWordWrap)->IsChecked());
}

namespace {

// Answers the font dialog: notes the font it starts with, picks `pick`,
// presses Apply when asked, and ends with `answer`.
class TFontChoice : public wxExpectModalBase<TfrmEditorFont, TFontChoice> {
public:
    TFontChoice(TEditorFont pick, bool apply, int answer, TEditorFont* started = nullptr)
        : pick_(std::move(pick)), apply_(apply), answer_(answer), started_(started)
    {
    }

protected:
    int OnInvoked(TfrmEditorFont* dlg) const override
    {
        if (started_) *started_ = dlg->Result();
        dlg->Select(pick_);
        if (apply_) dlg->ApplyClick();
        return answer_;
    }

private:
    TEditorFont pick_;
    bool apply_;
    int answer_;
    TEditorFont* started_;
};

wxString SomeFace(int index)
{
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    faces.Sort();
    if (faces.empty()) return "Monospace";
    return faces[static_cast<size_t>(index) % faces.size()];
}

} // namespace

TEST_F(TEditingWindow, EditorFontDialogAppliesCancelsAndStores)
{
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    EXPECT_EQ(body->StyleGetSize(TBody::kStylePlain), 9);
    EXPECT_FALSE(body->StyleGetBold(TBody::kStylePlain));

    // Apply puts the font in at once; Cancel afterwards keeps it in the
    // editor but stores nothing.
    TEditorFont applied{SomeFace(1), 14, true, false};
    TEditorFont started;
    wxTEST_DIALOG(f->RunCommand(cmdViewEditorFont), TFontChoice(applied, true, wxID_CANCEL, &started));
    EXPECT_EQ(started.size, 9);
    EXPECT_FALSE(started.bold);
    EXPECT_EQ(body->StyleGetFaceName(TBody::kStylePlain), applied.face);
    EXPECT_EQ(body->StyleGetSize(TBody::kStylePlain), 14);
    EXPECT_TRUE(body->StyleGetBold(TBody::kStylePlain));
    EXPECT_FALSE(body->StyleGetItalic(TBody::kStylePlain));
    {
        TSettingsStore s;
        EXPECT_FALSE(s.SectionExists("Fonts"));
    }

    // Cancel without Apply changes nothing.
    wxTEST_DIALOG(f->RunCommand(cmdViewEditorFont),
                  TFontChoice(TEditorFont{SomeFace(2), 20, false, true}, false, wxID_CANCEL, &started));
    EXPECT_EQ(started.face, applied.face) << "the dialog starts with the editor's font";
    EXPECT_EQ(started.size, 14);
    EXPECT_EQ(body->StyleGetSize(TBody::kStylePlain), 14);

    // OK puts the font in and stores it; the next start uses it.
    TEditorFont chosen{SomeFace(3), 11, true, true};
    wxTEST_DIALOG(f->RunCommand(cmdViewEditorFont), TFontChoice(chosen, false, wxID_OK));
    EXPECT_EQ(body->StyleGetSize(TBody::kStylePlain), 11);
    EXPECT_TRUE(body->StyleGetItalic(TBody::kStylePlain));
    {
        TSettingsStore s;
        EXPECT_EQ(s.ReadString("Fonts", "name", ""), Utf8(chosen.face));
        EXPECT_EQ(s.ReadInteger("Fonts", "size", 0), 11);
        EXPECT_TRUE(s.ReadBool("Fonts", "bold", false));
        EXPECT_TRUE(s.ReadBool("Fonts", "italic", false));
    }
    CloseMain();
    f = StartMain();
    body = f->Body();
    EXPECT_EQ(body->StyleGetFaceName(TBody::kStylePlain), chosen.face);
    EXPECT_EQ(body->StyleGetSize(TBody::kStylePlain), 11);
    EXPECT_TRUE(body->StyleGetBold(TBody::kStylePlain));
    EXPECT_TRUE(body->StyleGetItalic(TBody::kStylePlain));
}

// A stored face that the system does not have: the editor shows a
// fixed-pitch face that it has, at start-up and at every load, and the
// setting keeps the user's face for when it is installed.
TEST_F(TEditingWindow, MissingEditorFaceIsShownInAFixedPitchFaceAndStaysStored)
{
    const std::string missing = "Quillet Missing Face";
    ASSERT_FALSE(wxFontEnumerator::IsValidFacename(Wx(missing)));
    {
        TSettingsStore s;
        s.WriteString("Fonts", "name", missing);
        s.WriteInteger("Fonts", "size", 12);
    }
    const std::string first = InRoot("first.html"), second = InRoot("second.html");
    WriteFile(first, "<p>one</p>\r\n");
    WriteFile(second, "<p>two</p>\r\n");
    TfrmMain* f = StartMain({first});
    TBody* body = f->Body();
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const wxString face = body->StyleGetFaceName(TBody::kStylePlain);
        EXPECT_NE(Utf8(face), missing);
        EXPECT_TRUE(wxFontEnumerator::IsValidFacename(face)) << Utf8(face);
        EXPECT_EQ(body->StyleGetSize(TBody::kStylePlain), 12);
        // What the editor draws: narrow and wide letters take one width.
        EXPECT_EQ(body->TextWidth(TBody::kStylePlain, "iiiiiiiiii"), body->TextWidth(TBody::kStylePlain, "WWWWWWWWWW"))
            << Utf8(face);
        TSettingsStore s;
        EXPECT_EQ(s.ReadString(QuilletSettings::kEditorFontName), missing);
    };
    check("start-up with a file");
    NO_DIALOG(f->Documents().OpenOrInsertFile(second));
    EXPECT_EQ(f->Documents().Path(), second);
    check("another document");
    CloseMain();
    TSettingsStore s;
    EXPECT_EQ(s.ReadString(QuilletSettings::kEditorFontName), missing);
}

TEST_F(TEditingWindow, PasteMarksTheDocumentModifiedEvenWithNothingToPaste)
{
    TfrmMain* f = StartWith("abc");
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    ASSERT_FALSE(f->Body()->IsModifiedFlag());
    f->RunCommand(cmdEditPaste);
    EXPECT_EQ(f->Body()->TextUtf8(), "abc");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
    Pump(300);
    EXPECT_EQ(f->StatusText(3), "Modified");
}

TEST_F(TEditingWindow, SelectAllAndRefresh)
{
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    body->LoadText("one\r\ntwo\r\n");
    f->RunCommand(cmdEditSelectAll);
    EXPECT_EQ(body->SelStart(), 0);
    EXPECT_EQ(body->SelLength(), 10);

    // Refresh keeps the caret where the selection started.
    body->SelectRange(5, 3);
    f->RunCommand(cmdViewRefresh);
    EXPECT_EQ(body->SelStart(), 5);
    EXPECT_EQ(body->SelLength(), 0);
    EXPECT_EQ(body->TextUtf8(), "one\r\ntwo\r\n");
    EXPECT_FALSE(body->IsModifiedFlag());
}

// The context-menu key: Windows calls it VK_APPS, and its VK_MENU is Alt.
#ifdef __WXMSW__
constexpr wxKeyCode kMenuKey = WXK_WINDOWS_MENU;
#else
constexpr wxKeyCode kMenuKey = WXK_MENU;
#endif

// Shift+F10 and the Menu key open the editor's popup menu just below the
// caret, wherever the mouse is; Escape closes it.
TEST_F(TEditingWindow, PopupMenuFromTheKeyboardOpensAtTheCaret)
{
    TfrmMain* f = StartWith("line one\r\nline two\r\nline three");
    TBody* b = f->Body();
    b->GotoPos(b->PositionFromLine(1) + 4);
    b->SetFocus();
    wxUIActionSimulator sim;
    // The mouse far from the caret, at the window's lower right.
    const wxRect frame = f->GetScreenRect();
    sim.MouseMove(frame.GetBottomRight() - wxPoint(20, 40));
    Pump(30);
    int opened = 0;
    auto close = [&](wxMenuEvent& e) {
        e.Skip();
        if (e.GetMenu() != f->EditorPopupMenu()) return;
        ++opened;
        f->CallAfter([&] {
            wxUIActionSimulator escape;
            escape.Char(WXK_ESCAPE);
        });
    };
    f->Bind(wxEVT_MENU_OPEN, close);
    const wxPoint caret = b->PointFromPosition(b->GetCurrentPos());
    const int lineHeight = b->TextHeight(1);
    for (const auto& [key, modifiers] : {std::pair{WXK_F10, wxMOD_SHIFT}, std::pair{kMenuKey, wxMOD_NONE}}) {
        SCOPED_TRACE(key);
        const int before = opened;
        sim.Char(key, modifiers);
        Pump(200);
        EXPECT_EQ(opened, before + 1) << "the popup opened";
        const wxPoint at = f->EditorPopupPoint();
        EXPECT_EQ(at.x, caret.x);
        EXPECT_EQ(at.y, caret.y + lineHeight);
    }
    f->Unbind(wxEVT_MENU_OPEN, close);
    EXPECT_EQ(b->TextUtf8(), "line one\r\nline two\r\nline three") << "nothing chosen";
}
