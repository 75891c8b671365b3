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
#include <sys/mman.h>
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

// A page-map entry as the kernel writes it: 8 bytes, least significant first.
std::string Entry(std::uint64_t value)
{
    std::string bytes(8, '\0');
    for (int b = 0; b < 8; ++b) bytes[b] = static_cast<char>(value >> (8 * b) & 0xff);
    return bytes;
}

std::uintptr_t PageOf(const void* address)
{
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return reinterpret_cast<std::uintptr_t>(address) / page * page;
}

} // namespace

TEST(LoaderTablesTest, FilePagesAreThePresentPagesOfTheFileInRuns)
{
    const std::uint64_t present = 1ull << 63, swapped = 1ull << 62, file = 1ull << 61;
    struct TCase {
        std::vector<std::uint64_t> entries;
        std::vector<std::pair<int, int>> pages; // [first, last) page of each range
    } cases[] = {
        {{}, {}},
        {{present | file}, {{0, 1}}},
        {{present | file | 0x1234, present | file, present | file}, {{0, 3}}},
        // The process's own copy, a page not mapped, a page swapped out.
        {{present, 0, swapped, file}, {}},
        {{present | file, present, present | file, 0, present | file, present | file}, {{0, 1}, {2, 3}, {4, 6}}},
    };
    const std::uintptr_t start = 0x10000, page = 4096;
    for (const TCase& c : cases) {
        std::string pagemap;
        for (std::uint64_t e : c.entries) pagemap += Entry(e);
        const std::vector<TMemoryRange> ranges = FilePagesOf(start, page, pagemap);
        ASSERT_EQ(ranges.size(), c.pages.size()) << c.entries.size();
        for (size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].start, start + c.pages[i].first * page);
            EXPECT_EQ(ranges[i].end, start + c.pages[i].second * page);
        }
    }
}

// Code run and constants read before leave the page tables and come back
// when used again; a page the process holds a copy of (a debugger's
// breakpoint, a library that patches its own code) stays as it is.
TEST(LoaderTablesTest, DropsTheCodeAndConstantsReadSoFarButNotTheProcesssOwnCopies)
{
    void* zlib = dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(zlib, nullptr) << dlerror();
    using TVersion = const char* (*)();
    const auto version = reinterpret_cast<TVersion>(dlsym(zlib, "zlibVersion"));
    ASSERT_NE(version, nullptr);
    // A second function of the library on a page of its own, made the
    // process's copy (the same bytes written back).
    void* copied = nullptr;
    for (const char* name : {"crc32", "adler32", "deflate", "inflate", "compress2", "uncompress", "gzopen"}) {
        void* f = dlsym(zlib, name);
        if (f && PageOf(f) != PageOf(reinterpret_cast<void*>(version))) copied = f;
    }
    ASSERT_NE(copied, nullptr);
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* copy = reinterpret_cast<volatile unsigned char*>(PageOf(copied));
    ASSERT_EQ(mprotect(const_cast<unsigned char*>(copy), page, PROT_READ | PROT_WRITE | PROT_EXEC), 0);
    copy[0] = copy[0];
    ASSERT_EQ(mprotect(const_cast<unsigned char*>(copy), page, PROT_READ | PROT_EXEC), 0);
    // The library's version, a constant text of its own.
    const char* text = version();
    EXPECT_EQ(text[0], '1');
    const TMemoryRange textPage{PageOf(text), PageOf(text) + page};
    const TMemoryRange versionPage{PageOf(reinterpret_cast<void*>(version)),
                                   PageOf(reinterpret_cast<void*>(version)) + page};
    const TMemoryRange copyPage{PageOf(copied), PageOf(copied) + page};
    ASSERT_EQ(ResidentPages(versionPage), 1u);
    ASSERT_EQ(ResidentPages(textPage), 1u);

    const std::vector<TMemoryRange> dropped = DropPagesReadAtLoad();
    EXPECT_EQ(ResidentPages(versionPage), 0u);
    EXPECT_EQ(ResidentPages(textPage), 0u);
    EXPECT_EQ(ResidentPages(copyPage), 1u);
    bool versionDropped = false;
    for (const TMemoryRange& r : dropped) {
        versionDropped = versionDropped || (r.start <= versionPage.start && versionPage.end <= r.end);
        EXPECT_FALSE(r.start < copyPage.end && copyPage.start < r.end);
    }
    EXPECT_TRUE(versionDropped);
    // Used again, code and text are read back from the file.
    EXPECT_EQ(std::string(version()), std::string(text));
    EXPECT_EQ(ResidentPages(versionPage), 1u);
    EXPECT_EQ(ResidentPages(textPage), 1u);
    dlclose(zlib);
}

TEST(LoaderTablesTest, DropsTheRelocationTablesOfLoadedLibrariesAndTheirBytesComeBackFromTheFile)
{
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // The calls the residency check makes are bound to their libraries before
    // the drop: a first call reads the loader's tables, and the pages around
    // what it reads are mapped again with them.
    int local = 0;
    ResidentPages({PageOf(&local), PageOf(&local) + page});
    const std::vector<TMemoryRange> dropped = DropRelocationTables();
    std::vector<size_t> resident;
    for (const TMemoryRange& r : dropped) resident.push_back(ResidentPages(r));
    ASSERT_FALSE(dropped.empty());
    const std::vector<TMapping> maps = Mappings();
    bool standardLibrary = false;
    for (size_t i = 0; i < dropped.size(); ++i) {
        const TMemoryRange& r = dropped[i];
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
        EXPECT_EQ(resident[i], 0u);
    }
    // Read again, the pages hold the file's bytes. (Only now: reading one
    // range maps its neighbours in the file cache as well.)
    for (const TMemoryRange& r : dropped) {
        SCOPED_TRACE(r.start);
        const TMapping* m = MappingOf(maps, r);
        ASSERT_NE(m, nullptr);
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
    resident.clear();
    for (const TMemoryRange& r : again) resident.push_back(ResidentPages(r));
    ASSERT_EQ(again.size(), dropped.size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].start, dropped[i].start);
        EXPECT_EQ(again[i].end, dropped[i].end);
        EXPECT_EQ(resident[i], 0u);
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
