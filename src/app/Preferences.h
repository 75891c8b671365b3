#pragma once
#include <string>

#include "editing/Palette.h"

// Defaults of the user settings that more than one place reads.
namespace QuilletDefaults {
inline constexpr const char* kHomePage = "https://quillet.example.org/";
inline constexpr const char* kCredit = "using <a href=\"https://quillet.example.org/\">Quillet</a>.";
inline constexpr const char* kName = "Quillet User";
inline constexpr const char* kMail = "you@example.com";
inline constexpr const char* kPhone = "555-1212";
inline constexpr const char* kFax = "555-1313";
inline constexpr const char* kAddress = "1 Main Street\r\nAnytown, ST 00000";
inline constexpr const char* kUrl = "http://www.example.com/";
inline constexpr const char* kSideMask =
    "*.html;*.htm;*.shtml;*.asp;*.htx;*.txt;*.map;*.gif;*.jpg;*.jpeg;*.js";
inline constexpr int kSyntaxColorIndex = 4;
} // namespace QuilletDefaults

// The in-memory copy of the user preferences that commands consult.
struct TPreferences {
    bool lowerCaseTags = true;
    bool keepSelection = true;
    bool extendedCellTag = false;
    bool eventsInTags = false;
    bool stampAsPageText = false;
    std::string stampSuffix = QuilletDefaults::kCredit;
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
    std::string sideMask = QuilletDefaults::kSideMask;
};

class TSettingsStore;

// Reads every preference but the colouring flag from the store. Returns
// whether "Show All" is on for the side view's list.
bool ReadPreferences(TPreferences& prefs);
