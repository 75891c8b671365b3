#pragma once

#include <cstdint>
#include <string>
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

// Unmaps the pages of the loaded files' read-only mappings (code, constant
// data, symbol tables) that are mapped now and are the file's own, not a
// copy of the process's (such as a debugger's breakpoint or data relocated
// in place). Called as main() starts, they hold what was run and read while
// the program was loaded: the loader's and every library's start-up work,
// some 2.8 MiB for the window. What the program uses later comes back from
// the system's file cache at its first touch (a minor page fault per 64 KiB
// or so). Returns the ranges dropped; nothing where /proc/self does not tell.
std::vector<TMemoryRange> DropPagesReadAtLoad();

// The ranges of `pagemap` (this process's page-map entries of the pages from
// `start` on, 8 bytes each) whose pages are present and the file's own:
// runs of whole pages, for one mapping.
std::vector<TMemoryRange> FilePagesOf(std::uintptr_t start, std::uintptr_t page, const std::string& pagemap);
