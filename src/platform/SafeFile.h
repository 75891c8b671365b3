#pragma once
#include <string>
#include <string_view>

// Writing and reading whole files without putting the user's file at risk.
// Paths are UTF-8.

// Writes `bytes` to a new file beside `path`, flushes it to the disk and only
// then renames it over `path`, so that `path` holds either its old contents or
// all of the new ones. An existing file keeps its permissions; a symbolic link
// is followed, so the link stays a link and the file it names is replaced.
// An existing file that may not be written is refused, even where its folder
// would allow the rename. On failure the new file is removed, `path` is left
// as it was, and `error` gets the system's reason ("Permission denied",
// "File too large", ...).
bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error);

// Reads the whole file. On failure `out` is left empty and `error` gets the
// system's reason.
bool ReadFileBytes(const std::string& path, std::string& out, std::string& error);

// Adds `bytes` at the end of the file, creating it when missing; false when
// it cannot be written.
bool AppendFileBytes(const std::string& path, std::string_view bytes);

// Lets a write that passes the process's file-size limit fail with an error
// (which a save reports) instead of ending the program with the unsaved text.
// Called once at start-up.
void PrepareSafeWrites();
