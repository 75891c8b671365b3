#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/FileStamp.h"

// Where recovery copies live and who owns them.
//
// Each running Quillet holds an exclusive lock on a lock file of its own in
// the recovery folder for as long as it runs; the system drops the lock when
// the process ends, however it ends. A copy whose lock can be taken belongs
// to a Quillet that is no longer running. The lock file holds the owner's
// process id and start time, for people looking at the folder.

// The recovery folder ($XDG_STATE_HOME/quillet/recovery, else
// ~/.local/state/quillet/recovery; on Windows the local application data
// folder), created with its parents. Ends with a path separator; empty when
// it cannot be made or must not be used.
//
// Only its owner may read the unsaved text in it: where the system has
// owners and modes, a folder of this user's is made 0700, and one that
// belongs to another user, or that others could still write, is refused;
// `refusal` then says why (empty when the folder just could not be made).
// Windows keeps the folder in the user's own profile, whose rights already
// keep other users out.
std::string RecoveryFolder(std::string* refusal = nullptr);

// Tests point the folder somewhere of their own.
void SetRecoveryFolder(const std::string& folder);

// An exclusive lock on one file, held until the object goes.
class TFileLock {
public:
    ~TFileLock();
    // Takes the lock without waiting, creating the file when missing (for
    // the owner only), and writes `contents` into it when given. Null when
    // another process holds it, or when the name is a link: a lock file is
    // never opened through one.
    static std::unique_ptr<TFileLock> TryTake(const std::string& path, const std::string& contents = std::string());
    const std::string& Path() const { return path_; }

private:
    TFileLock() = default;
    std::string path_;
    long long handle_ = -1;
};

// This process's recovery name, "<pid>-<start time>", unique among running
// and earlier Quillets.
std::string RecoveryInstanceName();

// The stamp of a file as stat gives it (exists false when it cannot be stat'ed).
TFileStamp ReadFileStamp(const std::string& path);

// The names ("<name>.qrc") of the copies in `folder`.
std::vector<std::string> ListRecoveryCopies(const std::string& folder);
// The names ("<name>.lock") of the lock files in `folder`.
std::vector<std::string> ListRecoveryLocks(const std::string& folder);

bool RemoveFileIfPresent(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
