#pragma once
#include <string>

#include "platform/Registry.h"

// The program's settings key "Software\Brightfold\Quillet" with its
// sections, opened for one command: construct, read or write, let it go.
class TSettingsStore {
public:
    static constexpr const char* kKeyPath = "Software\\Brightfold\\Quillet";

    explicit TSettingsStore(const std::string& keyPath = kKeyPath,
                            TRegRoot root = TRegRoot::CurrentUser);

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    long ReadInteger(const std::string& section, const std::string& key, long def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    bool HasValue(const std::string& section, const std::string& key) const;
    bool SectionExists(const std::string& section) const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, long value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    void DeleteSection(const std::string& section);

    void Close() { key_.Close(); }

private:
    TRegistryKey key_;
};
