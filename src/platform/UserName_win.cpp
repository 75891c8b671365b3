#include "platform/UserName.h"

#include "platform/Registry.h"

std::string SetupUserName()
{
    TRegistryKey key(TRegRoot::CurrentUser, "Software\\Microsoft\\MS Setup (ACME)\\User Info");
    std::string name;
    key.Read("", "DefName", name);
    return name;
}
