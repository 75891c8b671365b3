#include "platform/LoaderTables.h"

#include <gtest/gtest.h>

#ifndef _WIN32

#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct TMapping {
    std::uintptr_t start = 0, end = 0, offset = 0;
    std::string perms, file;
};

std::vector<TMapping> Mappings()
{
    std::vector<TMapping> maps;
    std::ifstream in("/proc/self/maps");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        TMapping m;
        std::string range, device, inode;
        fields >> range >> m.perms >> std::hex >> m.offset >> device >> inode >> m.file;
        m.start = std::stoull(range.substr(0, range.find('-')), nullptr, 16);
        m.end = std::stoull(range.substr(range.find('-') + 1), nullptr, 16);
        maps.push_back(m);
    }
    return maps;
}

const TMapping* MappingOf(const std::vector<TMapping>& maps, const TMemoryRange& r)
{
    for (const TMapping& m : maps)
        if (m.start <= r.start && r.end <= m.end) return &m;
    return nullptr;
}

// How many of the range's pages are in this process's page tables.
size_t ResidentPages(const TMemoryRange& r)
{
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const int fd = open("/proc/self/pagemap", O_RDONLY);
    size_t resident = 0;
    for (std::uintptr_t a = r.start; a < r.end; a += page) {
        std::uint64_t entry = 0;
        if (pread(fd, &entry, sizeof entry, static_cast<off_t>(a / page * sizeof entry)) == sizeof entry)
            resident += entry >> 63;
    }
    close(fd);
    return resident;
}

} // namespace

TEST(LoaderTablesTest, DropsTheRelocationTablesOfLoadedLibrariesAndTheirBytesComeBackFromTheFile)
{
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::vector<TMemoryRange> dropped = DropRelocationTables();
    ASSERT_FALSE(dropped.empty());
    const std::vector<TMapping> maps = Mappings();
    bool standardLibrary = false;
    for (const TMemoryRange& r : dropped) {
        SCOPED_TRACE(r.start);
        EXPECT_EQ(r.start % page, 0u);
        EXPECT_EQ(r.end % page, 0u);
        EXPECT_LT(r.start, r.end);
        // Only pages of a file, never writable, in one mapping.
        const TMapping* m = MappingOf(maps, r);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->perms, "r--p");
        ASSERT_EQ(m->file.front(), '/');
        standardLibrary = standardLibrary || m->file.find("libstdc++") != std::string::npos;
        EXPECT_EQ(ResidentPages(r), 0u);
        // Read again, the pages hold the file's bytes.
        std::vector<char> fromFile(r.end - r.start);
        const int fd = open(m->file.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(pread(fd, fromFile.data(), fromFile.size(), static_cast<off_t>(m->offset + (r.start - m->start))),
                  static_cast<ssize_t>(fromFile.size()));
        close(fd);
        EXPECT_EQ(std::memcmp(fromFile.data(), reinterpret_cast<const void*>(r.start), fromFile.size()), 0);
        EXPECT_EQ(ResidentPages(r), (r.end - r.start) / page);
    }
    EXPECT_TRUE(standardLibrary);

    // A second time the same ranges go again.
    const std::vector<TMemoryRange> again = DropRelocationTables();
    ASSERT_EQ(again.size(), dropped.size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].start, dropped[i].start);
        EXPECT_EQ(again[i].end, dropped[i].end);
        EXPECT_EQ(ResidentPages(again[i]), 0u);
    }

    // A library loaded afterwards is relocated against the loaded ones and runs.
    void* zlib = dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(zlib, nullptr) << dlerror();
    using TVersion = const char* (*)();
    const auto version = reinterpret_cast<TVersion>(dlsym(zlib, "zlibVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version()[0], '1');
    dlclose(zlib);
}

#endif
