#pragma once
#include <string>
#include <vector>

#include "app/PreferenceDefaults.h"
#include "dialogs/FontMarkup.h"
#include "dialogs/LineMarkup.h"
#include "generate/Templates.h"

// Every key of the settings store: its section, its name, its type and its
// default, written once here. The window layer reads and writes through
// these rows (TSettingsStore's overloads that take a TSettingKey).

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

struct TSettingKey {
    const char* section;
    const char* name;
    TSettingType type;
    TSettingDefault def;
    // The default shown here stands in for one the window computes at run
    // time (from the window size, the user's folders); readers pass it.
    bool computedDefault = false;
};

namespace QuilletSettings {
using T = TSettingType;

// The main window's layout.
inline constexpr TSettingKey kWindowTop{"window", "top", T::Integer, 1};
inline constexpr TSettingKey kWindowLeft{"window", "left", T::Integer, 1};
inline constexpr TSettingKey kWindowWidth{"window", "width", T::Integer, 639};
inline constexpr TSettingKey kWindowHeight{"window", "height", T::Integer, 479};
inline constexpr TSettingKey kWindowMaximized{"window", "maxed", T::Bool, false};
inline constexpr TSettingKey kWindowToolbar{"window", "toolbar", T::Bool, true};
inline constexpr TSettingKey kWindowFormatBar{"window", "formatbar", T::Bool, true};
inline constexpr TSettingKey kWindowCustomBar{"window", "custombar", T::Bool, false};
inline constexpr TSettingKey kWindowStatusBar{"window", "statusbar", T::Bool, true};
inline constexpr TSettingKey kWindowSideView{"window", "sideview", T::Bool, true};
inline constexpr TSettingKey kWindowSideTile{"window", "sidetile", T::Integer, 1}; // 1 vertical, 2 horizontal
inline constexpr TSettingKey kWindowSplitterPos{"window", "splitterpos", T::Integer, 180};
// Half the client height less 60.
inline constexpr TSettingKey kWindowSplitterPos2{"window", "splitterpos2", T::Integer, 0, true};
inline constexpr TSettingKey kWindowWordWrap{"window", "WordWrap", T::Bool, false};

// The editor font.
inline constexpr TSettingKey kEditorFontName{"Fonts", "name", T::String, "Courier New"};
inline constexpr TSettingKey kEditorFontSize{"Fonts", "size", T::Integer, 9};
inline constexpr TSettingKey kEditorFontBold{"Fonts", "bold", T::Bool, false};
inline constexpr TSettingKey kEditorFontItalic{"Fonts", "italic", T::Bool, false};

// Folders and the program.
// The save dialog's folder; the user's documents folder when it is missing.
inline constexpr TSettingKey kUserDir{"user", "dir", T::String, "", true};
inline constexpr TSettingKey kUserLastDir{"user", "lastdir", T::String, ""};
inline constexpr TSettingKey kUserImagePrefix{"user", "preimage", T::String, ""};
inline constexpr TSettingKey kUserWelcome{"user", "welcome", T::Bool, true};
inline constexpr TSettingKey kProgramPath{"program", "path", T::String, ""};
// The recent files: keys "1" to "4" of this section, newest first.
inline constexpr const char* kRecentFilesSection = "MRU List";
inline constexpr TSettingKey kRecentFile1{kRecentFilesSection, "1", T::String, ""};
inline constexpr TSettingKey kRecentFile2{kRecentFilesSection, "2", T::String, ""};
inline constexpr TSettingKey kRecentFile3{kRecentFilesSection, "3", T::String, ""};
inline constexpr TSettingKey kRecentFile4{kRecentFilesSection, "4", T::String, ""};

// The preferences (TPreferences).
inline constexpr TSettingKey kUserColorize{"user", "colorize", T::Bool, false};
inline constexpr TSettingKey kUserName{"user", "name", T::String, QuilletDefaults::kName};
inline constexpr TSettingKey kUserMail{"user", "mail", T::String, QuilletDefaults::kMail};
inline constexpr TSettingKey kUserPhone{"user", "phone", T::String, QuilletDefaults::kPhone};
inline constexpr TSettingKey kUserFax{"user", "fax", T::String, QuilletDefaults::kFax};
inline constexpr TSettingKey kUserAddress{"user", "address", T::String, QuilletDefaults::kAddress};
inline constexpr TSettingKey kUserUrl{"user", "url", T::String, QuilletDefaults::kUrl};
inline constexpr TSettingKey kUserSyntaxColor{"user", "syntaxclr", T::Integer, QuilletDefaults::kSyntaxColorIndex};
inline constexpr TSettingKey kUserShowUpdate{"user", "showupdate", T::Bool, false};
inline constexpr TSettingKey kUserLowerCase{"user", "case", T::Bool, true};
inline constexpr TSettingKey kUserSideMaskAll{"user", "sidemaskall", T::Bool, false};
inline constexpr TSettingKey kUserSideMask{"user", "sidemask", T::String, QuilletDefaults::kSideMask};
inline constexpr TSettingKey kUserFullCellTag{"user", "fullcelltag", T::Bool, false};
inline constexpr TSettingKey kUserEvents{"user", "events", T::Bool, false};
inline constexpr TSettingKey kUserKeepSelected{"user", "keepselected", T::Bool, true};
inline constexpr TSettingKey kUserStampSuffix{"user", "Custom", T::String, QuilletDefaults::kCredit};
inline constexpr TSettingKey kDocumentUseDefault{"document", "UseDefault", T::Bool, false};
inline constexpr TSettingKey kDocumentBgImage{"document", "bgImage", T::String, ""};
inline constexpr TSettingKey kDocumentDtd{"document", "DTD", T::String, ""};
inline constexpr TSettingKey kDocumentTemplate{"document", "template", T::Integer, 1};
inline constexpr TSettingKey kDocumentCustomFile{"document", "customfile", T::String, ""};

// The font dialog's and the line dialog's remembered fields.
inline constexpr TSettingKey kFontDialogSize{kFontSection, kFontLastSize.key, T::Integer, kFontLastSize.def};
inline constexpr TSettingKey kFontDialogColor{kFontSection, kFontLastColor.key, T::String, kFontLastColor.def};
inline constexpr TSettingKey kFontDialogFace{kFontSection, kFontLastFace.key, T::String, kFontLastFace.def};
inline constexpr TSettingKey kFontDialogColors{kFontSection, kFontColors.key, T::Bool, kFontColors.def};
inline constexpr TSettingKey kFontDialogRed{kFontSection, kFontRedPos.key, T::Integer, kFontRedPos.def};
inline constexpr TSettingKey kFontDialogGreen{kFontSection, kFontGreenPos.key, T::Integer, kFontGreenPos.def};
inline constexpr TSettingKey kFontDialogBlue{kFontSection, kFontBluePos.key, T::Integer, kFontBluePos.def};
inline constexpr TSettingKey kLineDialogSize{kLineSection, kLineLastSize.key, T::String, kLineLastSize.def};
inline constexpr TSettingKey kLineDialogWidth{kLineSection, kLineLastWidth.key, T::String, kLineLastWidth.def};
inline constexpr TSettingKey kLineDialogColor{kLineSection, kLineLastColor.key, T::Integer, kLineLastColor.def};
inline constexpr TSettingKey kLineDialogAlign{kLineSection, kLineLastAlign.key, T::Integer, kLineLastAlign.def};
inline constexpr TSettingKey kLineDialogShade{kLineSection, kLineShadeSetting.key, T::Bool, kLineShadeSetting.def};

// The options dialog, the New dialog, the update stamp and the quick page.
inline constexpr TSettingKey kUserUseNewDialog{"user", "usenewdialog", T::Bool, true};
// The page the options dialog opens on: 1 General, 2 User Info, 4 Scripts.
inline constexpr TSettingKey kUserShowTab{"user", "showtab", T::Integer, 1};
inline constexpr TSettingKey kUserTimeFormat{"user", "timeformat", T::Integer, 5};
inline constexpr TSettingKey kUserStampLeadIn{"user", "precustom", T::String, "This page was last updated on"};
inline constexpr TSettingKey kUserHttpRoot{"user", "httproot", T::String, "http://"};
inline constexpr TSettingKey kUserLocalUpdate{"user", "localupdate", T::Bool, true};
inline constexpr TSettingKey kUserTool1Path{"user", "mapedit", T::String, ""};
inline constexpr TSettingKey kUserTool1Name{"user", "mapname", T::String, ""};
inline constexpr TSettingKey kUserTool2Path{"user", "deftool1", T::String, ""};
inline constexpr TSettingKey kUserTool2Name{"user", "defname1", T::String, ""};
inline constexpr TSettingKey kUserTool3Path{"user", "deftool2", T::String, ""};
inline constexpr TSettingKey kUserTool3Name{"user", "defname2", T::String, ""};
// The New dialog's template radio button: 1 blank, 2 normal, 3 frames, 4 custom.
inline constexpr TSettingKey kUserLastTemplate{"user", "lastTemplate", T::Integer, 2};
inline constexpr TSettingKey kDocumentBgColor{"document", "bgcolor2", T::String, kDefaultBackgroundHex};
inline constexpr TSettingKey kDocumentTextColor{"document", "textcolor2", T::String, kDefaultTextHex};
inline constexpr TSettingKey kDocumentLinkColor{"document", "linkcolor2", T::String, kDefaultLinkHex};
inline constexpr TSettingKey kDocumentVLinkColor{"document", "vlinkcolor2", T::String, kDefaultVLinkHex};
inline constexpr TSettingKey kDocumentALinkColor{"document", "alinkcolor2", T::String, kDefaultALinkHex};
// The custom buttons: the button being customised, and each button's start
// tag, closing tag and caption (the customisation dialog shows "Custom &10"
// for an absent caption 10).
inline constexpr TSettingKey kCustomSet{"custom", "set", T::Integer, 0};
inline constexpr TSettingKey kCustomStart[10] = {
    {"custom", "start1", T::String, "<Custom 1>"},
    {"custom", "start2", T::String, "<Custom 2>"},
    {"custom", "start3", T::String, "<Custom 3>"},
    {"custom", "start4", T::String, "<Custom 4>"},
    {"custom", "start5", T::String, "<Custom 5>"},
    {"custom", "start6", T::String, "<Custom 6>"},
    {"custom", "start7", T::String, "<Custom 7>"},
    {"custom", "start8", T::String, "<Custom 8>"},
    {"custom", "start9", T::String, "<Custom 9>"},
    {"custom", "start10", T::String, "<Custom 10>"},
};
inline constexpr TSettingKey kCustomStop[10] = {
    {"custom", "stop1", T::String, "</Custom 1>"},
    {"custom", "stop2", T::String, "</Custom 2>"},
    {"custom", "stop3", T::String, "</Custom 3>"},
    {"custom", "stop4", T::String, "</Custom 4>"},
    {"custom", "stop5", T::String, "</Custom 5>"},
    {"custom", "stop6", T::String, "</Custom 6>"},
    {"custom", "stop7", T::String, "</Custom 7>"},
    {"custom", "stop8", T::String, "</Custom 8>"},
    {"custom", "stop9", T::String, "</Custom 9>"},
    {"custom", "stop10", T::String, "</Custom 10>"},
};
inline constexpr TSettingKey kCustomCaption[10] = {
    {"custom", "caption1", T::String, "Custom &1"},
    {"custom", "caption2", T::String, "Custom &2"},
    {"custom", "caption3", T::String, "Custom &3"},
    {"custom", "caption4", T::String, "Custom &4"},
    {"custom", "caption5", T::String, "Custom &5"},
    {"custom", "caption6", T::String, "Custom &6"},
    {"custom", "caption7", T::String, "Custom &7"},
    {"custom", "caption8", T::String, "Custom &8"},
    {"custom", "caption9", T::String, "Custom &9"},
    {"custom", "caption10", T::String, "Custom 1&0"},
};

// The colour finder's place (the middle of the main window when absent) and colour.
inline constexpr TSettingKey kHexWinLeft{"hexwin", "left", T::Integer, 0, true};
inline constexpr TSettingKey kHexWinTop{"hexwin", "top", T::Integer, 0, true};
inline constexpr TSettingKey kHexWinRed{"hexwin", "redpos", T::Integer, 0};
inline constexpr TSettingKey kHexWinGreen{"hexwin", "greenpos", T::Integer, 0};
inline constexpr TSettingKey kHexWinBlue{"hexwin", "bluepos", T::Integer, 0};

// Recovery copies of unsaved work (off for those who keep nothing on disk
// they did not save themselves).
inline constexpr TSettingKey kUserRecovery{"user", "recovery", T::Bool, true};

// The writing help: completion, closing tags, the matching tag, line
// numbers, folding and full colouring.
inline constexpr TSettingKey kUserCompletion{"user", "completion", T::Bool, true};
inline constexpr TSettingKey kUserCloseTags{"user", "closetags", T::Bool, true};
inline constexpr TSettingKey kUserCloseStartTags{"user", "closestarttags", T::Bool, false};
inline constexpr TSettingKey kUserMatchTags{"user", "matchtags", T::Bool, true};
inline constexpr TSettingKey kUserLineNumbers{"user", "linenumbers", T::Bool, false};
inline constexpr TSettingKey kUserFolding{"user", "folding", T::Bool, false};
inline constexpr TSettingKey kUserFullColor{"user", "fullcolor", T::Bool, false};

// The browser previews: Tools > Update Web Browser is enabled while this is
// not empty. Nothing writes it.
inline constexpr TSettingKey kUserBrowser{"user", "browser", T::String,
                                          "C:\\Program Files\\Netscape\\Navigator\\Program\\netscape.exe"};
} // namespace QuilletSettings

// Every row above, in the order they stand.
const std::vector<const TSettingKey*>& SettingsTable();

// The row of `section`/`name` (compared without regard to case, as the
// store does); nullptr when the table has none.
const TSettingKey* FindSetting(const std::string& section, const std::string& name);

// The recent-files key of entry `index` (0 to 3).
const TSettingKey& RecentFileKey(int index);
