#include "platform/DefaultEditor.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/DefaultEditorRules.h"
#include "platform/SafeFile.h"
#include "platform/XdgFolder.h"

namespace {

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

std::string DesktopEntryPath() { return XdgFolder("XDG_DATA_HOME", ".local/share") + "/applications/" + kDesktopId; }

// Looks for the desktop id, so the program path plays no part. An unreadable list gives false and
// its error text is dropped.
bool IsDefaultHtmlEditor(const std::string&)
{
    std::string text, error;
    if (!ReadIfPresent(DefaultEditorLocation(), text, error)) return false;
    return MimeAppsHasAssociation(text, kDesktopId);
}

std::string SystemDesktopEntryPath()
{
    // The folders of $XDG_DATA_DIRS (by default /usr/local/share and
    // /usr/share), where a package installs its entry.
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    const std::string list = dirs && *dirs ? dirs : "/usr/local/share/:/usr/share/";
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t colon = list.find(':', start);
        if (colon == std::string::npos) colon = list.size();
        const std::string dir = list.substr(start, colon - start);
        start = colon + 1;
        if (dir.empty() || dir[0] != '/') continue;
        const std::string entry = dir + (dir.back() == '/' ? "" : "/") + "applications/" + kDesktopId;
        std::error_code ec;
        if (std::filesystem::is_regular_file(entry, ec)) return entry;
    }
    return std::string();
}

namespace {

// Removes the user's desktop entry when the program wrote it.
bool RemoveOwnEntry(const std::string& entry, std::string& error)
{
    std::string text;
    if (!ReadIfPresent(entry, text, error)) return false;
    if (!IsEntryWrittenByProgram(text)) return true;
    std::error_code ec;
    std::filesystem::remove(entry, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

} // namespace

bool SetDefaultHtmlEditor(const std::string& programPath, bool on, std::string& error)
{
    // The user's own entry is written only where the system has none (an
    // unpacked copy); one the program wrote goes again with the association,
    // or as soon as the system has an entry that it would hide.
    const std::string entry = DesktopEntryPath();
    const bool systemEntry = !SystemDesktopEntryPath().empty();
    if (on && !systemEntry) {
        std::error_code ec;
        if (!std::filesystem::exists(entry, ec)) {
            if (!MakeFolderOf(entry, error) || !WriteFileSafely(entry, DesktopEntryText(programPath), error)) {
                error = entry + ": " + error;
                return false;
            }
        }
    } else if (!RemoveOwnEntry(entry, error)) {
        error = entry + ": " + error;
        return false;
    }
    const std::string list = DefaultEditorLocation();
    std::string text;
    if (!ReadIfPresent(list, text, error)) {
        error = list + ": " + error;
        return false;
    }
    const std::string changed =
        on ? MimeAppsAddAssociation(text, kDesktopId) : MimeAppsRemoveAssociation(text, kDesktopId);
    if (changed == text) return true;
    if (changed.empty()) {
        // Nothing but the association was in it: the file goes as it came.
        std::error_code ec;
        std::filesystem::remove(list, ec);
        if (!ec) return true;
    }
    if (!MakeFolderOf(list, error) || !WriteFileSafely(list, changed, error)) {
        error = list + ": " + error;
        return false;
    }
    return true;
}
