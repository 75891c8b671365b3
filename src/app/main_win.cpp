#include "app/QuilletApp.h"
#include "check/CheckCommand.h"

wxIMPLEMENT_APP_NO_MAIN(TQuilletApp);

// mingw's start-up calls main() in a program of the window subsystem too.
int main(int argc, char** argv)
{
    // quillet --check: the checker alone, before any window system starts.
    if (IsCheckCommand(argc, argv)) return RunCheckCommandLine(argc, argv);
    return wxEntry(argc, argv);
}
