#pragma once
#include <string>

#include "app/core/DocumentText.h"
#include "app/core/PreferenceDefaults.h"
#include "tools/core/SnippetFiles.h"

// Rules of the options dialog that are plain text.

// The defaults the dialog shows where they differ from the store's own
// (kOptionsSideMask, kOptionsAddress) are in PreferenceDefaults.h.

// The dialog's pages, in tab order.
enum TOptionsPage { kPageGeneral = 0, kPageUserInfo, kPageStamp, kPageScripts, kPageTools };

// The page "showtab" opens on: 1 General, 2 User Info, 4 Scripts; any other
// value General.
int OptionsPageOfShowTab(long showTab);
inline constexpr int kShowTabUserInfo = 2;
inline constexpr int kShowTabScripts = 4;

// The quick-script files "qh1.htx" to "qh5.htx" (number 1 to 5), in the
// snippet file format of the Script button (kQuickScriptCount is there).
std::string QuickScriptFileName(int number);

// The script's title, as the Script button shows it: its first line (ended
// by a carriage return; a line feed alone stays in the line; code 26 ends the
// file) without its first three characters. The bytes are decoded as a
// document is.
std::string QuickScriptTitle(const std::string& fileBytes);

// A script file as the memo shows it: the text with line feeds only, and
// what writing it back needs to give the file its encoding and line breaks.
struct TScriptMemo {
    std::string text;       // UTF-8, lines separated by "\n"
    TDocumentFormat format; // the file's encoding
    std::string lineBreak = "\r\n";
};
TScriptMemo ScriptMemoFromFile(const std::string& fileBytes);
// The bytes to write for the memo's text. A character the file's encoding
// cannot hold makes the file UTF-8 (see EncodeDocument).
std::string ScriptFileFromMemo(const std::string& memoText, const TScriptMemo& loaded);

// Multi-line fields are stored with CR LF between lines and edited with "\n".
std::string StoredLines(const std::string& memoText);
std::string MemoLines(const std::string& stored);
