/*
 * Builds style sheet, refresh, keywords, generator and script markup. The first two replace the
 * selection; the other three go through AppendLinesText to the end of the document, so their
 * callers must say whether its last line is open.
 */
#include "dialogs/core/MetaMarkup.h"
#include "editing/core/MarkupCase.h"

using dialog_markup::TrimBlanks;

std::string StyleSheetTag(const std::string& file, bool lowerCase)
{
    return std::string(lowerCase ? "<link rel=stylesheet href=\"" : "<LINK REL=STYLESHEET HREF=\"") + file +
           (lowerCase ? "\" type=\"text/css\">" : "\" TYPE=\"text/css\">");
}

TMarkupEdit StyleSheetMarkup(const std::string& file, bool lowerCase)
{
    return {TMarkupPlace::ReplaceSelection, StyleSheetTag(file, lowerCase)};
}

std::string StyleFieldFromBrowse(const std::string& path, const char* separators)
{
    return FileNamePart(path, separators);
}

std::string RefreshTag(const std::string& seconds, const std::string& url, bool lowerCase)
{
    // Only the fixed part goes through ToTagCase, so the URL keeps its case, which can matter to
    // the server. Seconds " 5 " and a.htm give content="5;url=a.htm".
    return ToTagCase("<meta http-equiv=\"refresh\" content=\"", lowerCase) + TrimBlanks(seconds) +
           ";url=" + TrimBlanks(url) + "\">";
}

TMarkupEdit RefreshMarkup(const std::string& seconds, const std::string& url, bool lowerCase)
{
    return {TMarkupPlace::ReplaceSelection, RefreshTag(seconds, url, lowerCase)};
}

std::string KeywordsTag(bool lowerCase) { return ToTagCase("<meta name=\"keywords\" content=\"\">", lowerCase); }

TMarkupEdit KeywordsMarkup(bool lowerCase, bool documentEndsOpen)
{
    // After an open last line this adds a line break and then the tag, otherwise the tag and then
    // a line break.
    return {TMarkupPlace::AppendAtEnd, AppendLinesText(documentEndsOpen, {KeywordsTag(lowerCase)})};
}

std::string GeneratorTag(const std::string& userName, bool lowerCase)
{
    return ToTagCase("<meta name=\"generator\" content=\"", lowerCase) + TrimBlanks(userName) + "\">";
}

TMarkupEdit GeneratorMarkup(const std::string& userName, bool lowerCase, bool documentEndsOpen)
{
    return {TMarkupPlace::AppendAtEnd, AppendLinesText(documentEndsOpen, {GeneratorTag(userName, lowerCase)})};
}

std::vector<std::string> ScriptLines(bool lowerCase)
{
    // The comment marks hide the script from browsers that don't know the tag, and the double
    // slash keeps the closing mark from running as script. The empty third entry stays a blank
    // line between them, even when the document's last line was open.
    return {ToTagCase("<script language=\"\">", lowerCase), "<!-- ", "", "// -->",
            lowerCase ? "</script>" : "</SCRIPT>"};
}

TMarkupEdit ScriptMarkup(bool lowerCase, bool documentEndsOpen)
{
    return {TMarkupPlace::AppendAtEnd, AppendLinesText(documentEndsOpen, ScriptLines(lowerCase))};
}
