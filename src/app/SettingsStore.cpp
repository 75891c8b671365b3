/*
 * Gives typed access to settings kept as text under one key, `key_`. The calls that take a section
 * and a name do the converting and the storage access. Those that take a table row check its type,
 * then pass its section, name and default on to them.
 */
#include "app/SettingsStore.h"

#include <cassert>

#include "app/core/SettingsValue.h"

TSettingsStore::TSettingsStore(const std::string& keyPath, TRegRoot root) : key_(root, keyPath) {}

std::string TSettingsStore::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    std::string v;
    // The default stands in only when the read fails; a value that was read is returned as it is,
    // even if empty.
    return key_.Read(section, key, v) ? v : def;
}

long TSettingsStore::ReadInteger(const std::string& section, const std::string& key, long def) const
{
    std::string v;
    // The default has two uses: it is returned when nothing could be read, and it is handed to the
    // parser along with the text that was.
    return key_.Read(section, key, v) ? ParseSettingInteger(v, def) : def;
}

bool TSettingsStore::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    // Goes through the integer reader, so any number but 0 counts as true: a stored 2 reads as
    // true. The default makes the same trip as 1 or 0.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TSettingsStore::HasValue(const std::string& section, const std::string& key) const
{
    std::string v;
    return key_.Read(section, key, v);
}

bool TSettingsStore::SectionExists(const std::string& section) const { return key_.SubKeyExists(section); }

void TSettingsStore::WriteString(const std::string& section, const std::string& key, const std::string& value)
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

// A key read or written as another type than its row says is a slip of the
// caller; debug builds stop on it.
bool TSettingsStore::ReadBool(const TSettingKey& k) const
{
    // The assert is gone when NDEBUG is defined; the value is then read as a bool whatever the
    // row's type.
    assert(k.type == TSettingType::Bool);
    return ReadBool(k.section, k.name, k.def.boolValue);
}

// The type check is left to the overload called here, which takes the default as an argument.
long TSettingsStore::ReadInteger(const TSettingKey& k) const { return ReadInteger(k, k.def.integerValue); }

// For a default known only at run time: `runtimeDefault` is used in place of the row's own, which
// is ignored.
long TSettingsStore::ReadInteger(const TSettingKey& k, long runtimeDefault) const
{
    assert(k.type == TSettingType::Integer);
    return ReadInteger(k.section, k.name, runtimeDefault);
}

std::string TSettingsStore::ReadString(const TSettingKey& k) const { return ReadString(k, k.def.stringValue); }

std::string TSettingsStore::ReadString(const TSettingKey& k, const std::string& runtimeDefault) const
{
    assert(k.type == TSettingType::String);
    return ReadString(k.section, k.name, runtimeDefault);
}

// The type of `value` picks the overload, and it must match the row. A string literal would land
// here, since a pointer converts to bool before it converts to std::string, so text has to be
// passed as a std::string.
void TSettingsStore::Write(const TSettingKey& k, bool value)
{
    assert(k.type == TSettingType::Bool);
    WriteBool(k.section, k.name, value);
}

void TSettingsStore::Write(const TSettingKey& k, long value)
{
    assert(k.type == TSettingType::Integer);
    WriteInteger(k.section, k.name, value);
}

void TSettingsStore::Write(const TSettingKey& k, const std::string& value)
{
    assert(k.type == TSettingType::String);
    WriteString(k.section, k.name, value);
}
