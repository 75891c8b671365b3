#include "platform/Shell.h"

#include "platform/ShellSystem.h"

namespace {
std::function<long(const std::string&)>& Handler()
{
    static std::function<long(const std::string&)> h;
    return h;
}
} // namespace

void SetShellOpenHandler(std::function<long(const std::string&)> handler)
{
    Handler() = std::move(handler);
}

long ShellOpen(const std::string& name)
{
    if (Handler()) return Handler()(name);
    // The shell takes at most 259 characters.
    return SystemShellOpen(name.substr(0, 259));
}
