/*
 * Copies preferences between the settings store and TPreferences by walking one settings table in
 * both directions. Each row's member pointers say which field it fills, and a null pointer means
 * the row has no field of that type.
 */
#include "app/core/Preferences.h"

#include "app/SettingsStore.h"

using namespace QuilletSettings;

bool ReadPreferences(TPreferences& p)
{
    TSettingsStore s;
    for (const TSettingKey* key : SettingsTable()) {
        const TPreferenceMember& m = key->member;
        // View > Syntax Highlighting keeps the colouring flag itself.
        if (key == &kUserColorize) continue;
        if (m.boolMember) p.*m.boolMember = s.ReadBool(*key);
        if (m.integerMember) p.*m.integerMember = static_cast<int>(s.ReadInteger(*key));
        if (m.stringMember) p.*m.stringMember = s.ReadString(*key);
    }
    // These two fix-ups follow the loop because they depend on the index and the flag it has just
    // loaded. The "*.*" replaces the stored mask in memory only.
    p.syntaxColor = PaletteColor(p.syntaxColorIndex);
    if (p.sideMaskAll) p.sideMask = "*.*";
    return p.sideMaskAll;
}

void WritePreferences(const TPreferences& p)
{
    TSettingsStore s;
    for (const TSettingKey* key : SettingsTable()) {
        const TPreferenceMember& m = key->member;
        // "*.*" stands for Show All; the mask of the filter stays stored.
        if (key == &kUserSideMask && p.sideMaskAll) continue;
        if (m.boolMember) s.Write(*key, p.*m.boolMember);
        if (m.integerMember) s.Write(*key, p.*m.integerMember);
        if (m.stringMember) s.Write(*key, p.*m.stringMember);
    }
}
