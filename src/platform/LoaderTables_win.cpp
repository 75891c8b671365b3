#include "platform/LoaderTables.h"

// Windows applies a module's relocations from its file as it maps it; there
// is no table left mapped for the program to drop.
std::vector<TMemoryRange> DropRelocationTables() { return {}; }

// A module's pages are the system's to trim.
std::vector<TMemoryRange> DropPagesReadAtLoad() { return {}; }
