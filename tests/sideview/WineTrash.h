#pragma once
// The Recycle Bin of the Windows program under Wine, for the tests: Wine
// keeps it as the freedesktop.org trash folder of $XDG_DATA_HOME, which
// tools/windows/wine-run points at a folder beside its prefix. (Windows only.)
#include <string>

// Whether the program runs under Wine.
bool UnderWine();

// The Unix file name of a Windows path, empty when there is none.
std::string WineUnixName(const std::string& path);

// The trash's "files" and "info" folders as Windows paths, when
// $XDG_DATA_HOME names a folder that is not the user's own; else `why`.
struct TWineTrash {
    bool ok = false;
    std::string why, files, info;
};
TWineTrash PrivateWineTrash();

// The content of the file that the trash holds for `unixName` (found through
// the entry that records it as the original name), "<none>" when it holds
// none; `takeOut` deletes the entry and the file afterwards.
std::string TrashedCopy(const TWineTrash& trash, const std::string& unixName, bool takeOut = false);
