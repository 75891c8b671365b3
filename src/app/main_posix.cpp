#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/core/MainRules.h"
#include "app/QuilletApp.h"
#include "check/CheckCommand.h"
#include "platform/LoaderTables.h"

wxIMPLEMENT_APP_NO_MAIN(TQuilletApp);

// The program's own options come first, before the window system starts
// (so --help and --version work without a display), and the file names
// stay the bytes the system gave, whatever their encoding. The window
// system sees no argument of the user's, so a file named like one of its
// options still opens.
int main(int argc, char** argv)
{
    // The libraries are loaded, relocated and started: their relocation
    // tables are not read again, and most of the code run and the symbols
    // and constants read so far were their start-up. They leave the resident
    // memory before the window's start-up adds its own.
    DropRelocationTables();
    DropPagesReadAtLoad();
    // quillet --check: the checker alone.
    if (IsCheckCommand(argc, argv)) return RunCheckCommandLine(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto exists = [](const std::string& name) {
        struct stat st;
        return stat(name.c_str(), &st) == 0;
    };
    const TProgramArguments read = ReadProgramArguments(args, exists, QUILLET_VERSION);
    switch (read.action) {
    case TProgramArguments::TAction::Help:
    case TProgramArguments::TAction::Version: std::fputs(read.message.c_str(), stdout); return 0;
    case TProgramArguments::TAction::Error: std::fputs(read.message.c_str(), stderr); return 2;
    case TProgramArguments::TAction::Run: break;
    }
    TQuilletApp::SetProgramFiles(read.files);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    return wxEntry(wxArgc, wxArgv);
}
