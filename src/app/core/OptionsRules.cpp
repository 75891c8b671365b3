/*
 * Picks the page the options dialog opens on and converts scripts and multi-line fields between
 * their stored form and the "\n" text being edited.
 */
#include "app/core/OptionsRules.h"

int OptionsPageOfShowTab(long showTab)
{
    switch (showTab) {
    case kShowTabUserInfo: return kPageUserInfo;
    case kShowTabScripts: return kPageScripts;
    default: return kPageGeneral;
    }
}

std::string QuickScriptFileName(int number) { return QuickScriptFile(number); }

std::string QuickScriptTitle(const std::string& fileBytes)
{
    const TSnippetLines read = ReadSnippetLines(fileBytes);
    return read.lines.empty() ? std::string() : ScriptTitle(read.lines.front());
}

TScriptMemo ScriptMemoFromFile(const std::string& fileBytes)
{
    TDecodedDocument doc = DecodeDocument(fileBytes);
    TScriptMemo memo;
    memo.format = doc.format;
    // Taken from the decoded text, since memo.text has only "\n" left and could not tell the
    // file's style.
    memo.lineBreak = DetectLineBreak(doc.text);
    memo.text = ConvertLineBreaks(doc.text, "\n");
    return memo;
}

std::string ScriptFileFromMemo(const std::string& memoText, const TScriptMemo& loaded)
{
    // Line breaks are restored while the text is still UTF-8, then encoded. A file with mixed
    // breaks is written with its most frequent one throughout.
    return EncodeDocument(ConvertLineBreaks(memoText, loaded.lineBreak), loaded.format).bytes;
}

std::string StoredLines(const std::string& memoText) { return ConvertLineBreaks(memoText, "\r\n"); }
std::string MemoLines(const std::string& stored) { return ConvertLineBreaks(stored, "\n"); }
