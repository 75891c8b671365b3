#include "platform/LoaderTables.h"

#include <elf.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct TTables {
    std::uintptr_t page = 4096;
    std::vector<TMemoryRange> dropped;
};

// The relocation tables' tags with the tags of their sizes in bytes. The
// call tables of lazy binding (DT_JMPREL) are read at each first call, so
// they are not among them.
constexpr std::int64_t kTables[][2] = {
    {DT_RELA, DT_RELASZ},
    {DT_REL, DT_RELSZ},
#ifdef DT_RELR
    {DT_RELR, DT_RELRSZ},
#endif
};

// Whether [start, end) lies in one loaded segment that is never writable and
// outside the part made read-only after relocation (whose pages may be the
// process's own copies).
bool InReadOnlyFilePages(const dl_phdr_info& info, std::uintptr_t start, std::uintptr_t end)
{
    bool inSegment = false;
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info.dlpi_phdr[i];
        const std::uintptr_t from = info.dlpi_addr + ph.p_vaddr;
        const std::uintptr_t to = from + ph.p_memsz;
        if (ph.p_type == PT_GNU_RELRO && start < to && from < end) return false;
        if (ph.p_type == PT_LOAD && from <= start && end <= to && ph.p_filesz == ph.p_memsz)
            inSegment = inSegment || (ph.p_flags & PF_W) == 0;
        if (ph.p_type == PT_LOAD && start < to && from < end && (ph.p_flags & PF_W) != 0) return false;
    }
    return inSegment;
}

int DropTablesOf(dl_phdr_info* info, size_t, void* data)
{
    TTables& tables = *static_cast<TTables*>(data);
    const ElfW(Dyn)* dynamic = nullptr;
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_DYNAMIC)
            dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
    if (!dynamic) return 0;
    for (const auto& table : kTables) {
        std::uintptr_t address = 0, size = 0;
        for (const ElfW(Dyn)* d = dynamic; d->d_tag != DT_NULL; ++d) {
            if (d->d_tag == table[0]) address = d->d_un.d_ptr;
            if (d->d_tag == table[1]) size = d->d_un.d_val;
        }
        if (address == 0 || size == 0) continue;
        // The loader moves the table's address by the load address in the
        // dynamic section it may write to; where it did not, that is done here.
        if (address < info->dlpi_addr) address += info->dlpi_addr;
        const std::uintptr_t start = (address + tables.page - 1) / tables.page * tables.page;
        const std::uintptr_t end = (address + size) / tables.page * tables.page;
        if (end <= start || !InReadOnlyFilePages(*info, address, address + size)) continue;
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
            tables.dropped.push_back({start, end});
    }
    return 0;
}

} // namespace

std::vector<TMemoryRange> DropRelocationTables()
{
    TTables tables;
    const long page = sysconf(_SC_PAGESIZE);
    if (page > 0) tables.page = static_cast<std::uintptr_t>(page);
    dl_iterate_phdr(DropTablesOf, &tables);
    return tables.dropped;
}

std::vector<TMemoryRange> FilePagesOf(std::uintptr_t start, std::uintptr_t page, const std::string& pagemap)
{
    // An entry's bit 63: present; bit 61: a page of a file (or shared).
    constexpr std::uint64_t kPresent = 1ull << 63, kFile = 1ull << 61;
    std::vector<TMemoryRange> ranges;
    for (size_t i = 0; i + 8 <= pagemap.size(); i += 8) {
        std::uint64_t entry = 0;
        for (int b = 7; b >= 0; --b) entry = entry << 8 | static_cast<unsigned char>(pagemap[i + b]);
        if ((entry & (kPresent | kFile)) != (kPresent | kFile)) continue;
        const std::uintptr_t at = start + i / 8 * page;
        if (!ranges.empty() && ranges.back().end == at)
            ranges.back().end = at + page;
        else
            ranges.push_back({at, at + page});
    }
    return ranges;
}

std::vector<TMemoryRange> DropPagesReadAtLoad()
{
    const long pageSize = sysconf(_SC_PAGESIZE);
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    std::ifstream maps("/proc/self/maps");
    std::vector<TMemoryRange> dropped;
    if (pageSize <= 0 || pagemap < 0 || !maps) {
        if (pagemap >= 0) close(pagemap);
        return dropped;
    }
    const auto page = static_cast<std::uintptr_t>(pageSize);
    // The read-only mappings of files first: reading the map file
    // allocates, and nothing is dropped while it is read.
    std::vector<TMemoryRange> readOnly;
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, file;
        fields >> range >> perms >> offset >> device >> inode >> file;
        if ((perms != "r-xp" && perms != "r--p") || file.empty() || file[0] != '/') continue;
        const size_t dash = range.find('-');
        readOnly.push_back({std::stoull(range.substr(0, dash), nullptr, 16), std::stoull(range.substr(dash + 1), nullptr, 16)});
    }
    for (const TMemoryRange& mapping : readOnly) {
        std::string entries((mapping.end - mapping.start) / page * 8, '\0');
        const ssize_t got = pread(pagemap, entries.data(), entries.size(), static_cast<off_t>(mapping.start / page * 8));
        if (got <= 0) continue;
        entries.resize(static_cast<size_t>(got));
        for (const TMemoryRange& r : FilePagesOf(mapping.start, page, entries))
            if (madvise(reinterpret_cast<void*>(r.start), r.end - r.start, MADV_DONTNEED) == 0) dropped.push_back(r);
    }
    close(pagemap);
    return dropped;
}
