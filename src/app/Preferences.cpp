#include "app/Preferences.h"

#include "app/SettingsStore.h"

bool ReadPreferences(TPreferences& p)
{
    using namespace QuilletDefaults;
    bool showAll = false;
    {
        TSettingsStore s;
        p.useDefaultDocument = s.ReadBool("document", "UseDefault", false);
        p.userName = s.ReadString("user", "name", kName);
        p.mail = s.ReadString("user", "mail", kMail);
        p.phone = s.ReadString("user", "phone", kPhone);
        p.fax = s.ReadString("user", "fax", kFax);
        p.address = s.ReadString("user", "address", kAddress);
        p.url = s.ReadString("user", "url", kUrl);
        p.syntaxColor = PaletteColor(static_cast<int>(s.ReadInteger("user", "syntaxclr", kSyntaxColorIndex)));
        p.stampAsPageText = s.ReadBool("user", "showupdate", false);
        p.lowerCaseTags = s.ReadBool("user", "case", true);
        p.bgImage = s.ReadString("document", "bgImage", "");
        p.dtd = s.ReadString("document", "DTD", "");
        p.templateNumber = static_cast<int>(s.ReadInteger("document", "template", 1));
        p.customFile = s.ReadString("document", "customfile", "");
        showAll = s.ReadBool("user", "sidemaskall", false);
        p.sideMask = showAll ? "*.*" : s.ReadString("user", "sidemask", kSideMask);
        p.extendedCellTag = s.ReadBool("user", "fullcelltag", false);
        p.eventsInTags = s.ReadBool("user", "events", false);
        p.keepSelection = s.ReadBool("user", "keepselected", true);
    }
    TSettingsStore s;
    p.stampSuffix = s.ReadString("user", "Custom", kCredit);
    return showAll;
}
