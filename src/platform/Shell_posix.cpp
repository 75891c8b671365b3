#include "platform/ShellSystem.h"

#include <wx/utils.h>

// The desktop's opener; on GTK it lives in the window library, so this file
// joins the window layer (see src/platform/CMakeLists.txt).
long SystemShellOpen(const std::string& name)
{
    wxString target = wxString::FromUTF8(name);
    bool ok = target.Contains("://") ? wxLaunchDefaultBrowser(target) : wxLaunchDefaultApplication(target);
    return ok ? 42 : 2; // 2: the file or its program was not found
}
