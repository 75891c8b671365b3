#pragma once
#include <cstdint>

// What a file's stat said when it was loaded or saved, and what it says now.
struct TFileStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // modification time in nanoseconds
    std::uint64_t device = 0;    // 0 where the system has none
    std::uint64_t inode = 0;     // 0 where the system has none
};
