#pragma once
// Shared set-up of the window tests: every test gets its own settings
// folder and data folder, a shell that only records what it was asked to
// open, and helpers to create and close the main window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/TDocumentCommands.h"
#include "app/TEditCommands.h"
#include "app/TfrmMain.h"
#include "editing/TMarkupEditing.h"
#include "editing/TSyntaxColoring.h"

// While one of these lives, modal dialogs that no wxTEST_DIALOG answers are
// shown for real (the test must end them itself); otherwise such a dialog
// fails the test and is cancelled at once instead of waiting for a click.
struct TShowDialogsForReal {
    TShowDialogsForReal() { ++active; }
    ~TShowDialogsForReal() { --active; }
    static int active;
};

class TWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the main window as the program does, with these parameters.
    TfrmMain* StartMain(const std::vector<std::string>& params = {}, const std::string& cwd = "");
    // Starts the main window on an unchanged untitled document holding `text`.
    TfrmMain* StartWith(const std::string& text);
    // Starts it with colouring on, on a file holding `text`, as a load from
    // the command line does.
    TfrmMain* StartColouredFile(const std::string& text);
    // The document with every byte in the syntax style shown as it is and
    // every other byte as '.'.
    std::string ColouredMask() const;
    // Closes it through its close query (as the close box does).
    void CloseMain();
    // Throws it away without its close query (nothing is stored or asked),
    // so that the next case of a table starts a fresh one.
    void DestroyMain();
    // Lets pending events run.
    static void Pump(int ms = 0);
    // A real click of the left button on the name `name` in the side view's
    // file list of `f`.
    static void ClickListedFile(TfrmMain* f, const std::string& name);
    // A real click of the left button in the middle of `control`, its
    // window raised first; events run until the press arrived, not after.
    static void ClickControl(wxWindow& control);

    // A path in this test's folder, in the system's spelling; `name` may
    // hold '/' between folders.
    std::string InRoot(const std::string& name) const { return JoinPath(root_, name); }
    static std::string JoinPath(const std::string& folder, const std::string& name);
    // Windows: deletes the program's registry key (Software\Brightfold).
    static void ClearWindowsSettings();

    std::string ReadFile(const std::string& path) const;
    void WriteFile(const std::string& path, const std::string& bytes) const;
    std::string SettingsFileText() const;

    // The stand-in program that tests start (tests/window/ArgumentEcho.cpp):
    // it writes what it was started with to `echoReport_`. EchoProgram() is
    // the built program; CopyEchoProgram puts a copy under `name` in this
    // test's folder (`name` may hold '/' between folders; the system's
    // program suffix is added) and returns its path.
    static std::string EchoProgram();
    std::string CopyEchoProgram(const std::string& name) const;
    struct TEchoed {
        bool arrived = false;
        std::string command;           // the raw command line (Windows only)
        std::vector<std::string> args; // the arguments after the program
    };
    // What the stand-in reported, once it has (events run meanwhile);
    // arrived is false after `ms`. The report is removed, so that the next
    // start can be waited for.
    TEchoed WaitForEcho(int ms = 5000);

    std::string root_; // a fresh folder for this test, also the working folder
    std::string savedCwd_;
    std::string configDir_;           // $XDG_CONFIG_HOME
    std::string dataDir_;             // err.txt and the other files beside the program
    std::string stateDir_;            // $XDG_STATE_HOME (the recovery copies)
    std::string echoReport_;          // $QUILLET_ECHO_TO, where the stand-in program reports
    std::vector<std::string> opened_; // what the shell was asked to open
    TfrmMain* frame_ = nullptr;
};
