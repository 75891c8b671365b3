/*
 * Offers a file's bytes through one view, backed by a read-only mapping or by a string, and drops
 * the earlier backing at each Open, so views taken before it no longer hold.
 */
#include "platform/MappedFile.h"

#include "platform/SafeFile.h"

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

TMappedFile::~TMappedFile() { Release(); }

void TMappedFile::Release()
{
#ifndef _WIN32
    if (map_) ::munmap(map_, mapLength_);
#endif
    map_ = nullptr;
    mapLength_ = 0;
    copy_.clear();
    view_ = std::string_view();
}

bool TMappedFile::Open(const std::string& path, std::string& error)
{
    Release();
#ifndef _WIN32
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st;
    // A mapping of length 0 fails, so an empty file goes to the plain read below, as does anything
    // that is not a regular file.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        // The mapping outlives the descriptor, which can be closed at once.
        if (p != MAP_FAILED) {
            ::close(fd);
            map_ = p;
            mapLength_ = static_cast<std::size_t>(st.st_size);
            view_ = std::string_view(static_cast<const char*>(p), mapLength_);
            return true;
        }
    }
    ::close(fd);
#endif
    // Empty files and systems without mapping: read it all.
    if (!ReadFileBytes(path, copy_, error)) return false;
    view_ = copy_;
    return true;
}
