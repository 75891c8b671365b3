#pragma once
#include "app/SettingsTable.h"

// The settings of checking as you type and of Format Document.
namespace QuilletSettings {
inline constexpr TSettingKey kCheckMarkup{"check", "markup", TSettingType::Bool, true};
inline constexpr TSettingKey kCheckWarnings{"check", "warnings", TSettingType::Bool, true};
inline constexpr TSettingKey kCheckSpelling{"check", "spelling", TSettingType::Bool, true};
// The language of pages that declare none (a dictionary name or a tag: "en-US").
inline constexpr TSettingKey kCheckLanguage{"check", "language", TSettingType::String, "en-US"};
// Documents larger than this (in KB) are not checked as you type.
inline constexpr TSettingKey kCheckSizeLimit{"check", "sizelimit", TSettingType::Integer, 4096};
inline constexpr TSettingKey kCheckProblemsList{"check", "problemslist", TSettingType::Bool, true};
inline constexpr TSettingKey kFormatIndent{"format", "indent", TSettingType::Integer, 2};
inline constexpr TSettingKey kFormatWrap{"format", "wrap", TSettingType::Integer, 0};
} // namespace QuilletSettings
