// The engine from its module, loaded the first time the pane is shown and
// kept for the rest of the run (WebKitGTK cannot be unloaded).
#include "livepreview/PreviewEngineModule.h"

#include <dlfcn.h>

namespace {

std::string& ModuleFile()
{
    static std::string file = kPreviewEngineModule;
    return file;
}

} // namespace

void UsePreviewEngineModule(const std::string& file) { ModuleFile() = file; }

std::unique_ptr<TPreviewEngine> MakePreviewEngine(wxWindow* parent, TPreviewEvents events, std::string& problem)
{
    problem.clear();
    // dlopen from this program (not from a library) searches the program's
    // run path, where libpeekhost.so is found too. A module loaded before
    // comes back with the same handle.
    void* module = dlopen(ModuleFile().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        problem = why ? why : ModuleFile() + ": cannot be loaded";
        return nullptr;
    }
    auto make = reinterpret_cast<TMakePreviewEngineEntry>(dlsym(module, kPreviewEngineEntry));
    if (!make) {
        problem = ModuleFile() + ": has no " + kPreviewEngineEntry;
        return nullptr;
    }
    return std::unique_ptr<TPreviewEngine>(make(parent, &events));
}
