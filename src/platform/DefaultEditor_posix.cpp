/*
 * Offers the program for HTML files by listing its desktop entry in the user's mimeapps.list.
 * Switching on first makes sure that the entry file exists, then both directions read the list,
 * change its text in memory and write it back. Failures come back as false with the path put
 * before the reason.
 */
#include "platform/DefaultEditor.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "generate/DefaultEditorRules.h"
#include "platform/SafeFile.h"

namespace {

// An XDG base folder: the variable when it holds an absolute path, else the
// given folder under the home folder.
std::string XdgFolder(const char* variable, const char* underHome)
{
    const char* v = std::getenv(variable);
    // A relative value is passed over in favour of the home folder.
    if (v && *v == '/') return v;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/" + underHome;
}

bool ReadIfPresent(const std::string& path, std::string& text, std::string& error)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // A missing file counts as an empty one, so the first association can be added to a list
        // that does not exist yet.
        text.clear();
        return true;
    }
    return ReadFileBytes(path, text, error);
}

bool MakeFolderOf(const std::string& path, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

} // namespace

std::string DefaultEditorLocation() { return XdgFolder("XDG_CONFIG_HOME", ".config") + "/mimeapps.list"; }

std::string DesktopEntryPath()
{
    return XdgFolder("XDG_DATA_HOME", ".local/share") + "/applications/" + kDesktopId;
}

// Looks for the desktop id, so the program path plays no part. An unreadable list gives false and
// its error text is dropped.
bool IsDefaultHtmlEditor(const std::string&)
{
    std::string text, error;
    if (!ReadIfPresent(DefaultEditorLocation(), text, error)) return false;
    return MimeAppsHasAssociation(text, kDesktopId);
}

bool SetDefaultHtmlEditor(const std::string& programPath, bool on, std::string& error)
{
    if (on) {
        const std::string entry = DesktopEntryPath();
        std::error_code ec;
        // An existing entry is kept, even if it names another program path.
        if (!std::filesystem::exists(entry, ec)) {
            if (!MakeFolderOf(entry, error) ||
                !WriteFileSafely(entry, DesktopEntryText(programPath), error)) {
                error = entry + ": " + error;
                return false;
            }
        }
    }
    const std::string list = DefaultEditorLocation();
    std::string text;
    if (!ReadIfPresent(list, text, error)) {
        error = list + ": " + error;
        return false;
    }
    const std::string changed = on ? MimeAppsAddAssociation(text, kDesktopId)
                                   : MimeAppsRemoveAssociation(text, kDesktopId);
    // Nothing to change means no write, so repeated calls leave the file alone.
    if (changed == text) return true;
    if (!MakeFolderOf(list, error) || !WriteFileSafely(list, changed, error)) {
        error = list + ": " + error;
        return false;
    }
    return true;
}
