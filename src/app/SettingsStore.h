#pragma once
#include <string>

#include "app/core/SettingsTable.h"
#include "platform/Registry.h"

// The program's settings key "Software\Brightfold\Quillet" with its
// sections, opened for one command: construct, read or write, let it go.
class TSettingsStore {
public:
    static constexpr const char* kKeyPath = "Software\\Brightfold\\Quillet";

    explicit TSettingsStore(const std::string& keyPath = kKeyPath, TRegRoot root = TRegRoot::CurrentUser);

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    long ReadInteger(const std::string& section, const std::string& key, long def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    bool HasValue(const std::string& section, const std::string& key) const;
    bool SectionExists(const std::string& section) const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, long value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    void DeleteSection(const std::string& section);

    // A key of the settings table, with the table's default, or with
    // `runtimeDefault` for a key whose default the window computes.
    bool ReadBool(const TSettingKey& key) const;
    long ReadInteger(const TSettingKey& key) const;
    long ReadInteger(const TSettingKey& key, long runtimeDefault) const;
    std::string ReadString(const TSettingKey& key) const;
    std::string ReadString(const TSettingKey& key, const std::string& runtimeDefault) const;
    void Write(const TSettingKey& key, bool value);
    void Write(const TSettingKey& key, long value);
    void Write(const TSettingKey& key, int value) { Write(key, static_cast<long>(value)); }
    void Write(const TSettingKey& key, const std::string& value);
    void Write(const TSettingKey& key, const char* value) { Write(key, std::string(value)); }

    void Close() { key_.Close(); }

private:
    TRegistryKey key_;
};
