#pragma once
#include <string>
#include <vector>

#include "app/core/MainRules.h"
#include "dialogs/core/MarkupCommon.h"

// Document-level elements: the style-sheet link (TfrmStyle), the keywords,
// generator and refresh meta tags (the last through TfrmMeta) and the empty
// script block.

// ---- Commands ---------------------------------------------------------------

inline constexpr TCommandText kStyleCommand{"InsertStyleClick", "Sty&le Sheet", "Alt+Shift+Y", "Style Sheet"};
inline constexpr const char* kMetaSubmenu = "Meta Command"; // in the Special menu
inline constexpr TCommandText kKeywordsCommand{"N36Click", "&Keywords", "", ""};
inline constexpr TCommandText kGeneratorCommand{"N38Click", "&Generator", "", ""};
inline constexpr TCommandText kRefreshCommand{"N40Click", "&Refresh", "", ""};   // after a separator
inline constexpr TCommandText kScriptCommand{"Script1Click", "&Script", "", ""}; // in the Special menu

// ---- Style-sheet dialog -----------------------------------------------------

inline constexpr const char* kStyleCaption = "Style Sheet";
inline constexpr TControlText kStyleFile{"txtStyle", "&Style Sheet:", "", nullptr};
inline constexpr TControlText kStyleBrowse{"btnBrowse", "...", nullptr, nullptr}; // small, bold
// The browse button's open-file dialog.
inline constexpr const char* kStyleBrowseTitle = "Browse";
inline constexpr const char* kStyleBrowseFileName = "*.css";
inline constexpr const char* kStyleBrowseFilter = "Cascading Style Sheet|*.css|All Files|*.*";

// The link to the style sheet `file`, the name used exactly as typed.
std::string StyleSheetTag(const std::string& file, bool lowerCase);
TMarkupEdit StyleSheetMarkup(const std::string& file, bool lowerCase);

// The style-sheet field after browsing to `path`: the file name without its folder.
std::string StyleFieldFromBrowse(const std::string& path, const char* separators = kPathSeparators);

// ---- Refresh dialog ---------------------------------------------------------

inline constexpr const char* kRefreshCaption = "Meta Refresh";
inline constexpr TControlText kRefreshSecs{"txtSecs", "&seconds after this pages loads,", "5", nullptr};
inline constexpr TControlText kRefreshUrl{"txtUrl", "Force the web browser to go to this &URL:", "", nullptr};

// The refresh tag; seconds and address are trimmed and otherwise taken as
// they are, empty ones included. "url=" stays lower case.
std::string RefreshTag(const std::string& seconds, const std::string& url, bool lowerCase);
TMarkupEdit RefreshMarkup(const std::string& seconds, const std::string& url, bool lowerCase);

// ---- Appended at the end ------------------------------------------------------
// `documentEndsOpen` as DocumentEndsOpen of the current text.

std::string KeywordsTag(bool lowerCase);
TMarkupEdit KeywordsMarkup(bool lowerCase, bool documentEndsOpen);

// `userName` is the user name of the system's setup (trimmed here); empty
// when there is none.
std::string GeneratorTag(const std::string& userName, bool lowerCase);
TMarkupEdit GeneratorMarkup(const std::string& userName, bool lowerCase, bool documentEndsOpen);

// The five lines of the empty script block.
std::vector<std::string> ScriptLines(bool lowerCase);
TMarkupEdit ScriptMarkup(bool lowerCase, bool documentEndsOpen);
