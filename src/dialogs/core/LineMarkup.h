#pragma once
#include <array>
#include <string>

#include "dialogs/core/MarkupCommon.h"

// The horizontal line dialog (TfrmLine): an hr tag with alignment, size,
// width, colour and shading.

inline constexpr const char* kLineCaption = "Line";
inline constexpr TCommandText kLineCommand{"HorizontalLine1Click", "&Horizontal Line", "Ctrl+Shift+H",
                                           "Horizontal Line"};

inline constexpr TControlText kLineSize{"txtlSize", "&Size:", nullptr, "Size in pixels of the line's height"};
inline constexpr TControlText kLineWidth{"txtlWidth", "&Width:", nullptr,
                                         "Width of the line in pixels or percent of window width"};
inline constexpr TControlText kLineAlign{"cmbAlign", "&Align:", nullptr, "Alignment of the line"};
inline constexpr TControlText kLineColor{"cmbColor", "&Color:", nullptr, "Color of the line"};
inline constexpr TControlText kLineShade{"chkShade", "S&hading", nullptr, "Check for 3D line, uncheck for solid line"};

// The align list accepts typed text.
inline constexpr std::array<const char*, 3> kLineAlignItems{"left", "right", "center"};

// The colour list, kept to its items. Item 0 writes no colour; items 1 to 16
// are the palette entries 0 to 15 in order, and write PaletteHex of the entry
// (item i: palette entry i - 1).
inline constexpr std::array<const char*, 17> kLineColorItems{
    "<default>", "Black", "Maroon", "Green",  "Olive", "Navy",    "Purple", "Teal", "Light grey",
    "Grey",      "Red",   "Lime",   "Yellow", "Blue",  "Magenta", "Cyan",   "White"};
inline constexpr int kLineNoColorIndex = 0;

// Remembered values, read on opening and written when OK inserts.
inline constexpr const char* kLineSection = "hr";
inline constexpr TStringSetting kLineLastSize{"lastsize", "2"};
inline constexpr TStringSetting kLineLastWidth{"lastwidth", ""};
inline constexpr TIntSetting kLineLastColor{"lastcolor", kLineNoColorIndex}; // colour item index
inline constexpr TIntSetting kLineLastAlign{"lastalign", 0};                 // align item index
inline constexpr TBoolSetting kLineShadeSetting{"shade", true};

struct TLineFields {
    std::string size = kLineLastSize.def;
    std::string width;
    std::string align = kLineAlignItems[0]; // the text of the align box
    std::string color;                      // hex of the chosen item; empty for "<default>"
    bool shade = true;
};

// The hr tag, wholly in the tag case.
std::string LineTag(const TLineFields& fields, bool lowerCase);

// The hr tag in place of the selection.
TMarkupEdit LineMarkup(const TLineFields& fields, bool lowerCase);
