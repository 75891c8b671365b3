/*
 * Saves the current document and shows it in a browser, by its local path or a server address as
 * the settings decide. The three commands differ only in the number they pass to updateBrowser: 0
 * goes through the shell, the others through the preview library. Failures end in a message to the
 * user and a line in the error log. Separately, opening the menu refreshes whether the default
 * browser command is enabled.
 */
#include "tools/TPreviewCommands.h"

#include <string>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "app/Messages.h"
#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/WxText.h"
#include "platform/Preview.h"
#include "tools/core/PreviewAddress.h"

namespace {
const char* const kUnsavedQuestion = "You haven't saved the file, launch browser anyway?";
const char* const kNoDefaultBrowser = "A default Web Browser was not detected";
const char* const kNotInstalled = "This Web Browser is not installed.";
const char* const kNoAnswer = "The Web Browser did not answer in time.";
} // namespace

TPreviewCommands::TPreviewCommands(TMainFrame& frame, TDocumentRole& documents)
    : TFramePart(frame), documents_(documents)
{
    frame_.BindCommand(cmdToolsUpdateBrowser, [this] { ToolsBrowserClick(); });
    frame_.BindCommand(cmdToolPreviewIE, [this] { btnIexploreClick(); });
    frame_.BindCommand(cmdToolPreviewNetscape, [this] { btnNetscapeClick(); });
    frame_.Window().Bind(wxEVT_MENU_OPEN, &TPreviewCommands::MenuOpened, this);
}

void TPreviewCommands::MenuOpened(wxMenuEvent& event)
{
    // Skipped first, so that other handlers of the same event still run whichever way this one
    // returns.
    event.Skip();
    wxMenuItem* item = frame_.MenuItem(cmdToolsUpdateBrowser);
    // The event comes for each menu that opens; only the one holding the item needs the setting
    // read.
    if (!item || event.GetMenu() != item->GetMenu()) return;
    TSettingsStore s;
    frame_.EnableCommand(cmdToolsUpdateBrowser, !s.ReadString(QuilletSettings::kUserBrowser).empty());
}

void TPreviewCommands::updateBrowser(int browser)
{
    wxWindow* parent = &frame_.Window();
    // A document without a path gets the question first, and any answer but Yes ends the preview
    // before a save is tried.
    if (documents_.Path().empty() &&
        wxMessageBox(Wx(kUnsavedQuestion), "Confirm", wxYES_NO | wxICON_QUESTION, parent) != wxYES)
        return;
    // The browser shows the file, so it must hold the editor's text. When
    // the save is cancelled or fails there is nothing to show: no browser is
    // called with an empty name or a bare server root.
    if (!documents_.SaveDocument(false) || documents_.Path().empty()) return;

    std::string address;
    {
        TSettingsStore s;
        address = PreviewAddress(s.ReadBool(QuilletSettings::kUserLocalUpdate),
                                 s.ReadString(QuilletSettings::kUserHttpRoot), documents_.Path());
    }
    if (browser == 0) {
        // The result follows the shell's convention, where values above 32 mean success and 32 or
        // less is an error.
        if (frame_.OpenInShell(address) <= 32) {
            wxMessageBox(Wx(kNoDefaultBrowser), "Error", wxOK | wxICON_ERROR, parent);
            frame_.LogError("updateBrowser: GoToUrl failed");
        }
        return;
    }
    // The common start of the log lines below: for browser 2 it reads "updateBrowser:
    // PreviewInBrowser(2)".
    const std::string call = "updateBrowser: PreviewInBrowser(" + std::to_string(browser) + ")";
    switch (PreviewInBrowserFor(browser, address)) {
    case 1: break;
    case kPreviewNoAnswer:
        Warn(parent, kNoAnswer);
        frame_.LogError(call + " did not answer in time");
        break;
    case kPreviewNameNotPassable:
        Warn(parent, "The name \"" + address +
                         "\" cannot be handed to this Web Browser: it holds characters outside the "
                         "system's code page. Save the page under another name to preview it.");
        frame_.LogError(call + ": name outside the code page");
        break;
    // Any result without a case of its own is reported as a browser that is not installed.
    default:
        Warn(parent, kNotInstalled);
        frame_.LogError(call + " returned false");
        break;
    }
}
