#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The largest settings file the program reads. A bigger one is no file the
// program wrote for itself; reading it would only hold up the start.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t(16) << 20;

// One registry root held in memory: keys named by backslash paths, each with
// named string values. Key and value names compare without regard to ASCII
// case, as the Windows registry does; the spelling first written is kept.
// Serialize/Parse give the text file that stands for the root on systems
// without a registry.
//
// Keys form a tree in which every key stores only its own name, so a deep
// key costs memory, parsing and writing in proportion to its path's length.
// The file lists a key only where it was named itself (its parents are
// implied), in the order keys were first met. Lines of the file that are not
// understood are kept in their place, with the key whose lines they stand
// among, and written back unchanged.
class TRegistryTree {
public:
    TRegistryTree();
    ~TRegistryTree();
    TRegistryTree(TRegistryTree&&) noexcept;
    TRegistryTree& operator=(TRegistryTree&&) noexcept;
    TRegistryTree(const TRegistryTree&) = delete;
    TRegistryTree& operator=(const TRegistryTree&) = delete;

    static TRegistryTree Parse(const std::string& text);
    std::string Serialize() const;

    bool KeyExists(const std::string& path) const;
    // The value, or nullptr when the key or the value is missing.
    const std::string* Find(const std::string& path, const std::string& name) const;
    // Creates the key and its parents when absent.
    void CreateKey(const std::string& path);
    void Set(const std::string& path, const std::string& name, const std::string& value);
    // Deletes the key with all its subkeys and values; false when it did not exist.
    bool DeleteKey(const std::string& path);
    // Every key's full path (parents included), parents before their subkeys.
    std::vector<std::string> KeyPaths() const;

    // "a\\b" from "\\a\\\\b\\": empty parts dropped.
    static std::string NormalizePath(const std::string& path);

private:
    struct TNode;
    TNode* Walk(const std::string& path) const;
    TNode* Make(const std::string& path);
    void List(TNode* node);

    std::unique_ptr<TNode> root_;
    std::vector<std::string> head_;          // lines before the first key line
    std::map<std::uint64_t, TNode*> listed_; // keys with a line of their own, in file order
    std::uint64_t nextOrder_ = 1;
};
