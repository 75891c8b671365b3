#include "app/core/RecentFiles.h"

#include "app/core/SearchText.h"

std::string RecentFileKey(std::string_view name, bool caseSensitiveNames)
{
    return caseSensitiveNames ? std::string(name) : LowerCaseText(name);
}

TRecentList AddRecentFile(const TRecentList& stored, const std::string& fileName, bool caseSensitiveNames)
{
    const std::string key = RecentFileKey(fileName, caseSensitiveNames);
    for (const std::string& entry : stored)
        if (RecentFileKey(entry, caseSensitiveNames) == key) return stored;
    TRecentList list;
    list[0] = key;
    for (std::size_t k = 1; k < kRecentFileCount; ++k) list[k] = stored[k - 1];
    return list;
}

TRecentList RenameRecentFile(const TRecentList& stored, const std::string& from, const std::string& to,
                             bool caseSensitiveNames)
{
    const std::string key = RecentFileKey(from, caseSensitiveNames);
    TRecentList list = stored;
    for (std::string& entry : list)
        if (!entry.empty() && RecentFileKey(entry, caseSensitiveNames) == key)
            entry = RecentFileKey(to, caseSensitiveNames);
    return list;
}

TRecentMenu ShowRecentFiles(const TRecentList& stored, bool caseSensitiveNames)
{
    TRecentList e;
    for (std::size_t k = 0; k < kRecentFileCount; ++k) e[k] = RecentFileKey(stored[k], caseSensitiveNames);

    // Entries are blanked one after the other, each test seeing the blanks
    // made before it, so that of equal entries the last one stays.
    auto blankIfEqual = [&e](std::size_t k, std::size_t a, std::size_t b, std::size_t c) {
        if (!e[k].empty() && (e[k] == e[a] || e[k] == e[b] || e[k] == e[c])) e[k].clear();
    };
    blankIfEqual(0, 1, 2, 3);
    blankIfEqual(1, 0, 2, 3);
    blankIfEqual(2, 1, 0, 3);
    blankIfEqual(3, 1, 2, 0);

    TRecentMenu menu;
    for (std::size_t k = 0; k < kRecentFileCount; ++k) {
        if (e[k].empty()) continue;
        std::string escaped;
        for (const char c : e[k]) {
            escaped += c;
            if (c == '&') escaped += '&';
        }
        menu.shown[k] = true;
        menu.caption[k] = "&" + std::to_string(k + 1) + " " + escaped;
        menu.fileName[k] = e[k];
        menu.separatorShown = true;
    }
    return menu;
}

std::string RecentFileFromCaption(std::string_view caption)
{
    if (caption.size() <= 3) return std::string();
    caption.remove_prefix(3);
    std::string name;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        name += caption[i];
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') ++i;
    }
    return name;
}

std::string RecentFileMissingMessage(std::string_view name)
{
    return "Can't find \"" + std::string(name) + "\". Check to see that the path is correct.";
}

std::string RecentFileMissingLog(std::string_view name)
{
    return "LoadMRUFile: failed to open " + std::string(name) + " from MRU list";
}
