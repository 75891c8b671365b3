#include "platform/UserName.h"

#include <pwd.h>
#include <unistd.h>

std::string SetupUserName()
{
    // The full name is the first comma-separated field of the account's comment.
    const passwd* pw = ::getpwuid(::getuid());
    if (!pw || !pw->pw_gecos) return std::string();
    std::string gecos = pw->pw_gecos;
    return gecos.substr(0, gecos.find(','));
}
