#include "tools/TUserTools.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "app/SettingsStore.h"
#include "app/WxText.h"
#include "platform/StartProgram.h"
#include "tools/UserTools.h"

namespace {

int ToolId(int i) { return kUserToolRange.first + i - 1; }

} // namespace

TUserTools::TUserTools(TMainFrame& frame) : TFramePart(frame)
{
    frame_.BindCommandRange(kUserToolRange, [this](int index) { RunUserTool(index + 1); });
    frame_.Window().Bind(wxEVT_MENU_OPEN, &TUserTools::MenuOpened, this);
}

void TUserTools::MenuOpened(wxMenuEvent& event)
{
    event.Skip();
    wxMenuItem* first = frame_.MenuItem(ToolId(1));
    if (first && event.GetMenu() == first->GetMenu()) Tools1Click();
}

void TUserTools::Tools1Click()
{
    TSettingsStore s;
    for (int i = 1; i <= kUserToolCount; ++i) {
        wxMenuItem* item = frame_.MenuItem(ToolId(i));
        if (!item) continue;
        const TUserTool& tool = UserTool(i);
        const std::string commandLine = s.ReadString("user", tool.commandKey, "");
        const std::string name = s.ReadString("user", tool.nameKey, "");
        const wxString label = item->GetItemLabel();
        const TToolItemState state =
            UserToolItem(i, commandLine, name, Utf8(label.BeforeFirst('\t')), CommandLinePathSeparators());
        wxString caption = Wx(state.caption);
        caption.Replace("\t", " ");
        const wxString accel = label.AfterFirst('\t');
        item->SetItemLabel(accel.empty() ? caption : caption + "\t" + accel);
        frame_.EnableCommand(ToolId(i), state.enabled);
    }
}

void TUserTools::RunUserTool(int i)
{
    TSettingsStore s;
    const std::string commandLine = s.ReadString("user", UserTool(i).commandKey, "");
    s.Close();
    if (commandLine.empty()) {
        wxMessageBox(kNoToolMessage, "Warning", wxOK | wxICON_WARNING, &frame_.Window());
        return;
    }
    if (!StartCommandLine(commandLine)) {
        wxMessageBox(kLaunchFailedMessage, "Warning", wxOK | wxICON_WARNING, &frame_.Window());
        frame_.LogError(UserToolLogLine(i, commandLine));
    }
}
