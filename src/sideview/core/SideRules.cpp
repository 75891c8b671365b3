/*
 * Decides by name alone which files a list shows, what kind a file is and how its path splits,
 * without touching the disk. A mask string goes through SideMaskPatterns into a TSideMask, which
 * then tests each name with MatchesFilePattern. The kind functions lower-case a name first and
 * then look for extensions in it, some anywhere in the name and one only after the last dot. Apart
 * from the menu table, which is built once, nothing here keeps state between calls.
 */
#include "sideview/core/SideRules.h"

#include "app/core/DocumentText.h"
#include "platform/AsciiCase.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = static_cast<char>(AsciiLowerByte(static_cast<unsigned char>(c)));
    return out;
}

// The lower-cased file name: the text after the last of `separators`.
std::string LowerName(const std::string& path, const char* separators) { return Lower(FileNamePart(path, separators)); }

bool ContainsAny(const std::string& text, std::initializer_list<const char*> parts)
{
    for (const char* p : parts)
        if (text.find(p) != std::string::npos) return true;
    return false;
}

bool SameLetter(char a, char b)
{
    return AsciiLowerByte(static_cast<unsigned char>(a)) == AsciiLowerByte(static_cast<unsigned char>(b));
}

} // namespace

std::vector<std::string> SideMaskPatterns(std::string_view mask)
{
    std::vector<std::string> patterns;
    std::size_t start = 0;
    // A mask that ends in ";" gives one last empty piece at start == size, which is dropped like
    // the others; after the final piece start is size + 1 and the loop ends. "*.htm; ;*.js" yields
    // "*.htm" and "*.js".
    while (start <= mask.size()) {
        std::size_t end = mask.find(';', start);
        if (end == std::string_view::npos) end = mask.size();
        std::string pattern = TrimSideBlanks(mask.substr(start, end - start));
        if (!pattern.empty()) patterns.push_back(std::move(pattern));
        start = end + 1;
    }
    return patterns;
}

bool MatchesFilePattern(std::string_view name, std::string_view pattern)
{
    // The loop below would demand a dot for "*.*" and so refuse a name like "README".
    if (pattern == "*.*" || pattern == "*") return true;
    // Wildcard match with one remembered star: on a mismatch the last star
    // takes one more character of the name.
    std::size_t n = 0, p = 0;
    std::size_t star = std::string_view::npos, starName = 0;
    // With "*.htm" and "a.html" the star first takes "a", then ".htm" fits, but "l" is left over.
    // The star takes more until the name ends with ".htm" still unmatched, so the result is false.
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || SameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

TSideMask::TSideMask(std::string_view mask) : patterns_(SideMaskPatterns(mask))
{
    // Settled once here, so that Matches needs no pattern work when everything is listed.
    all_ = patterns_.empty();
    for (const std::string& p : patterns_)
        if (p == "*.*" || p == "*") all_ = true;
}

bool TSideMask::Matches(std::string_view name) const
{
    if (all_) return true;
    for (const std::string& p : patterns_)
        if (MatchesFilePattern(name, p)) return true;
    return false;
}

bool MatchesSideMask(std::string_view name, std::string_view mask) { return TSideMask(mask).Matches(name); }

TDropKind DropKindOf(const std::string& path, const char* separators)
{
    // The text may stand anywhere in the name, so "a.gif.css" is an Image, and ".jpe" also covers
    // ".jpeg".
    const std::string name = LowerName(path, separators);
    // In this order; the first text found decides.
    for (const char* image : {".gif", ".jpg", ".jpe"})
        if (name.find(image) != std::string::npos) return TDropKind::Image;
    if (name.find(".css") != std::string::npos) return TDropKind::StyleSheet;
    return TDropKind::Anchor;
}

bool OpensOnClick(const std::string& path, const char* separators)
{
    // Parts of a name are enough here too: ".htm" takes in ".html", and ".asp" takes in ".aspx".
    return ContainsAny(LowerName(path, separators), {".htm", ".htx", ".log", ".css", ".asp", ".txt", ".text", ".js"});
}

TSideFileKind SideFileKindOf(std::string_view name)
{
    // Only the text after the last dot counts, compared whole: "a.css.html" is a Document here,
    // while DropKindOf calls it a StyleSheet. A name ending in a dot has an empty extension and is
    // Other.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return TSideFileKind::Other;
    const std::string ext = Lower(name.substr(dot + 1));
    auto any = [&ext](std::initializer_list<const char*> list) {
        for (const char* e : list)
            if (ext == e) return true;
        return false;
    };
    if (any({"htm", "html", "shtml", "shtm", "xhtml", "asp", "htx", "php"})) return TSideFileKind::Document;
    if (ext == "css") return TSideFileKind::StyleSheet;
    if (any({"js", "mjs", "vbs"})) return TSideFileKind::Script;
    if (any({"gif", "jpg", "jpeg", "jpe", "png", "bmp", "ico", "svg", "webp"})) return TSideFileKind::Image;
    if (any({"txt", "text", "log", "map", "md", "csv", "xml"})) return TSideFileKind::Text;
    return TSideFileKind::Other;
}

TDroppedName SplitDroppedPath(const std::string& path, char separator)
{
    TDroppedName d;
    d.nameWithPath = path;
    // From the end towards the start: every dot passed moves the start of the
    // extension; the first separator ends the name.
    std::size_t nameStart = 0;
    std::size_t extStart = std::string::npos;
    // For "/my.site/a.tar.gz" extStart is first at "gz", then at "tar.gz"; the separator stops the
    // walk before the folder's dot is seen.
    for (std::size_t i = path.size(); i-- > 0;) {
        if (path[i] == separator) {
            nameStart = i + 1;
            break;
        }
        if (path[i] == '.') extStart = i + 1;
    }
    d.nameOnly = path.substr(nameStart);
    if (extStart != std::string::npos) d.extension = path.substr(extStart);
    return d;
}

std::string ReferenceName(std::string_view path)
{
    const std::string shown = ShownText(path);
    // A replaced byte becomes three, so equal sizes mean that nothing was replaced and the name
    // can go out as it is.
    if (shown.size() == path.size()) return std::string(path);
    // Walk both: where the shown text has U+FFFD for a byte that was not one.
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    std::size_t s = 0;
    for (std::size_t i = 0; i < path.size();) {
        // i and s stay on the same character of both texts. The second test tells a replaced byte
        // from a U+FFFD that the path itself contains, which is copied unchanged. A lone byte E9
        // comes out as "%E9", moving i by 1 and s by 3.
        if (shown.compare(s, 3, "\xEF\xBF\xBD") == 0 && path.compare(i, 3, "\xEF\xBF\xBD") != 0) {
            const auto b = static_cast<unsigned char>(path[i]);
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
            ++i;
            s += 3;
        } else {
            out += path[i++];
            ++s;
        }
    }
    return out;
}

std::string TrimSideBlanks(std::string_view text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

bool SameFolderText(std::string_view a, std::string_view b, char separator)
{
    auto strip = [separator](std::string_view s) {
        // The size test keeps the root "/" from becoming empty. Just one separator goes, so
        // "/site//" and "/site" differ.
        if (s.size() > 1 && s.back() == separator) s.remove_suffix(1);
        return s;
    };
    return strip(a) == strip(b);
}

const std::vector<TSideListItem>& SideListMenu()
{
    using A = TSideListAction;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<TSideListItem> items = {
        {A::Open, "&Open", "Enter"},
        {A::OpenWithDefault, "Open &with Default Application", ""},
        {A::None, nullptr, ""},
        {A::Rename, "Re&name", "F2"},
        {A::Trash, "Move to &Trash...", "Del"},
        {A::None, nullptr, ""},
        {A::CopyPath, "&Copy Path", ""},
        {A::Refresh, "&Refresh", "F5"},
    };
    return items;
}

std::string SideListCaption(const TSideListItem& item, std::string_view trashName)
{
    if (item.action == TSideListAction::Trash) return "Move to &" + std::string(trashName) + "...";
    // Separators have a null caption, from which no std::string may be built.
    return item.caption ? item.caption : "";
}
