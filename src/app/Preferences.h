#pragma once
#include <string>

#include "app/PreferenceDefaults.h"
#include "editing/Palette.h"


// The in-memory copy of the user preferences that commands consult.
struct TPreferences {
    bool lowerCaseTags = true;
    bool keepSelection = true;
    bool extendedCellTag = false;
    bool eventsInTags = false;
    bool stampAsPageText = false;
    std::string stampSuffix = QuilletDefaults::kCredit;
    int syntaxColorIndex = QuilletDefaults::kSyntaxColorIndex; // palette index, as stored
    TRgb syntaxColor = PaletteColor(QuilletDefaults::kSyntaxColorIndex);
    bool colorize = false;
    std::string userName = QuilletDefaults::kName;
    std::string mail = QuilletDefaults::kMail;
    std::string phone = QuilletDefaults::kPhone;
    std::string fax = QuilletDefaults::kFax;
    std::string address = QuilletDefaults::kAddress;
    std::string url = QuilletDefaults::kUrl;
    bool useDefaultDocument = false;
    std::string bgImage;
    std::string dtd;
    int templateNumber = 1;
    std::string customFile;
    // The side view's file mask: "*.*" while Show All is on.
    std::string sideMask = QuilletDefaults::kSideMask;
    bool sideMaskAll = false;
};

class TSettingsStore;

// Reads every preference but the colouring flag from the store. Returns
// whether "Show All" is on for the side view's list.
bool ReadPreferences(TPreferences& prefs);

// Writes every preference that ReadPreferences reads (the colouring flag
// too), so that reading them back gives `prefs` again. While Show All is on
// the stored mask is left as it is.
void WritePreferences(const TPreferences& prefs);
