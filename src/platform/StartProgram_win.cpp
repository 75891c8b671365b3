#include "platform/StartProgram.h"

#include <wx/log.h>
#include <wx/utils.h>

bool StartCommandLine(const std::string& commandLine)
{
    if (commandLine.find_first_not_of(" \t") == std::string::npos) return false;
    // The system parses the line itself, as it always has for this command.
    // A failure is the caller's to report, in its own words: wxWidgets' own
    // message would show as a second error box.
    wxLogNull quiet;
    return wxExecute(wxString::FromUTF8(commandLine), wxEXEC_ASYNC | wxEXEC_SHOW_CONSOLE) != 0;
}

const char* CommandLinePathSeparators() { return "\\"; }
