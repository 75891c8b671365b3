// The settings tree survives a write and a read: every value set, under any
// key and name, reads back from the written file, and writing what was read
// gives the same file. Any file read and written once is written the same
// way the second time, with its lines not understood still in place.
#include <set>
#include <utility>

#include "FuzzCheck.h"
#include "platform/RegistryTree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        TRegistryTree read = TRegistryTree::Parse(text);
        const std::string once = read.Serialize();
        FUZZ_CHECK(TRegistryTree::Parse(once).Serialize() == once);
    }

    // The same bytes as a list of changes: set, create or delete.
    TFuzzInput in(data, size);
    TRegistryTree tree;
    std::set<std::pair<std::string, std::string>> named;
    std::set<std::string> paths;
    while (!in.empty()) {
        const unsigned char op = in.Byte() % 4;
        const std::string path(in.Text());
        paths.insert(path);
        if (op == 0) {
            tree.CreateKey(path);
        } else if (op == 1) {
            tree.DeleteKey(path);
        } else {
            const std::string name(in.Text());
            tree.Set(path, name, std::string(in.Text()));
            named.emplace(path, name);
        }
    }
    const std::string file = tree.Serialize();
    const TRegistryTree back = TRegistryTree::Parse(file);
    for (const auto& [path, name] : named) {
        const std::string* was = tree.Find(path, name);
        const std::string* now = back.Find(path, name);
        FUZZ_CHECK((was == nullptr) == (now == nullptr));
        if (was) FUZZ_CHECK(*was == *now);
    }
    for (const std::string& path : paths) FUZZ_CHECK(tree.KeyExists(path) == back.KeyExists(path));
    FUZZ_CHECK(back.Serialize() == file);
    return 0;
}
