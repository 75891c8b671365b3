/*
 * Turns stored option values and script files into what is edited, and back. A script file is
 * decoded into memo text with "\n" breaks, while its format and line break are kept beside it, so
 * that saving can encode the edited text the same way. Stored settings text takes "\r\n" breaks
 * instead.
 */
#include "app/OptionsRules.h"

namespace {

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead)
{
    // Bytes below 0xC0, stray continuation bytes included, count as one, so a scan always moves
    // forward.
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

} // namespace

int OptionsPageOfShowTab(long showTab)
{
    switch (showTab) {
    case kShowTabUserInfo: return kPageUserInfo;
    case kShowTabScripts: return kPageScripts;
    default: return kPageGeneral;
    }
}

std::string QuickScriptFileName(int number) { return "qh" + std::to_string(number) + ".htx"; }

std::string QuickScriptTitle(const std::string& fileBytes)
{
    // With neither byte present, `end` is npos and substr takes the whole file.
    const std::size_t end = fileBytes.find_first_of("\r\x1a");
    const std::string line = DecodeDocument(fileBytes.substr(0, end)).text;
    std::size_t at = 0;
    for (int i = 0; i < 3 && at < line.size(); ++i)
        at += SequenceLength(static_cast<unsigned char>(line[at]));
    // A sequence cut short can carry `at` past the end, where substr would throw. A line
    // "abcTitle" gives "Title"; "abc" gives an empty title.
    return at < line.size() ? line.substr(at) : std::string();
}

TScriptMemo ScriptMemoFromFile(const std::string& fileBytes)
{
    TDecodedDocument doc = DecodeDocument(fileBytes);
    TScriptMemo memo;
    memo.format = doc.format;
    memo.lineBreak = DetectLineBreak(doc.text);
    memo.text = ConvertLineBreaks(doc.text, "\n");
    return memo;
}

std::string ScriptFileFromMemo(const std::string& memoText, const TScriptMemo& loaded)
{
    return EncodeDocument(ConvertLineBreaks(memoText, loaded.lineBreak), loaded.format).bytes;
}

std::string StoredLines(const std::string& memoText) { return ConvertLineBreaks(memoText, "\r\n"); }
std::string MemoLines(const std::string& stored) { return ConvertLineBreaks(stored, "\n"); }
