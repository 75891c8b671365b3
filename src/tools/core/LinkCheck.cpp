/*
 * Finds the links in HTML pages and style sheets and checks those that point into the site against
 * its files, by exact letter case. WalkTags and ReadAttributes split a page into tags, CssLinks
 * reads CSS text, and PageLinks gathers both into one list sorted by offset.
 * TLinkChecker::CheckPage turns a link into path segments, looks them up one by one through
 * FindEntry and then checks a fragment through Anchors. Both lookups read through TSiteFiles and
 * cache what they get, so a checker keeps seeing a folder or page as it was when first read.
 * CheckSite runs this over the pages that SitePages finds.
 */
#include "tools/core/LinkCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/core/DocumentText.h"
#include "platform/AsciiCase.h"

namespace {

// Tests the characters by value, so that the result does not depend on the C locale as that of
// std::isspace does.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

bool IsNameChar(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return !IsSpace(c) && c != '>' && c != '/' && c != '=' && c != '<' && c != '"' && c != '\'' && u != 0;
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out) c = static_cast<char>(AsciiLowerByte(static_cast<unsigned char>(c)));
    return out;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word)
{
    // The length test has to come first: substr throws when `at` lies past the end, and callers
    // pass offsets right up to the end of the text.
    return at + word.size() <= text.size() && CompareIgnoringAsciiCase(text.substr(at, word.size()), word) == 0;
}

// An attribute value with its character references decoded: the common
// named ones and the numeric ones; any other "&" stays as it is.
std::string DecodeReferences(std::string_view v)
{
    // The ";" is part of each name, so "&amp" without one stays as written.
    static const std::pair<std::string_view, char> kNamed[] = {
        {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}, {"lt;", '<'}, {"gt;", '>'}};
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '&') {
            out += v[i];
            continue;
        }
        bool done = false;
        for (const auto& [name, ch] : kNamed) {
            if (StartsWithNoCase(v, i + 1, name)) {
                out += ch;
                // `i` stands on the "&", so adding the name's length puts it on the ";" and the
                // loop's ++i steps past it: for "&lt;b" it goes from 0 to 3, then to 4.
                i += name.size();
                done = true;
                break;
            }
        }
        if (done) continue;
        if (i + 2 < v.size() && v[i + 1] == '#') {
            std::size_t j = i + 2;
            const bool hex = v[j] == 'x' || v[j] == 'X';
            if (hex) ++j;
            unsigned long cp = 0;
            const std::size_t digits = j;
            // Stopping after eight digits keeps `cp` within 32 bits even in hex, so it cannot wrap
            // round to a valid code point. "&#x41;" gives 4, then 4 * 16 + 1 = 65, the letter A.
            while (j < v.size() && j - digits < 8 &&
                   (hex ? std::isxdigit(static_cast<unsigned char>(v[j]))
                        : std::isdigit(static_cast<unsigned char>(v[j])))) {
                cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(std::isdigit(static_cast<unsigned char>(v[j]))
                                                                           ? v[j] - '0'
                                                                           : (AsciiLowerByte(v[j]) - 'a' + 10));
                ++j;
            }
            // Needs at least one digit, a closing ";" and a value up to the last Unicode code
            // point. Otherwise only the "&" is copied below, and the loop goes on to copy the rest
            // as plain text.
            if (j > digits && j < v.size() && v[j] == ';' && cp > 0 && cp <= 0x10FFFF) {
                AppendUtf8(out, static_cast<char32_t>(cp));
                i = j;
                continue;
            }
        }
        out += '&';
    }
    return out;
}

// One attribute of a tag. `value` is a view into the page with its references still undecoded, so
// it must not outlive the page text; `valueOffset` counts from the start of the page. An attribute
// without "=" keeps an empty value and offset 0.
struct TAttribute {
    std::string name; // lower case
    std::string_view value;
    std::size_t valueOffset = 0;
};

// Reads the attributes of the tag whose name ends at `at`; returns the
// offset after the tag's ">" (or the end of the text).
std::size_t ReadAttributes(std::string_view text, std::size_t at, std::vector<TAttribute>& attrs)
{
    std::size_t i = at;
    const std::size_t n = text.size();
    while (i < n) {
        while (i < n && (IsSpace(text[i]) || text[i] == '/')) ++i;
        if (i >= n) break;
        // The ">" is looked for only between attributes, so one inside a quoted value does not end
        // the tag.
        if (text[i] == '>') return i + 1;
        const std::size_t nameStart = i;
        while (i < n && IsNameChar(text[i])) ++i;
        if (i == nameStart) { // a stray quote or "<": step over it
            ++i;
            continue;
        }
        TAttribute a;
        a.name = Lower(text.substr(nameStart, i - nameStart));
        // `j` looks ahead for a "=" while `i` stays right after the name. When there is none, as
        // in "disabled name=x", the next attribute is read from `i`.
        std::size_t j = i;
        while (j < n && IsSpace(text[j])) ++j;
        if (j < n && text[j] == '=') {
            ++j;
            while (j < n && IsSpace(text[j])) ++j;
            if (j < n && (text[j] == '"' || text[j] == '\'')) {
                const char q = text[j];
                const std::size_t end = text.find(q, j + 1);
                // A quote that is never closed takes the rest of the text as the value, and the
                // tag ends there too.
                const std::size_t stop = end == std::string_view::npos ? n : end;
                a.valueOffset = j + 1;
                a.value = text.substr(j + 1, stop - j - 1);
                i = stop == n ? n : stop + 1;
            } else {
                const std::size_t start = j;
                while (j < n && !IsSpace(text[j]) && text[j] != '>') ++j;
                a.valueOffset = start;
                a.value = text.substr(start, j - start);
                i = j;
            }
        }
        attrs.push_back(std::move(a));
    }
    return n;
}

// The url() and @import values of CSS text that starts at `base` in the page.
void CssLinks(std::string_view css, std::size_t base, std::vector<TPageLink>& out)
{
    const std::size_t n = css.size();
    std::size_t i = 0;
    while (i < n) {
        // Comments are stepped over before anything else is tested, so a url() inside one gives no
        // link. An unclosed comment runs to the end.
        if (css[i] == '/' && i + 1 < n && css[i + 1] == '*') {
            const std::size_t end = css.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
            continue;
        }
        const bool url = StartsWithNoCase(css, i, "url(");
        const bool import = !url && StartsWithNoCase(css, i, "@import");
        if (!url && !import) {
            ++i;
            continue;
        }
        std::size_t j = i + (url ? 4 : 7);
        while (j < n && IsSpace(css[j])) ++j;
        if (import && StartsWithNoCase(css, j, "url(")) {
            i = j; // the url() form is read on the next round
            continue;
        }
        std::size_t start = j, end = j;
        // A quoted value ends at the matching quote and may therefore hold a ")". An unquoted
        // url() ends at the first ")", less the spaces before it.
        if (j < n && (css[j] == '"' || css[j] == '\'')) {
            const char q = css[j];
            start = j + 1;
            end = css.find(q, start);
            if (end == std::string_view::npos) end = n;
        } else if (url) {
            end = css.find(')', j);
            if (end == std::string_view::npos) end = n;
            while (end > start && IsSpace(css[end - 1])) --end;
        } else {
            // An @import followed by neither a quote nor "url(" gives no link. `j` is already past
            // the keyword, so the loop still moves forward.
            i = j;
            continue;
        }
        // The text is copied undecoded, and `base` turns the position into a page offset: CSS that
        // starts at 100 with a value at 5 gives 105. The line stays 1 until NumberLines sets it.
        out.push_back({std::string(css.substr(start, end - start)), base + start, 1});
        i = end < n ? end + 1 : n;
    }
}

void NumberLines(std::string_view page, std::vector<TPageLink>& links)
{
    std::sort(links.begin(), links.end(), [](const TPageLink& a, const TPageLink& b) { return a.offset < b.offset; });
    int line = 1;
    std::size_t at = 0;
    for (TPageLink& l : links) {
        line += static_cast<int>(std::count(page.begin() + static_cast<std::ptrdiff_t>(at),
                                            page.begin() + static_cast<std::ptrdiff_t>(l.offset), '\n'));
        at = l.offset;
        l.line = line;
    }
}

// Walks the tags of an HTML page, calling `tag(name, attrs)` for each;
// comments are skipped, and so are the contents of script elements. The
// contents of style elements go to `style(text, offset)`.
template <class TTag, class TStyle>
void WalkTags(std::string_view page, TTag&& tag, TStyle&& style)
{
    const std::size_t n = page.size();
    std::size_t i = 0;
    std::vector<TAttribute> attrs;
    while (i < n) {
        const std::size_t lt = page.find('<', i);
        if (lt == std::string_view::npos) break;
        if (page.compare(lt, 4, "<!--") == 0) {
            const std::size_t end = page.find("-->", lt + 4);
            i = end == std::string_view::npos ? n : end + 3;
            continue;
        }
        std::size_t j = lt + 1;
        const std::size_t nameStart = j;
        while (j < n && IsNameChar(page[j])) ++j;
        // A closing tag, a doctype or a bare "<" in the text has no letter here. The scan then
        // resumes right after the "<".
        if (j == nameStart || !std::isalpha(static_cast<unsigned char>(page[nameStart]))) {
            i = lt + 1;
            continue;
        }
        const std::string name = Lower(page.substr(nameStart, j - nameStart));
        // The vector is reused for the next tag, so a callback must copy what it wants to keep.
        attrs.clear();
        i = ReadAttributes(page, j, attrs);
        tag(name, attrs);
        // The content of these elements is not markup, so a "<" in it must not open a tag. The
        // search stops at "</script" or "</style" in any letter case, or at the end of the page,
        // and leaves `i` on that "<", which the outer loop then passes over as a closing tag.
        if (name == "script" || name == "style") {
            const std::string close = "</" + name;
            std::size_t end = i;
            while (end < n && !(page[end] == '<' && StartsWithNoCase(page, end, close))) {
                end = page.find('<', end + 1);
                if (end == std::string_view::npos) end = n;
            }
            if (name == "style") style(page.substr(i, end - i), i);
            i = end;
        }
    }
}

// Turns "%" and two hex digits into one byte: "a%20b" gives "a b", since 0x20 is 32. A "%" without
// two hex digits after it is copied as it is, so std::stoi sees valid digits only and does not
// throw.
std::string PercentDecode(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() + 0 && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Tells an absolute link from a path by what comes before the first ":". "mailto:x" has a scheme,
// "a/b:c" fails at the slash, and "index.html" runs out without a colon.
bool HasScheme(std::string_view link)
{
    // "http:", "mailto:", "data:" ...: a letter, then letters, digits, "+-."
    if (link.empty() || !std::isalpha(static_cast<unsigned char>(link[0]))) return false;
    for (std::size_t i = 1; i < link.size(); ++i) {
        const char c = link[i];
        if (c == ':') return true;
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

std::string_view Extension(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    // A dot before the last slash belongs to a folder: "v1.2/readme" has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return name.substr(dot + 1);
}

bool IsHtmlName(std::string_view name)
{
    const std::string ext = Lower(Extension(name));
    return ext == "htm" || ext == "html" || ext == "xhtml" || ext == "shtml";
}

bool IsCssName(std::string_view name) { return Lower(Extension(name)) == "css"; }

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The case of an empty `dir` keeps paths free of a leading "/", the form in which the caches are
// keyed.
std::string Join(const std::string& dir, const std::string& name) { return dir.empty() ? name : dir + "/" + name; }

} // namespace

// Gathers the links through the two callbacks of WalkTags, or with one CssLinks call for a style
// sheet, and numbers them last. The targets are copies, so the result may outlive `page`. Empty
// values are listed too; CheckPage passes over them.
std::vector<TPageLink> PageLinks(std::string_view page, bool styleSheet)
{
    std::vector<TPageLink> links;
    if (styleSheet) {
        CssLinks(page, 0, links);
    } else {
        WalkTags(
            page,
            [&](const std::string&, const std::vector<TAttribute>& attrs) {
                for (const TAttribute& a : attrs) {
                    if (a.name == "href" || a.name == "src" || a.name == "background")
                        links.push_back({DecodeReferences(a.value), a.valueOffset, 1});
                    else if (a.name == "style")
                        CssLinks(a.value, a.valueOffset, links);
                }
            },
            [&](std::string_view css, std::size_t offset) { CssLinks(css, offset, links); });
        // A url() inside a style attribute is written with its references.
        for (TPageLink& l : links)
            if (l.target.find('&') != std::string::npos) l.target = DecodeReferences(l.target);
    }
    NumberLines(page, links);
    return links;
}

std::set<std::string> PageAnchors(std::string_view page)
{
    std::set<std::string> anchors;
    WalkTags(
        page,
        [&](const std::string& tag, const std::vector<TAttribute>& attrs) {
            // The test on the tag keeps the names of other elements, such as form fields, from
            // counting as anchors.
            for (const TAttribute& a : attrs)
                if (a.name == "id" || (a.name == "name" && tag == "a")) anchors.insert(DecodeReferences(a.value));
        },
        [](std::string_view, std::size_t) {});
    return anchors;
}

bool IsCheckedPage(std::string_view name) { return IsHtmlName(name) || IsCssName(name); }

namespace {

class TDiskSite : public TSiteFiles {
public:
    explicit TDiskSite(std::string root) : root_(std::move(root)) {}

    bool ListFolder(const std::string& dir, std::vector<TSiteEntry>& entries) const override
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::directory_iterator it(Path(dir), ec), end;
        if (ec) return false;
        for (; it != end; it.increment(ec)) {
            if (ec) return false;
            // Has its own error code, so that an entry whose kind cannot be read is listed as a
            // file instead of ending the listing.
            std::error_code kindError;
            entries.push_back({it->path().filename().u8string(), it->is_directory(kindError)});
        }
        return true;
    }

    bool ReadFile(const std::string& file, std::string& text) const override
    {
        // Binary mode keeps CR LF pairs whole on Windows, so that link offsets are offsets in the
        // file.
        std::ifstream in(Path(file), std::ios::binary);
        if (!in) return false;
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !in.bad();
    }

private:
    std::filesystem::path Path(const std::string& rel) const
    {
        return std::filesystem::u8path(rel.empty() ? root_ : root_ + "/" + rel);
    }
    std::string root_;
};

} // namespace

std::unique_ptr<TSiteFiles> DiskSite(const std::string& root) { return std::make_unique<TDiskSite>(root); }

// Searches the cached listing of `dir`, reading it on first use. The pointer leads into
// `folders_`; it stays valid as long as the checker, because map nodes do not move and a listing
// is not changed once stored.
const TSiteEntry* TLinkChecker::FindEntry(const std::string& dir, const std::string& name, bool& exact)
{
    // Folders that could not be listed are remembered as well, so further links into them do not
    // ask the site again.
    if (missingFolders_.count(dir)) return nullptr;
    auto it = folders_.find(dir);
    if (it == folders_.end()) {
        std::vector<TSiteEntry> entries;
        if (!site_.ListFolder(dir, entries)) {
            missingFolders_.insert(dir);
            return nullptr;
        }
        it = folders_.emplace(dir, std::move(entries)).first;
    }
    const TSiteEntry* other = nullptr;
    for (const TSiteEntry& e : it->second) {
        if (e.name == name) {
            exact = true;
            return &e;
        }
        // A match in another letter case is only held in reserve, since the exact name may still
        // follow: a case-sensitive disk can hold both "A.html" and "a.html".
        if (!other && CompareIgnoringAsciiCase(e.name, name) == 0) other = &e;
    }
    exact = false;
    return other;
}

const std::set<std::string>* TLinkChecker::Anchors(const std::string& file)
{
    auto it = anchors_.find(file);
    if (it == anchors_.end()) {
        std::string text;
        // Here nullptr means that the file could not be read, not that it has no anchors;
        // CheckPage then reports nothing about the fragment. The failure is not cached, so the
        // next link to the file tries again.
        if (!site_.ReadFile(file, text)) return nullptr;
        it = anchors_.emplace(file, PageAnchors(text)).first;
    }
    return &it->second;
}

std::vector<TLinkFault> TLinkChecker::CheckPage(const std::string& page, std::string_view text)
{
    std::vector<TLinkFault> faults;
    const bool css = IsCssName(page);
    for (const TPageLink& link : PageLinks(text, css)) {
        const std::string& raw = link.target;
        auto fault = [&](TLinkFaultKind kind, std::string message) {
            faults.push_back({page, link.line, link.offset, raw, kind, std::move(message)});
        };
        std::string_view v = raw;
        while (!v.empty() && IsSpace(v.front())) v.remove_prefix(1);
        while (!v.empty() && IsSpace(v.back())) v.remove_suffix(1);
        if (v.empty() || HasScheme(v) || v.substr(0, 2) == "//") continue; // elsewhere, or the page itself

        std::string fragment;
        bool hasFragment = false;
        // The fragment is cut off before the query, because a "?" after the "#" belongs to the
        // fragment. Both go before the path is percent-decoded, so "a%23b.html" still names the
        // file "a#b.html".
        if (const std::size_t hash = v.find('#'); hash != std::string_view::npos) {
            fragment = PercentDecode(v.substr(hash + 1));
            hasFragment = true;
            v = v.substr(0, hash);
        }
        if (const std::size_t q = v.find('?'); q != std::string_view::npos) v = v.substr(0, q);

        // The target's path from the site root, "." and ".." resolved.
        std::vector<std::string> parts;
        if (v.empty()) {
            parts.push_back(page); // "#name" or "?query": the page itself
        } else {
            // A link with a leading "/" counts from the site root, so the page's own folder is
            // left out.
            if (v.front() != '/') {
                const std::string dir = FolderOf(page);
                if (!dir.empty()) parts.push_back(dir);
            }
            parts.push_back(PercentDecode(v));
        }
        // For the page "docs/a/x.html" the link "../img/b.png" gives the parts "docs/a" and
        // "../img/b.png". The segments grow to docs, a; ".." drops a; the result is docs, img,
        // b.png. Empty segments from doubled or trailing slashes are dropped.
        std::vector<std::string> segments;
        bool leaves = false;
        for (const std::string& p : parts) {
            std::size_t at = 0;
            while (at <= p.size()) {
                std::size_t slash = p.find('/', at);
                if (slash == std::string::npos) slash = p.size();
                const std::string seg = p.substr(at, slash - at);
                at = slash + 1;
                if (seg.empty() || seg == ".") continue;
                if (seg == "..") {
                    // A ".." with nothing left to drop climbs above the root. The flag stays set
                    // even if later segments would lead back inside.
                    if (segments.empty())
                        leaves = true;
                    else
                        segments.pop_back();
                    continue;
                }
                segments.push_back(seg);
            }
        }
        if (leaves) {
            fault(TLinkFaultKind::LeavesSite, "The link leaves the site folder: " + raw);
            continue;
        }

        // Walk the segments as a case-sensitive server would, noting a
        // segment found only in another letter case.
        std::string dir, actual, wrongCase;
        // A link to the root, such as "/", has no segments, so the loop does not run and the
        // target counts as an existing folder.
        bool missing = false, isFolder = true;
        for (const std::string& seg : segments) {
            bool exact = false;
            const TSiteEntry* e = FindEntry(dir, seg, exact);
            if (!e) {
                missing = true;
                break;
            }
            // Keeps the first differing segment only. The inner quotes are completed by the
            // message, which then reads ("Img" is "img").
            if (!exact && wrongCase.empty()) wrongCase = seg + "\" is \"" + e->name;
            // Goes on with the name as the site stores it, so the segments below a wrongly cased
            // folder can still be found and `dir` ends as the real path, fit for Anchors.
            dir = Join(dir, e->name);
            isFolder = e->folder;
        }
        // Tested before the letter case, so a link with both troubles is reported once, as
        // missing.
        if (missing) {
            fault(TLinkFaultKind::Missing, "The target does not exist: " + raw);
            continue;
        }
        if (!wrongCase.empty()) {
            fault(TLinkFaultKind::CaseOnly,
                  "The target exists only in another letter case (\"" + wrongCase + "\"): " + raw);
            continue;
        }
        if (!hasFragment || fragment.empty() || isFolder || !IsHtmlName(dir)) continue;
        const std::set<std::string>* anchors = Anchors(dir);
        // "#top" scrolls to the top of any page.
        if (anchors && !anchors->count(fragment) && Lower(fragment) != "top")
            fault(TLinkFaultKind::Fragment, "No id or name \"" + fragment + "\" in " + dir + ": " + raw);
    }
    return faults;
}

std::vector<std::string> TLinkChecker::SitePages()
{
    std::vector<std::string> pages;
    std::vector<std::string> pending{""};
    while (!pending.empty()) {
        const std::string dir = pending.back();
        pending.pop_back();
        bool exact = false;
        FindEntry(dir, std::string(), exact); // reads the folder into the cache
        const auto it = folders_.find(dir);
        // A folder that could not be listed has no cache entry and adds no pages.
        if (it == folders_.end()) continue;
        // The depth is counted in slashes: a folder with 31 in its path still queues its
        // subfolders, which have 32, but theirs are not entered. Queuing does not touch
        // `folders_`, so `it` stays valid.
        for (const TSiteEntry& e : it->second) {
            // A folder linked into itself would never end: stop deep down.
            if (e.folder && std::count(dir.begin(), dir.end(), '/') < 32)
                pending.push_back(Join(dir, e.name));
            else if (IsCheckedPage(e.name))
                pages.push_back(Join(dir, e.name));
        }
    }
    // Folders are taken from a stack and listed in whatever order the site gives, so only this
    // sort makes the order of the results repeatable.
    std::sort(pages.begin(), pages.end());
    return pages;
}

std::vector<TLinkFault> TLinkChecker::CheckSite()
{
    std::vector<TLinkFault> all;
    for (const std::string& page : SitePages()) {
        std::string text;
        // A page that cannot be read is passed over without a fault.
        if (!site_.ReadFile(page, text)) continue;
        std::vector<TLinkFault> f = CheckPage(page, text);
        all.insert(all.end(), std::make_move_iterator(f.begin()), std::make_move_iterator(f.end()));
    }
    return all;
}

std::string LinkFaultLine(const TLinkFault& fault)
{
    return fault.page + ":" + std::to_string(fault.line) + ": " + fault.message;
}

std::vector<std::string> CheckSiteLinks(const std::string& root)
{
    const std::unique_ptr<TSiteFiles> site = DiskSite(root);
    // The checker keeps a reference to the site, so `site` is declared first and destroyed after
    // it.
    TLinkChecker checker(*site);
    std::vector<std::string> lines;
    for (const TLinkFault& f : checker.CheckSite()) lines.push_back(LinkFaultLine(f));
    return lines;
}
