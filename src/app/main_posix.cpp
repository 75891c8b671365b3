#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/core/MainRules.h"
#include "app/QuilletApp.h"
#include "check/CheckCommand.h"

wxIMPLEMENT_APP_NO_MAIN(TQuilletApp);

// The program's own options come first, before the window system starts
// (so --help and --version work without a display), and the file names
// stay the bytes the system gave, whatever their encoding. The window
// system sees no argument of the user's, so a file named like one of its
// options still opens.
int main(int argc, char** argv)
{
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
