#include "app/SettingsTable.h"
#include "check/CheckSettings.h"

#include <cctype>

using namespace QuilletSettings;

const std::vector<const TSettingKey*>& SettingsTable()
{
    static const std::vector<const TSettingKey*> table = {
        &kWindowTop,
        &kWindowLeft,
        &kWindowWidth,
        &kWindowHeight,
        &kWindowMaximized,
        &kWindowToolbar,
        &kWindowFormatBar,
        &kWindowCustomBar,
        &kWindowStatusBar,
        &kWindowSideView,
        &kWindowSideTile,
        &kWindowSplitterPos,
        &kWindowSplitterPos2,
        &kWindowWordWrap,
        &kEditorFontName,
        &kEditorFontSize,
        &kEditorFontBold,
        &kEditorFontItalic,
        &kUserDir,
        &kUserLastDir,
        &kUserImagePrefix,
        &kUserWelcome,
        &kProgramPath,
        &kRecentFile1,
        &kRecentFile2,
        &kRecentFile3,
        &kRecentFile4,
        &kUserColorize,
        &kUserName,
        &kUserMail,
        &kUserPhone,
        &kUserFax,
        &kUserAddress,
        &kUserUrl,
        &kUserSyntaxColor,
        &kUserShowUpdate,
        &kUserLowerCase,
        &kUserSideMaskAll,
        &kUserSideMask,
        &kUserFullCellTag,
        &kUserEvents,
        &kUserKeepSelected,
        &kUserStampSuffix,
        &kDocumentUseDefault,
        &kDocumentBgImage,
        &kDocumentDtd,
        &kDocumentTemplate,
        &kDocumentCustomFile,
        &kFontDialogSize,
        &kFontDialogColor,
        &kFontDialogFace,
        &kFontDialogColors,
        &kFontDialogRed,
        &kFontDialogGreen,
        &kFontDialogBlue,
        &kLineDialogSize,
        &kLineDialogWidth,
        &kLineDialogColor,
        &kLineDialogAlign,
        &kLineDialogShade,
        &kUserUseNewDialog,
        &kUserShowTab,
        &kUserTimeFormat,
        &kUserStampLeadIn,
        &kUserHttpRoot,
        &kUserLocalUpdate,
        &kUserTool1Path,
        &kUserTool1Name,
        &kUserTool2Path,
        &kUserTool2Name,
        &kUserTool3Path,
        &kUserTool3Name,
        &kUserLastTemplate,
        &kDocumentBgColor,
        &kDocumentTextColor,
        &kDocumentLinkColor,
        &kDocumentVLinkColor,
        &kDocumentALinkColor,
        &kCustomSet,
        &kCustomStart[0], &kCustomStart[1], &kCustomStart[2], &kCustomStart[3], &kCustomStart[4], &kCustomStart[5], &kCustomStart[6], &kCustomStart[7], &kCustomStart[8], &kCustomStart[9],
        &kCustomStop[0], &kCustomStop[1], &kCustomStop[2], &kCustomStop[3], &kCustomStop[4], &kCustomStop[5], &kCustomStop[6], &kCustomStop[7], &kCustomStop[8], &kCustomStop[9],
        &kCustomCaption[0], &kCustomCaption[1], &kCustomCaption[2], &kCustomCaption[3], &kCustomCaption[4], &kCustomCaption[5], &kCustomCaption[6], &kCustomCaption[7], &kCustomCaption[8], &kCustomCaption[9],
        &kHexWinLeft,
        &kHexWinTop,
        &kHexWinRed,
        &kHexWinGreen,
        &kHexWinBlue,
        &kUserRecovery,
        &kUserBrowser,
        &kCheckMarkup, &kCheckWarnings, &kCheckSpelling, &kCheckLanguage, &kCheckSizeLimit,
        &kCheckProblemsList, &kFormatIndent, &kFormatWrap,
    };
    return table;
}

namespace {

bool SameName(const std::string& a, const char* b)
{
    std::size_t i = 0;
    // The casts matter: std::tolower is undefined for a negative char, which a byte above 127 can
    // be.
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both names must end together; otherwise "start1" would match "start10".
    return i == a.size() && !b[i];
}

} // namespace

const TSettingKey* FindSetting(const std::string& section, const std::string& name)
{
    // Section and name must match in the same row, since "name" stands under both "Fonts" and
    // "user".
    for (const TSettingKey* key : SettingsTable())
        if (SameName(section, key->section) && SameName(name, key->name)) return key;
    return nullptr;
}

const TSettingKey& RecentFileKey(int index)
{
    static const TSettingKey* const keys[] = {&kRecentFile1, &kRecentFile2, &kRecentFile3, &kRecentFile4};
    // An index outside the range is clamped to the nearest entry: -1 gives key "1" and 7 gives key
    // "4".
    return *keys[index < 0 ? 0 : index > 3 ? 3 : index];
}
