#pragma once
#include "editing/core/Palette.h"
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/core/MarkupCommon.h"

// The font dialog (TfrmFonts): a font element with size, colour and face
// around the selection, the colour from the palette or a custom mixer.

inline constexpr const char* kFontCaption = "Font";
inline constexpr TCommandText kFontCommand{"FormatFontClick", "&Font Attributes", "Ctrl+Shift+F", "Font"};

inline constexpr TControlText kFontSize{"cmbSize", "&Size:", nullptr, "Size of the text"};
inline constexpr TControlText kFontFace{"txtFontFace", "&Face:", nullptr, "Name of font for displaying text"};
inline constexpr TControlText kFontColorCheck{"chkColor", "&Color", nullptr,
                                              "Un-check to ignore color property of font tag"};
inline constexpr TControlText kFontPalette{"FontClr", nullptr, nullptr, "Simple Colors"};
inline constexpr TControlText kFontPreview{"pnlPreview", nullptr, nullptr, "Hex Code for specified Color"};
inline constexpr TControlText kFontNone{"pnlNone", "No Change", nullptr, nullptr};
// Its caption is kFontCustomOpen while the custom panel is closed.
inline constexpr TControlText kFontCustom{"btnCustom", nullptr, nullptr, "Show or hide the custom color options"};
inline constexpr const char* kFontCustomOpen = ">";
inline constexpr const char* kFontCustomClose = "<";
inline constexpr const char* kFontCustomGroup = "Custom Font Color";
inline constexpr TControlText kFontCustomPreview{"pnlCustomPreview", "Sample Text", nullptr,
                                                 "Preview of what text will look like"};
inline constexpr TControlText kFontRed{"scrRed", "Red", nullptr, nullptr};
inline constexpr TControlText kFontGreen{"scrGreen", "Green", nullptr, nullptr};
inline constexpr TControlText kFontBlue{"scrBlue", "Blue", nullptr, nullptr};
inline constexpr TControlText kFontDarker{"btnDarker", "&Darker", nullptr, "Decrease all values"};
inline constexpr TControlText kFontFineDown{"btnFineDown", "<", nullptr, "Fine tune decrease"};
inline constexpr TControlText kFontFineUp{"btnFineUp", ">", nullptr, "Fine tune increase"};
inline constexpr TControlText kFontLighter{"btnLighter", "&Lighter", nullptr, "Increase all Values"};
inline constexpr TControlText kFontApply{"btnApply", "&Apply", nullptr, "Use this color when OK button is selected"};

// The size list accepts typed text; item 3 is the default size.
inline constexpr std::array<const char*, 14> kFontSizeItems{"-3", "-2", "-1", "<default>", "+1", "+2", "+3",
                                                            "+4", "+5", "+6", "+7",        "+8", "+9", "+10"};
inline constexpr int kFontDefaultSizeIndex = 3;

// The dialog's widths: narrow shows only the left part, wide also the custom
// colour group. Opening moves the dialog kFontWideShift pixels to the left,
// closing moves it back; the panel opens only while the dialog is no wider
// than kFontNarrowMaxWidth.
inline constexpr int kFontNarrowWidth = 333;
inline constexpr int kFontWideWidth = 539;
inline constexpr int kFontWideShift = 103;
inline constexpr int kFontNarrowMaxWidth = 350;

// The custom mixer's scroll bars.
inline constexpr int kFontScrollMin = 0;
inline constexpr int kFontScrollMax = 255;
inline constexpr int kFontScrollLargeChange = 15;
inline constexpr int kFontDarkerStep = 7; // Darker subtracts, Lighter adds
inline constexpr int kFontFineStep = 1;   // "<" subtracts, ">" adds

// Remembered values, read on opening and written when OK inserts.
inline constexpr const char* kFontSection = "fonts";
inline constexpr TIntSetting kFontLastSize{"lastsize", kFontDefaultSizeIndex}; // size item index
inline constexpr TStringSetting kFontLastColor{"lastcolor", "000000"};         // hex, no number sign
inline constexpr TStringSetting kFontLastFace{"lastface", ""};
inline constexpr TBoolSetting kFontColors{"colors", true}; // Color ticked
inline constexpr TIntSetting kFontRedPos{"redpos", 0};
inline constexpr TIntSetting kFontGreenPos{"greenpos", 0};
inline constexpr TIntSetting kFontBluePos{"bluepos", 0};

struct TFontFields {
    std::string size = kFontSizeItems[kFontDefaultSizeIndex]; // as shown in the size list
    bool color = true;                                        // Color ticked
    std::string colorHex = kFontLastColor.def;                // the text of pnlPreview
    std::string face;
};

struct TFontTags {
    std::string open;
    std::string close;
};

// Whether a size text means the default size ("<default>" in any case).
bool FontSizeIsDefault(std::string_view size);

// The opening and closing tags, or nothing when size, colour and face are all
// unset (then OK inserts nothing and saves nothing).
std::optional<TFontTags> FontTags(const TFontFields& fields, bool lowerCase);

// The font element around `selectedText`, or the opening tag alone at the caret
// when nothing is selected; nothing when FontTags gives nothing.
std::optional<TMarkupEdit> FontMarkup(const TFontFields& fields, bool lowerCase, const std::string& selectedText);

// All three values moved by `delta` (Darker, Lighter, "<", ">"), each kept
// within 0..255.
TRgb ShiftRgb(TRgb rgb, int delta);

// Six upper-case hex digits, red, green, blue: what pnlPreview shows for a
// colour mixed on the scroll bars.
std::string RgbHex(TRgb rgb);

// The page background for the previews: the six characters after the first
// bgcolor=" (a number sign after the quote skipped), any case of the name.
// Nothing when there is none or they are not six hex digits.
std::optional<TRgb> PageBackground(std::string_view documentText);
