#include "platform/Shell.h"

#include "platform/ShellSystem.h"

namespace {
std::function<long(const std::string&)>& Handler()
{
    static std::function<long(const std::string&)> h;
    return h;
}
} // namespace

void SetShellOpenHandler(std::function<long(const std::string&)> handler) { Handler() = std::move(handler); }

long ShellOpen(const std::string& name)
{
    if (Handler()) return Handler()(name);
    // Handed on whole: a shortened name would open another file, or none.
    return SystemShellOpen(name);
}
