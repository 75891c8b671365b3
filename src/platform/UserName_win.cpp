#include "platform/UserName.h"

#include <wx/buffer.h>
#include <wx/log.h>
#include <wx/string.h>
#include <wx/msw/registry.h>

std::string SetupUserName()
{
    // Read only: a missing key is left missing, not created.
    wxLogNull quiet;
    wxRegKey key(wxRegKey::HKCU, "Software\\Microsoft\\MS Setup (ACME)\\User Info");
    wxString name;
    if (!key.Exists() || !key.HasValue("DefName") || !key.QueryValue("DefName", name)) return std::string();
    return name.utf8_string();
}
