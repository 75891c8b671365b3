/*
 * Formats a page by parsing it with libtidy, letting tidy repair it and saving the tree to a
 * buffer. The options must be set before the parse, since parsing and saving both read them. The
 * caret is carried over separately, by matching start tags between the old and new text and
 * counting non-blank characters from there, because indenting moves blanks about.
 */
#include "check/FormatDocument.h"

#include <vector>

#include "app/core/DocumentText.h"
#include "check/TidyDocument.h"

TFormatResult FormatDocument(std::string_view text, const TFormatOptions& options)
{
    TFormatResult result;
    TTidyDocument tidy;
    const TidyDoc doc = tidy.doc();
    // Without forced output tidy writes nothing for a page in which it found errors, and a page
    // being edited often has some.
    tidyOptSetBool(doc, TidyForceOutput, yes);
    tidyOptSetBool(doc, TidyMark, no);
    tidyOptSetBool(doc, TidyPreserveEntities, yes);
    tidyOptSetBool(doc, TidyQuoteNbsp, no);
    tidyOptSetInt(doc, TidyIndentContent, TidyAutoState);
    tidyOptSetInt(doc, TidyIndentSpaces, options.indentSpaces < 0 ? 0 : options.indentSpaces);
    tidyOptSetInt(doc, TidyWrapLen, options.wrapColumn < 0 ? 0 : options.wrapColumn);
    tidyOptSetInt(doc, TidyBodyOnly, TidyAutoState);
    tidyOptSetBool(doc, TidyShowWarnings, no);
    const std::string lineBreak = DetectLineBreak(text);
    tidyOptSetInt(doc, TidyNewline, lineBreak == "\r\n" ? TidyCRLF : lineBreak == "\r" ? TidyCR : TidyLF);

    const int rc = tidy.Parse(text);
    if (rc >= 0) tidy.Run(tidyCleanAndRepair);
    TidyBuffer out;
    tidyBufInit(&out);
    // A negative result is a failure, while positive ones only report warnings or errors, so those
    // pages still format. The buffer is freed on this path too, and the text stays empty with ok
    // false.
    if (rc < 0 || tidy.ranAway() || tidySaveBuffer(doc, &out) < 0 || out.bp == nullptr) {
        tidyBufFree(&out);
        result.message = "tidy could not read the document";
        return result;
    }
    result.text.assign(reinterpret_cast<const char*>(out.bp), out.size);
    tidyBufFree(&out);
    // A text without a line break at its end keeps it that way.
    const bool hadFinalBreak = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    if (!hadFinalBreak)
        while (!result.text.empty() && (result.text.back() == '\n' || result.text.back() == '\r'))
            result.text.pop_back();
    result.ok = true;
    return result;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The start tags of a text: their offsets and lower-case names.
struct TStartTag {
    std::size_t offset;
    std::string name;
};

std::vector<TStartTag> StartTags(std::string_view s)
{
    std::vector<TStartTag> tags;
    for (std::size_t i = s.find('<'); i != std::string_view::npos; i = s.find('<', i + 1)) {
        if (s.compare(i, 4, "<!--") == 0) {
            const std::size_t end = s.find("-->", i + 4);
            if (end == std::string_view::npos) break;
            i = end + 2;
            continue;
        }
        if (i + 1 >= s.size() || !IsLetter(s[i + 1])) continue;
        std::string name;
        for (std::size_t j = i + 1; j < s.size() && !IsBlank(s[j]) && s[j] != '>' && s[j] != '/'; ++j)
            name += static_cast<char>((s[j] >= 'A' && s[j] <= 'Z') ? s[j] - 'A' + 'a' : s[j]);
        tags.push_back({i, name});
    }
    return tags;
}

} // namespace

std::size_t CaretAfterFormat(std::string_view before, std::size_t caret, std::string_view after)
{
    if (caret > before.size()) caret = before.size();
    const std::vector<TStartTag> old = StartTags(before);
    // The start tag the caret is in or after, and its number among those of its name.
    std::size_t which = old.size();
    // Offsets ascend, so the last tag at or before the caret wins; which stays old.size() when the
    // caret precedes the first start tag.
    for (std::size_t i = 0; i < old.size() && old[i].offset <= caret; ++i) which = i;
    std::size_t from = 0, to = 0;
    if (which < old.size()) {
        std::size_t ordinal = 0;
        for (std::size_t i = 0; i < which; ++i)
            if (old[i].name == old[which].name) ++ordinal;
        for (const TStartTag& t : StartTags(after)) {
            if (t.name != old[which].name) continue;
            // Counts down over tags of the same name: with ordinal 1 the first match leaves 0 and
            // the second is taken. Taking it wraps ordinal to the largest value, which the test
            // after the loop reads as found.
            if (ordinal-- == 0) {
                from = old[which].offset;
                to = t.offset;
                break;
            }
        }
        if (ordinal != static_cast<std::size_t>(-1)) from = to = 0; // not found: count from the start
    }
    std::size_t count = 0;
    for (std::size_t i = from; i < caret; ++i)
        if (!IsBlank(before[i])) ++count;
    // For "<p>a b" with the caret at 5, four non-blanks are counted; in "  <p>a b" the walk starts
    // at 2 and stops at 6, right after the "a".
    std::size_t j = to;
    for (; j < after.size() && count > 0; ++j)
        if (!IsBlank(after[j])) --count;
    return j;
}
