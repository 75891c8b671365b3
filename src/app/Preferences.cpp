/*
 * Copies the preferences between TPreferences and the settings store, one key for each stored
 * field. The two functions mirror each other, so a new preference needs a line in both, with the
 * same key. The side mask and the syntax colour are the fields that are not plain copies.
 */
#include "app/Preferences.h"

#include "app/SettingsStore.h"

using namespace QuilletSettings;

bool ReadPreferences(TPreferences& p)
{
    TSettingsStore s;
    p.useDefaultDocument = s.ReadBool(kDocumentUseDefault);
    p.userName = s.ReadString(kUserName);
    p.mail = s.ReadString(kUserMail);
    p.phone = s.ReadString(kUserPhone);
    p.fax = s.ReadString(kUserFax);
    p.address = s.ReadString(kUserAddress);
    p.url = s.ReadString(kUserUrl);
    p.syntaxColorIndex = static_cast<int>(s.ReadInteger(kUserSyntaxColor));
    // Derived from the index just read and not stored itself, so whoever changes the index must
    // look the colour up again.
    p.syntaxColor = PaletteColor(p.syntaxColorIndex);
    p.stampAsPageText = s.ReadBool(kUserShowUpdate);
    p.lowerCaseTags = s.ReadBool(kUserLowerCase);
    p.bgImage = s.ReadString(kDocumentBgImage);
    p.dtd = s.ReadString(kDocumentDtd);
    p.templateNumber = static_cast<int>(s.ReadInteger(kDocumentTemplate));
    p.customFile = s.ReadString(kDocumentCustomFile);
    p.sideMaskAll = s.ReadBool(kUserSideMaskAll);
    // Needs sideMaskAll from the line above; the user's own mask stays in the store meanwhile.
    p.sideMask = p.sideMaskAll ? "*.*" : s.ReadString(kUserSideMask);
    p.extendedCellTag = s.ReadBool(kUserFullCellTag);
    p.eventsInTags = s.ReadBool(kUserEvents);
    p.keepSelection = s.ReadBool(kUserKeepSelected);
    p.stampSuffix = s.ReadString(kUserStampSuffix);
    return p.sideMaskAll;
}

void WritePreferences(const TPreferences& p)
{
    TSettingsStore s;
    s.Write(kDocumentUseDefault, p.useDefaultDocument);
    s.Write(kUserName, p.userName);
    s.Write(kUserMail, p.mail);
    s.Write(kUserPhone, p.phone);
    s.Write(kUserFax, p.fax);
    s.Write(kUserAddress, p.address);
    s.Write(kUserUrl, p.url);
    s.Write(kUserSyntaxColor, p.syntaxColorIndex);
    s.Write(kUserShowUpdate, p.stampAsPageText);
    s.Write(kUserLowerCase, p.lowerCaseTags);
    s.Write(kDocumentBgImage, p.bgImage);
    s.Write(kDocumentDtd, p.dtd);
    s.Write(kDocumentTemplate, p.templateNumber);
    s.Write(kDocumentCustomFile, p.customFile);
    s.Write(kUserSideMaskAll, p.sideMaskAll);
    // Writing "*.*" here would lose the user's mask. A caller that turns Show All off must
    // therefore put a real mask in sideMask before writing.
    if (!p.sideMaskAll) s.Write(kUserSideMask, p.sideMask);
    s.Write(kUserFullCellTag, p.extendedCellTag);
    s.Write(kUserEvents, p.eventsInTags);
    s.Write(kUserKeepSelected, p.keepSelection);
    s.Write(kUserStampSuffix, p.stampSuffix);
    s.Write(kUserColorize, p.colorize);
}
