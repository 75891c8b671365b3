/*
 * Gathers the row constants into one list, in the order of the rows file, and serves lookups from
 * it. A row added there joins the list, the preference defaults and the name search with no edit
 * here. The list points at the constants themselves, so a returned pointer stays valid.
 */
#include "app/core/SettingsTable.h"

#include <cctype>

using namespace QuilletSettings;

const std::vector<const TSettingKey*>& SettingsTable()
{
    // Built on the first call, so it is filled even for a caller that runs during static
    // initialisation.
    static const std::vector<const TSettingKey*> table = [] {
        std::vector<const TSettingKey*> rows;
        // clang-format off
#define QUILLET_SETTING(constant, ...) \
        static_assert(constant.Consistent(), #constant ": its default, member or control does not fit its type"); \
        rows.push_back(&constant);
#define QUILLET_SETTING_ARRAY(constant, ...) \
        for (const TSettingKey& key : constant) rows.push_back(&key);
#include "app/core/SettingsRows.h"
#undef QUILLET_SETTING
#undef QUILLET_SETTING_ARRAY
        // clang-format on
        return rows;
    }();
    return table;
}

TPreferences::TPreferences()
{
    for (const TSettingKey* key : SettingsTable()) {
        const TPreferenceMember& m = key->member;
        if (m.boolMember) this->*m.boolMember = key->def.boolValue;
        if (m.integerMember) this->*m.integerMember = static_cast<int>(key->def.integerValue);
        if (m.stringMember) this->*m.stringMember = key->def.stringValue;
    }
    // Must follow the loop, which sets syntaxColorIndex from its row.
    syntaxColor = PaletteColor(syntaxColorIndex);
}

namespace {

bool SameName(const std::string& a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both must end together, or "top" would match "topmost".
    return i == a.size() && !b[i];
}

} // namespace

const TSettingKey* FindSetting(const std::string& section, const std::string& name)
{
    for (const TSettingKey* key : SettingsTable())
        if (SameName(section, key->section) && SameName(name, key->name)) return key;
    return nullptr;
}

const TSettingKey& RecentFileKey(int index)
{
    static const TSettingKey* const keys[] = {&kRecentFile1, &kRecentFile2, &kRecentFile3, &kRecentFile4};
    // Clamps the index: -1 gives the first key, 7 the fourth.
    return *keys[index < 0 ? 0 : index > 3 ? 3 : index];
}
