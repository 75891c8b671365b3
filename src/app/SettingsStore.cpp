#include "app/SettingsStore.h"

#include "app/SettingsValue.h"

TSettingsStore::TSettingsStore(const std::string& keyPath, TRegRoot root) : key_(root, keyPath) {}

std::string TSettingsStore::ReadString(const std::string& section, const std::string& key,
                                       const std::string& def) const
{
    std::string v;
    return key_.Read(section, key, v) ? v : def;
}

long TSettingsStore::ReadInteger(const std::string& section, const std::string& key, long def) const
{
    std::string v;
    return key_.Read(section, key, v) ? ParseSettingInteger(v, def) : def;
}

bool TSettingsStore::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TSettingsStore::HasValue(const std::string& section, const std::string& key) const
{
    std::string v;
    return key_.Read(section, key, v);
}

bool TSettingsStore::SectionExists(const std::string& section) const
{
    return key_.SubKeyExists(section);
}

void TSettingsStore::WriteString(const std::string& section, const std::string& key,
                                 const std::string& value)
{
    key_.Write(section, key, value);
}

void TSettingsStore::WriteInteger(const std::string& section, const std::string& key, long value)
{
    key_.Write(section, key, FormatSettingInteger(value));
}

void TSettingsStore::WriteBool(const std::string& section, const std::string& key, bool value)
{
    key_.Write(section, key, FormatSettingBool(value));
}

void TSettingsStore::DeleteSection(const std::string& section) { key_.DeleteSubKey(section); }
