/*
 * Reads one directory stream, putting each entry through the cheap tests first: the listing's
 * type, then the caller's filter, and a stat only where still needed. Matches are appended, so
 * what `entries` already holds stays. A cancelled pass also returns true, with the entries read so
 * far.
 */
#include "platform/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

bool ReadFolderEntries(const std::string& folder, TFolderPart part, std::vector<TFolderEntry>& entries,
                       const std::function<bool(const std::string& name)>& wanted,
                       const std::atomic<bool>* cancelled)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir) return false;
    // Belongs to `dir`: closedir closes it too.
    const int fd = dirfd(dir);
    while (const dirent* e = readdir(dir)) {
        if (cancelled && *cancelled) break;
        if (e->d_name[0] == '.') continue; // hidden, "." and ".."
        // The listing's own type, where the file system gives one; a link
        // counts as what it points to.
        const unsigned char type = e->d_type;
        const bool known = type != DT_UNKNOWN && type != DT_LNK;
        // A plain file when folders are wanted gives false != true and is skipped without a stat.
        if (known && (type == DT_DIR) != (part == TFolderPart::Folders)) continue;
        const std::string name = e->d_name;
        if (wanted && !wanted(name)) continue;
        TFolderEntry entry;
        if (part == TFolderPart::Files || !known) {
            struct stat st;
            // Flag 0 follows links; a broken one is still listed under Files, with size 0 and
            // timeKnown false.
            if (fstatat(fd, e->d_name, &st, 0) == 0) {
                if (S_ISDIR(st.st_mode) != (part == TFolderPart::Folders)) continue;
                entry.size = static_cast<std::uint64_t>(st.st_size);
                entry.modified = static_cast<std::int64_t>(st.st_mtime);
                entry.timeKnown = true;
            } else if (part == TFolderPart::Folders) {
                continue; // a broken link is no folder
            }
        }
        entry.name = name;
        entries.push_back(std::move(entry));
    }
    closedir(dir);
    return true;
}
