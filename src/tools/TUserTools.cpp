#include "tools/TUserTools.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/WxText.h"
#include "platform/StartProgram.h"
#include "tools/core/UserTools.h"

namespace {

int ToolId(int i) { return kUserToolRange.first + i - 1; }

// The command line and name settings of tool i (1 to 3).
const TSettingKey& CommandKey(int i)
{
    using namespace QuilletSettings;
    // The table is indexed by i - 1 without a check, so i must lie between 1 and kUserToolCount;
    // the same holds for NameKey.
    static const TSettingKey* const keys[kUserToolCount] = {&kUserTool1Path, &kUserTool2Path, &kUserTool3Path};
    return *keys[i - 1];
}

const TSettingKey& NameKey(int i)
{
    using namespace QuilletSettings;
    static const TSettingKey* const keys[kUserToolCount] = {&kUserTool1Name, &kUserTool2Name, &kUserTool3Name};
    return *keys[i - 1];
}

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
    // The items are expected to share one menu, so the first one stands for all of them.
    if (first && event.GetMenu() == first->GetMenu()) Tools1Click();
}

void TUserTools::Tools1Click()
{
    TSettingsStore s;
    for (int i = 1; i <= kUserToolCount; ++i) {
        wxMenuItem* item = frame_.MenuItem(ToolId(i));
        if (!item) continue;
        const std::string commandLine = s.ReadString(CommandKey(i));
        const std::string name = s.ReadString(NameKey(i));
        const wxString label = item->GetItemLabel();
        const TToolItemState state =
            UserToolItem(i, commandLine, name, Utf8(label.BeforeFirst('\t')), CommandLinePathSeparators());
        wxString caption = Wx(state.caption);
        caption.Replace("\t", " ");
        const wxString accel = label.AfterFirst('\t');
        // Only the part before the tab is replaced: "Old\tF10" with the caption "Editor" becomes
        // "Editor\tF10", and the shortcut keeps working.
        item->SetItemLabel(accel.empty() ? caption : caption + "\t" + accel);
        frame_.EnableCommand(ToolId(i), state.enabled);
    }
}

void TUserTools::RunUserTool(int i)
{
    TSettingsStore s;
    const std::string commandLine = s.ReadString(CommandKey(i));
    // Closed early, so the settings are not held open while a message box waits or a program
    // starts.
    s.Close();
    // The items are only disabled as the menu opens, so a shortcut key can get here while no
    // command line is stored.
    if (commandLine.empty()) {
        wxMessageBox(kNoToolMessage, "Warning", wxOK | wxICON_WARNING, &frame_.Window());
        return;
    }
    if (!StartCommandLine(commandLine)) {
        wxMessageBox(kLaunchFailedMessage, "Warning", wxOK | wxICON_WARNING, &frame_.Window());
        // The message shown is a fixed text; the log line also receives the tool's number and its
        // command line.
        frame_.LogError(UserToolLogLine(i, commandLine));
    }
}
