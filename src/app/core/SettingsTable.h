#pragma once
#include <string>
#include <vector>

#include "app/core/PreferenceDefaults.h"
#include "app/core/Preferences.h"
#include "dialogs/core/FontMarkup.h"
#include "dialogs/core/LineMarkup.h"
#include "generate/core/Templates.h"

// Every key of the settings store: its section, its name, its type and its
// default, written once (in SettingsRows.h), and for a preference the member
// it fills and the options dialog's control that shows it. The window layer
// reads and writes through these rows (TSettingsStore's overloads that take a
// TSettingKey); ReadPreferences, WritePreferences and the options dialog's
// load and store are loops over them.

enum class TSettingType { Bool, Integer, String };

struct TSettingDefault {
    TSettingType type;
    bool boolValue = false;
    long integerValue = 0;
    const char* stringValue = "";

    constexpr TSettingDefault(bool v) : type(TSettingType::Bool), boolValue(v) {}
    constexpr TSettingDefault(int v) : type(TSettingType::Integer), integerValue(v) {}
    constexpr TSettingDefault(long v) : type(TSettingType::Integer), integerValue(v) {}
    constexpr TSettingDefault(const char* v) : type(TSettingType::String), stringValue(v) {}
};

// The TPreferences member a row fills, of the row's type.
struct TPreferenceMember {
    bool TPreferences::*boolMember = nullptr;
    int TPreferences::*integerMember = nullptr;
    std::string TPreferences::*stringMember = nullptr;

    constexpr TPreferenceMember() = default;
    constexpr TPreferenceMember(bool TPreferences::*m) : boolMember(m) {}
    constexpr TPreferenceMember(int TPreferences::*m) : integerMember(m) {}
    constexpr TPreferenceMember(std::string TPreferences::*m) : stringMember(m) {}
    constexpr bool Empty() const { return !boolMember && !integerMember && !stringMember; }
};

// How the options dialog's control shows a row: a check box or a text
// field holding the value, a check box holding its opposite, a multi-line
// field (edited with "\n", stored with CR LF).
enum class TShownAs { Value, Inverted, Lines };

struct TSettingKey {
    const char* section;
    const char* name;
    TSettingType type;
    TSettingDefault def;
    // The default shown here stands in for one the window computes at run
    // time (from the window size, the user's folders); readers pass it.
    bool computedDefault = false;
    // A preference: the member of TPreferences that ReadPreferences fills
    // (its default is the row's) and WritePreferences stores.
    TPreferenceMember member{};
    // A field of the options dialog: the control's name ("chkCase"), how it
    // shows the value, and the default it shows when the store has none, if
    // it differs from the row's.
    const char* control = nullptr;
    TShownAs shownAs = TShownAs::Value;
    const char* controlDefault = nullptr;

    constexpr TSettingKey Fills(TPreferenceMember m) const
    {
        TSettingKey row = *this;
        row.member = m;
        return row;
    }
    constexpr TSettingKey Shown(const char* controlName, TShownAs how = TShownAs::Value,
                                const char* shownDefault = nullptr) const
    {
        TSettingKey row = *this;
        row.control = controlName;
        row.shownAs = how;
        row.controlDefault = shownDefault;
        return row;
    }
    // The member and the control fit the row's type.
    constexpr bool Consistent() const
    {
        const bool memberFits = member.Empty() || (type == TSettingType::Bool && member.boolMember) ||
                                (type == TSettingType::Integer && member.integerMember) ||
                                (type == TSettingType::String && member.stringMember);
        const bool controlFits = !control || type != TSettingType::Integer;
        const bool shownFits = shownAs == TShownAs::Value ||
                               (shownAs == TShownAs::Inverted && type == TSettingType::Bool) ||
                               (shownAs == TShownAs::Lines && type == TSettingType::String);
        return def.type == type && memberFits && controlFits && shownFits && (!controlDefault || control);
    }
};

namespace QuilletSettings {
using T = TSettingType;
using P = TPreferences;
using Row = TSettingKey;

// The recent files: keys "1" to "4" of this section, newest first.
inline constexpr const char* kRecentFilesSection = "MRU List";

// clang-format off
#define QUILLET_SETTING(constant, ...) inline constexpr TSettingKey constant{__VA_ARGS__};
#define QUILLET_SETTING_ARRAY(constant, ...) inline constexpr TSettingKey constant[] = {__VA_ARGS__};
#include "app/core/SettingsRows.h"
#undef QUILLET_SETTING
#undef QUILLET_SETTING_ARRAY
// clang-format on
} // namespace QuilletSettings

// Every row above, in the order they stand.
const std::vector<const TSettingKey*>& SettingsTable();

// The row of `section`/`name` (compared without regard to case, as the
// store does); nullptr when the table has none.
const TSettingKey* FindSetting(const std::string& section, const std::string& name);

// The recent-files key of entry `index` (0 to 3).
const TSettingKey& RecentFileKey(int index);
