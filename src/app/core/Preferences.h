#pragma once
#include <string>

#include "editing/core/Palette.h"

// The in-memory copy of the user preferences that commands consult. Each
// member is filled by the row of the settings table that names it
// (SettingsRows.h); a new preference is a member here and its row there.
struct TPreferences {
    // Every member at its row's default.
    TPreferences();

    bool lowerCaseTags;
    bool keepSelection;
    bool extendedCellTag;
    bool eventsInTags;
    bool stampAsPageText;
    std::string stampSuffix;
    int syntaxColorIndex; // palette index, as stored
    TRgb syntaxColor;     // the colour of that index, not stored
    bool colorize;
    std::string userName;
    std::string mail;
    std::string phone;
    std::string fax;
    std::string address;
    std::string url;
    bool useDefaultDocument;
    std::string bgImage;
    std::string dtd;
    int templateNumber;
    std::string customFile;
    // The side view's file mask: "*.*" while Show All is on.
    std::string sideMask;
    bool sideMaskAll;
};

class TSettingsStore;

// Reads every preference but the colouring flag from the store. Returns
// whether "Show All" is on for the side view's list.
bool ReadPreferences(TPreferences& prefs);

// Writes every preference that ReadPreferences reads (the colouring flag
// too), so that reading them back gives `prefs` again. While Show All is on
// the stored mask is left as it is.
void WritePreferences(const TPreferences& prefs);
