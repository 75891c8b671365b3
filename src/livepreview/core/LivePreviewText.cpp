/*
 * Makes a copy of HTML text whose start tags are numbered, and maps between those numbers and byte
 * positions in the source. MarkSourceElements scans once from left to right; MarkAtPosition and
 * PositionOfMark then look things up in the list of starts it returns, so they need the list made
 * from the same text as the page on show. The other functions turn a path into a file address,
 * sort links by scheme, and decide and word the pause for large documents. No state is kept
 * between calls.
 */
#include "livepreview/core/LivePreviewText.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsNameChar(char c)
{
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' || c == '.';
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for negative values, which UTF-8
    // bytes are where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The position just past the ">" that ends the tag whose name ends at `i`,
// skipping quoted attribute values; npos when the text ends first.
std::size_t TagEnd(std::string_view t, std::size_t i)
{
    while (i < t.size()) {
        const char c = t[i];
        if (c == '>') return i + 1;
        // Quotes count only after "=", so a stray quote elsewhere in a tag hides nothing.
        if (c == '=') {
            ++i;
            while (i < t.size() && IsSpace(t[i])) ++i;
            if (i < t.size() && (t[i] == '"' || t[i] == '\'')) {
                const std::size_t close = t.find(t[i], i + 1);
                if (close == std::string_view::npos) return std::string_view::npos;
                i = close + 1;
            }
            // The character at `i` is not consumed yet, so the ">" of "<a b=>" still ends the tag.
            continue;
        }
        ++i;
    }
    return std::string_view::npos;
}

// The position of "</name" (any case) at or after `from`; npos when none.
std::size_t RawTextEnd(std::string_view t, std::size_t from, const std::string& name)
{
    for (std::size_t i = t.find("</", from); i != std::string_view::npos; i = t.find("</", i + 2)) {
        // Too little text is left for the name here, and a later "</" would have even less.
        if (i + 2 + name.size() > t.size()) return std::string_view::npos;
        if (Lower(t.substr(i + 2, name.size())) != name) continue;
        const std::size_t after = i + 2 + name.size();
        // The name must end here: "</scripts" does not close a script element.
        if (after == t.size() || !IsNameChar(t[after])) return i;
    }
    return std::string_view::npos;
}

bool IsRawTextElement(const std::string& name)
{
    static const char* const names[] = {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

} // namespace

TSourceMarks MarkSourceElements(std::string_view text)
{
    TSourceMarks out;
    out.html.reserve(text.size() + text.size() / 8);
    std::size_t copied = 0; // text before this is in out.html
    std::size_t i = 0;
    const std::string attributeStart = std::string(" ") + kSourceMarkAttribute + "=\"";
    while ((i = text.find('<', i)) != std::string_view::npos) {
        if (i + 1 >= text.size()) break;
        const char next = text[i + 1];
        // compare clips at the end of the text, so a "<" among the last bytes is no risk. This
        // test must precede the one for "!", which would end a comment at its first ">".
        if (text.compare(i, 4, "<!--") == 0) {
            const std::size_t close = text.find("-->", i + 4);
            if (close == std::string_view::npos) break;
            i = close + 3;
            continue;
        }
        if (next == '!' || next == '?' || next == '/') {
            const std::size_t close = text.find('>', i + 2);
            if (close == std::string_view::npos) break;
            i = close + 1;
            continue;
        }
        if (!IsAsciiLetter(next)) {
            ++i;
            continue;
        }
        std::size_t nameEnd = i + 1;
        while (nameEnd < text.size() && IsNameChar(text[nameEnd])) ++nameEnd;
        const std::size_t end = TagEnd(text, nameEnd);
        if (end == std::string_view::npos) break;
        // The mark goes right after the tag name, leaving the tag's own attributes and any "/>"
        // behind it. "<p>a<b>" becomes "<p data-qsrc="0">a<b data-qsrc="1">" with starts {0, 4}.
        out.html.append(text.substr(copied, nameEnd - copied));
        out.html += attributeStart;
        out.html += std::to_string(out.starts.size());
        out.html += '"';
        copied = nameEnd;
        out.starts.push_back(i);
        i = end;
        const std::string tagName = Lower(text.substr(out.starts.back() + 1, nameEnd - out.starts.back() - 1));
        // Scanning resumes at the closing tag, so a "<b>" inside a script string gets no mark.
        if (IsRawTextElement(tagName)) {
            const std::size_t close = RawTextEnd(text, i, tagName);
            if (close == std::string_view::npos) break;
            i = close;
        }
    }
    out.html.append(text.substr(copied));
    return out;
}

int MarkAtPosition(const std::vector<std::size_t>& starts, std::size_t position)
{
    // `starts` must be ascending, as the scan leaves it. With {0, 6, 12}, position 7 finds index 2
    // and gives mark 1; position 6 also gives 1.
    auto it = std::upper_bound(starts.begin(), starts.end(), position);
    return static_cast<int>(it - starts.begin()) - 1;
}

long PositionOfMark(const std::vector<std::size_t>& starts, long mark)
{
    if (mark < 0 || static_cast<std::size_t>(mark) >= starts.size()) return -1;
    return static_cast<long>(starts[static_cast<std::size_t>(mark)]);
}

std::string FileAddress(const std::string& path)
{
    if (path.empty()) return "";
    std::string p = path;
    std::string prefix = "file://";
    const bool drive = p.size() >= 2 && IsAsciiLetter(p[0]) && p[1] == ':';
    const bool unc = p.size() >= 2 && p[0] == '\\' && p[1] == '\\';
    if (drive || unc) std::replace(p.begin(), p.end(), '\\', '/');
    if (drive) prefix += '/';
    if (unc) p.erase(0, 2);
    static const char* const kept = "-._~/!$&'()*+,;=:@";
    std::string out = prefix;
    for (unsigned char c : p) {
        if (std::isalnum(c) && c < 0x80) {
            out += static_cast<char>(c);
        } else if (c != 0 && std::strchr(kept, c)) {
            out += static_cast<char>(c);
        } else {
            static const char* const hex = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool IsOpenableLink(const std::string& address)
{
    // Eight characters cover the longest scheme, "mailto:", and lowering them makes "HTTP:" match.
    const std::string a = Lower(address.substr(0, 8));
    for (const char* scheme : {"http:", "https:", "ftp:", "file:", "mailto:"})
        if (a.compare(0, std::strlen(scheme), scheme) == 0) return true;
    return false;
}

bool LiveUpdatesPaused(std::size_t length, long limit) { return limit > 0 && length > static_cast<std::size_t>(limit); }

std::string PausedNotice(long limit, const std::string& refreshKey)
{
    return "Live updates are paused: this document is larger than " + std::to_string(limit / 1024) + " KB. Press " +
           refreshKey + " to update the preview.";
}
