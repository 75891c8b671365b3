#pragma once

#include <cstdint>
#include <vector>

// A stretch of this process's address space, [start, end).
struct TMemoryRange {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
};

// The dynamic loader reads each loaded library's relocation tables once,
// while it loads it (the program's own too); afterwards they only sit in the
// process's resident memory (3.4 MiB over the window's libraries, 1.8 of it
// wxWidgets' core). Unmaps this process's pages of those tables, for every
// library loaded so far: they are read-only pages of the files, so they stay
// in the system's file cache and come back from the file unchanged should
// anything read them again. The tables of lazily bound calls stay. Returns
// the ranges dropped (whole pages); nothing where the system does not load
// programs so.
std::vector<TMemoryRange> DropRelocationTables();
