#pragma once
#include <map>
#include <string>
#include <vector>

// One registry root held in memory: keys named by backslash paths, each with
// named string values. Key and value names compare without regard to ASCII
// case, as the Windows registry does; the spelling first written is kept.
// Serialize/Parse give the text file that stands for the root on systems
// without a registry.
class TRegistryTree {
public:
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
    std::vector<std::string> KeyPaths() const;

    // "a\\b" from "\\a\\\\b\\": empty parts dropped.
    static std::string NormalizePath(const std::string& path);

private:
    struct TValue {
        std::string name;
        std::string value;
    };
    struct TKey {
        std::string path;                      // as first written
        std::map<std::string, TValue> values;  // by lower-case name
    };
    std::map<std::string, TKey> keys_; // by lower-case path
};
