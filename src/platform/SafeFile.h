#pragma once
#include <cstddef>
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

// The program's own files (recovery copies): written the same way, but
// readable by the owner only (0600 where the system has modes) and never
// through a link: whatever has the name, a symbolic link included, is
// replaced by the new file.
bool WriteOwnFileSafely(const std::string& path, std::string_view bytes, std::string& error);

// The new file of a safe write has no name until it is complete where the
// system allows it (Linux: O_TMPFILE), so that a crash in the middle of a
// save leaves nothing behind; elsewhere it is a hidden file beside the
// target, and each save removes the ones that an ended process of this
// program left in its folder. Tests switch the unnamed files off to try the
// named ones.
void UseUnnamedTempFiles(bool on);

// Whether a process of this id may be running (true when that cannot be
// told): the program's temporary and lock files name their process.
bool ProcessMayRun(long long pid);

// Why a read failed.
enum class TReadFailure {
    None,
    System,         // the system's reason is in `error`
    NotRegularFile, // a folder, FIFO, device or socket: nothing was read
    TooLarge,       // larger than the limit given: nothing was kept
};

inline constexpr std::size_t kNoReadLimit = static_cast<std::size_t>(-1);

// Reads the whole of a regular file: every file the program reads goes
// through here. The file is opened without waiting (a FIFO with no writer
// would otherwise block for good) and refused before a byte is read unless it
// is a regular file, so that a device such as /dev/zero is never read
// without end. A file larger than `maxBytes` is refused too. On failure `out`
// is left empty, `error` gets the reason ("Is a directory", "not a regular
// file", "File too large", or the system's) and `why`, when given, the kind.
bool ReadFileBytes(const std::string& path, std::string& out, std::string& error, TReadFailure* why = nullptr,
                   std::size_t maxBytes = kNoReadLimit);

// "<path> is not a regular file and cannot be opened."
inline std::string NotRegularFileMessage(const std::string& path)
{
    return path + " is not a regular file and cannot be opened.";
}

// Adds `bytes` at the end of the file, creating it when missing; false when
// it cannot be written.
bool AppendFileBytes(const std::string& path, std::string_view bytes);

// Lets a write that passes the process's file-size limit fail with an error
// (which a save reports) instead of ending the program with the unsaved text.
// Called once at start-up.
void PrepareSafeWrites();
