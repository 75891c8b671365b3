/*
 * Reads and writes one registry value, the shell's edit command for HTML files, and leaves
 * building and comparing that command to the shared text rules. Turning the setting off reads the
 * current command first, so that it replaces only one that runs this program.
 */
#include "platform/DefaultEditor.h"

#include "platform/DefaultEditorRules.h"
#include "platform/Registry.h"

namespace {
const char* const kEditCommandKey = "htmlfile\\Shell\\Edit\\Command";

std::string EditCommand()
{
    // Opened at the root, so that reading creates no key.
    TRegistryKey root(TRegRoot::ClassesRoot, "");
    std::string command;
    root.Read(kEditCommandKey, "", command);
    return command;
}
} // namespace

std::string DefaultEditorLocation() { return std::string("HKEY_CLASSES_ROOT\\") + kEditCommandKey; }

std::string DesktopEntryPath() { return std::string(); }

bool IsDefaultHtmlEditor(const std::string& programPath) { return EditCommandRunsProgram(EditCommand(), programPath); }

bool SetDefaultHtmlEditor(const std::string& programPath, bool on, std::string& error)
{
    std::string command;
    // The command that was there is overwritten and not kept, so "off" puts back a fixed one.
    if (on)
        command = EditCommandFor(programPath);
    else if (EditCommandRunsProgram(EditCommand(), programPath))
        command = kPlainEditCommand;
    else
        return true; // another editor is registered: leave it
    TRegistryKey root(TRegRoot::ClassesRoot, "");
    if (!root.Write(kEditCommandKey, "", command)) {
        error = DefaultEditorLocation() + ": access denied";
        return false;
    }
    return true;
}
