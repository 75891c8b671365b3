#include "platform/UserName.h"

#ifdef __WXMSW__
#include "platform/Registry.h"
#else
#include <pwd.h>
#include <unistd.h>
#endif

std::string SetupUserName()
{
#ifdef __WXMSW__
    TRegistryKey key(TRegRoot::CurrentUser, "Software\\Microsoft\\MS Setup (ACME)\\User Info");
    std::string name;
    key.Read("", "DefName", name);
    return name;
#else
    // The full name is the first comma-separated field of the account's comment.
    const passwd* pw = ::getpwuid(::getuid());
    if (!pw || !pw->pw_gecos) return std::string();
    std::string gecos = pw->pw_gecos;
    return gecos.substr(0, gecos.find(','));
#endif
}
