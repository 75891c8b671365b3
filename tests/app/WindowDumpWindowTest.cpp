// A text picture of the main window and of the options dialog: the menus,
// the editor's popup menu, the tool bars, every control with its name, id,
// label, place and state, and the settings the options dialog stores. Two
// fresh windows give the same picture; with QUILLET_WINDOW_DUMP set the
// picture is also written to that file, so that a change that should leave
// the window as it is can be compared before and after.
#include "WindowFixture.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <wx/aui/auibar.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>

#include "app/core/CommandTable.h"
#include "app/TBody.h"
#include "app/TfrmOptions.h"
#include "app/WxText.h"
#include "dialogs/TColorGrid.h"

namespace {

std::string Text(const wxString& s) { return Utf8(s); }

void DumpMenu(std::ostream& out, const wxMenu& menu, const std::string& indent)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        out << indent;
        if (item->IsSeparator()) {
            out << "----\n";
            continue;
        }
        // Sub-menus get ids of their own, counted anew by each window.
        if (item->GetId() < 0)
            out << "auto";
        else
            out << item->GetId();
        out << " \"" << Text(item->GetItemLabel()) << "\"" << (item->IsCheckable() ? " check" : "")
            << (item->IsEnabled() ? "" : " disabled") << (item->IsCheckable() && item->IsChecked() ? " checked" : "")
            << (item->GetHelp().empty() ? "" : " help \"" + Text(item->GetHelp()) + "\"") << "\n";
        if (item->GetSubMenu()) DumpMenu(out, *item->GetSubMenu(), indent + "  ");
    }
}

// A control's own state: its value, its check, its selection.
std::string ControlState(const wxWindow* w)
{
    std::ostringstream out;
    if (auto* stc = dynamic_cast<const wxStyledTextCtrl*>(w))
        out << " text \"" << Text(stc->GetText()) << "\" modified " << stc->IsModified();
    else if (auto* text = dynamic_cast<const wxTextCtrl*>(w))
        out << " value \"" << Text(text->GetValue()) << "\" editable " << text->IsEditable();
    else if (auto* check = dynamic_cast<const wxCheckBox*>(w))
        out << " checked " << check->GetValue();
    else if (auto* radio = dynamic_cast<const wxRadioButton*>(w))
        out << " selected " << radio->GetValue();
    else if (auto* grid = dynamic_cast<const TColorGrid*>(w))
        out << " selection " << grid->GetSelection();
    else if (auto* book = dynamic_cast<const wxNotebook*>(w)) {
        out << " page " << book->GetSelection() << " pages";
        for (std::size_t i = 0; i < static_cast<std::size_t>(book->GetPageCount()); ++i)
            out << " \"" << Text(book->GetPageText(i)) << "\"";
    } else if (auto* bar = dynamic_cast<const wxAuiToolBar*>(w)) {
        out << " tools";
        for (std::size_t i = 0; i < bar->GetToolCount(); ++i) {
            const wxAuiToolBarItem* tool = bar->FindToolByIndex(static_cast<int>(i));
            out << "\n      [" << tool->GetId() << " kind " << tool->GetKind() << " \"" << Text(tool->GetLabel())
                << "\" hint \"" << Text(tool->GetShortHelp()) << "\" long \"" << Text(tool->GetLongHelp())
                << "\" state " << tool->GetState() << " dropdown " << tool->HasDropDown() << " picture "
                << (tool->GetBitmapBundle().IsOk() ? tool->GetBitmapBundle().GetDefaultSize().x : 0) << "]";
        }
    } else if (auto* status = dynamic_cast<const wxStatusBar*>(w)) {
        out << " fields " << status->GetFieldsCount();
        // Panel 4 is the clock: its digits turn between two windows.
        for (int i = 0; i < status->GetFieldsCount(); ++i) {
            const std::string text = Text(status->GetStatusText(i));
            out << " \"" << (i == 4 ? std::regex_replace(text, std::regex("[0-9]"), "9") : text) << "\"";
        }
    }
    return out.str();
}

void DumpWindow(std::ostream& out, const wxWindow* w, const std::string& indent)
{
    const wxRect r = w->GetRect();
    std::string label = Text(w->GetLabel());
    // The time formats of the options dialog show the time now.
    if (w->GetName().StartsWith("optTime")) label = std::regex_replace(label, std::regex("[0-9]"), "9");
    out << indent << Text(w->GetClassInfo()->GetClassName()) << " \"" << Text(w->GetName()) << "\" id "
        << (w->GetId() < 0 ? -1 : w->GetId()) << " label \"" << label << "\" " << r.x << "," << r.y << " " << r.width
        << "x" << r.height << (w->IsShown() ? "" : " hidden") << (w->IsEnabled() ? "" : " disabled")
        << (w->GetToolTipText().empty() ? "" : " tip \"" + Text(w->GetToolTipText()) + "\"") << ControlState(w) << "\n";
    for (const wxWindow* child : w->GetChildren()) DumpWindow(out, child, indent + "  ");
}

} // namespace

class TWindowDump : public TWindowTest {
protected:
    // The main window as it starts on `text`, then the options dialog as it
    // opens on the same settings, then the settings file once its OK stored
    // them.
    std::string Dump(const std::string& text)
    {
        std::ostringstream out;
        TfrmMain* f = StartWith(text);
        out << "title \"" << Text(f->GetTitle()) << "\"\n";
        const wxMenuBar* bar = f->GetMenuBar();
        for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) {
            out << "menu \"" << Text(bar->GetMenuLabel(i)) << "\"\n";
            DumpMenu(out, *bar->GetMenu(i), "  ");
        }
        out << "popup\n";
        DumpMenu(out, *f->EditorPopupMenu(), "  ");
        out << "commands\n";
        for (const TCommandRow& row : CommandTable())
            if (row.id != 0)
                out << "  " << row.id << " " << CommandName(row.id) << " enabled " << f->IsCommandEnabled(row.id)
                    << " tool \"" << f->ToolName(row.id) << "\" " << f->ToolEnabled(row.id) << "\n";
        out << "windows\n";
        DumpWindow(out, f, "  ");
        {
            TfrmOptions dlg(f, f->Body()->StyleGetFont(wxSTC_STYLE_DEFAULT));
            out << "options\n";
            DumpWindow(out, &dlg, "  ");
            EXPECT_TRUE(dlg.btnOKClick());
        }
        CloseMain();
        out << "settings\n" << SettingsFileText();
        // The test's own folder differs from run to run.
        std::string dump = out.str();
        for (std::size_t at = dump.find(root_); at != std::string::npos; at = dump.find(root_, at))
            dump.replace(at, root_.size(), "<root>");
        return dump;
    }
};

TEST_F(TWindowDump, TwoFreshWindowsLookTheSameAndShowEveryCommand)
{
    const std::string first = Dump("<p>one</p>\r\n");
    // A second window on fresh settings and folders.
    TearDown();
    SetUp();
    const std::string second = Dump("<p>one</p>\r\n");
    EXPECT_EQ(first, second);
    // Every command of the menus is in them (the recent files only while
    // there are some).
    const std::string menus = first.substr(0, first.find("\npopup\n"));
    for (const TCommandRow& row : CommandTable()) {
        if (row.id == 0 || row.menu.empty() || (row.id >= cmdMru1 && row.id < cmdMru1 + 4)) continue;
        EXPECT_NE(menus.find("  " + std::to_string(row.id) + " \""), std::string::npos) << CommandName(row.id);
    }
    if (const char* path = std::getenv("QUILLET_WINDOW_DUMP")) std::ofstream(path, std::ios::binary) << first;
}
