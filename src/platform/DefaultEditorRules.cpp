/*
 * Works on texts in memory and touches no file or registry value itself: the Windows edit command,
 * a mimeapps.list and a desktop entry. The mimeapps functions cut the text into lines that keep
 * their own breaks, follow the group headers to know when they are inside [Added Associations],
 * change single lines and join the rest back byte for byte. A text that needs no change is
 * returned as it came, so a caller can compare the two to see whether to write.
 */
#include "platform/DefaultEditorRules.h"

#include <vector>

#include "platform/AsciiCase.h"

namespace {

// Blanks alone give an empty string. Tabs are kept unless the caller passes kWhite.
std::string Trim(const std::string& s, const char* blanks = " ")
{
    const std::size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return std::string();
    const std::size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

bool SameIgnoringCase(const std::string& a, const std::string& b) { return CompareIgnoringAsciiCase(a, b) == 0; }

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// One line of a file with the line break that ended it ("" for the last one
// when the file does not end with a break).
struct TLine {
    std::string text, end;
};

// "a\r\nb" gives {"a", "\r\n"} and {"b", ""}; an empty text gives no lines. Join() of the result
// is the same text again.
std::vector<TLine> SplitKeepingBreaks(const std::string& s)
{
    std::vector<TLine> lines;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = s.find_first_of("\r\n", i);
        if (j == std::string::npos) {
            lines.push_back({s.substr(i), ""});
            break;
        }
        std::size_t k = j + 1;
        // "\r\n" is one break, not two, or a blank line would appear between the lines.
        if (s[j] == '\r' && k < s.size() && s[k] == '\n') ++k;
        lines.push_back({s.substr(i, j - i), s.substr(j, k - j)});
        i = k;
    }
    return lines;
}

std::string Join(const std::vector<TLine>& lines)
{
    std::string s;
    for (const TLine& l : lines) s += l.text + l.end;
    return s;
}

// Added lines take the first break found, so a file with "\r\n" gets more of the same.
std::string LineBreakOf(const std::vector<TLine>& lines)
{
    for (const TLine& l : lines)
        if (!l.end.empty()) return l.end;
    return "\n";
}

const char* const kWhite = " \t";

bool IsGroupHeader(const std::string& line) { return Trim(line, kWhite).rfind('[', 0) == 0; }
bool IsAddedGroup(const std::string& line) { return Trim(line, kWhite) == "[Added Associations]"; }

// Whether the line is "mimeType=..." (blanks allowed around the key); `valueAt`
// is then where the value starts.
bool IsKeyLine(const std::string& line, const std::string& mimeType, std::size_t& valueAt)
{
    const std::string t = Trim(line, kWhite);
    if (t.empty() || t[0] == '#') return false;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    if (!SameIgnoringCase(Trim(line.substr(0, eq), kWhite), mimeType)) return false;
    // An index into the untrimmed line, as callers cut and append there: 10 for "text/html=a;".
    valueAt = eq + 1;
    return true;
}

// The value's entries, separated by ";", with their positions in the line.
struct TEntry {
    std::size_t begin, end; // the entry without its ";"
    bool hasSeparator;
};

std::vector<TEntry> Entries(const std::string& line, std::size_t valueAt)
{
    std::vector<TEntry> entries;
    std::size_t i = valueAt;
    // After a final ";" i equals the size and nothing more is added, so "a;" is one entry, while
    // "a;;" has a second, empty one.
    while (i <= line.size()) {
        const std::size_t semi = line.find(';', i);
        if (semi == std::string::npos) {
            if (i < line.size()) entries.push_back({i, line.size(), false});
            break;
        }
        entries.push_back({i, semi, true});
        i = semi + 1;
    }
    return entries;
}

// Compares whole entries and minds case, so an id that merely contains `id` does not count.
bool ListsId(const std::string& line, std::size_t valueAt, const std::string& id)
{
    for (const TEntry& e : Entries(line, valueAt))
        if (Trim(line.substr(e.begin, e.end - e.begin), kWhite) == id) return true;
    return false;
}

} // namespace

bool EditCommandRunsProgram(const std::string& command, const std::string& programPath)
{
    const std::string program = Trim(programPath);
    // An empty path would otherwise equal what is left of an empty command.
    if (program.empty()) return false;
    // The form "path %1".
    const std::string cut = command.size() > 3 ? command.substr(0, command.size() - 3) : std::string();
    if (SameIgnoringCase(Trim(cut), program)) return true;
    // The quoted form "\"path\" \"%1\"".
    std::string c = Trim(command);
    if (EndsWith(c, "\"%1\""))
        c = Trim(c.substr(0, c.size() - 4));
    else if (EndsWith(c, "%1"))
        c = Trim(c.substr(0, c.size() - 2));
    else
        return false;
    // The size test keeps a lone quote from counting as both the opening and the closing one. For
    // "C:\q.exe" "%1" the argument went first, then these quotes go, leaving C:\q.exe.
    if (c.size() >= 2 && c.front() == '"' && c.back() == '"') c = Trim(c.substr(1, c.size() - 2));
    return SameIgnoringCase(c, program);
}

std::string EditCommandFor(const std::string& programPath) { return "\"" + Trim(programPath) + "\" \"%1\""; }

bool MimeAppsHasAssociation(const std::string& text, const std::string& id, const std::string& mime)
{
    bool inGroup = false;
    for (const TLine& l : SplitKeepingBreaks(text)) {
        if (IsGroupHeader(l.text)) {
            // Each header switches this anew, so the same key under another group is passed over
            // and a repeated [Added Associations] is searched too.
            inGroup = IsAddedGroup(l.text);
            continue;
        }
        std::size_t at = 0;
        if (inGroup && IsKeyLine(l.text, mime, at) && ListsId(l.text, at, id)) return true;
    }
    return false;
}

std::string MimeAppsAddAssociation(const std::string& text, const std::string& id, const std::string& mime)
{
    // Keeps a second "on" from listing the id twice.
    if (MimeAppsHasAssociation(text, id, mime)) return text;
    std::vector<TLine> lines = SplitKeepingBreaks(text);
    const std::string lb = LineBreakOf(lines);
    const std::string newLine = mime + "=" + id + ";";

    std::size_t group = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (IsAddedGroup(lines[i].text)) {
            group = i;
            break;
        }
    if (group == lines.size()) {
        // A group of its own at the end, after a blank line.
        std::string out = text;
        // "a=b" without a final break gets two breaks before the header, one to end the line and
        // one for the blank line. A last line that is already blank gets no second one, and an
        // empty text starts with the header.
        if (!lines.empty()) {
            if (lines.back().end.empty()) out += lb;
            if (!Trim(lines.back().text, kWhite).empty()) out += lb;
        }
        return out + "[Added Associations]" + lb + newLine + lb;
    }

    // `end` is one past the group's last line: the next header or the end of the text.
    std::size_t end = group + 1;
    while (end < lines.size() && !IsGroupHeader(lines[end].text)) ++end;
    for (std::size_t i = group + 1; i < end; ++i) {
        std::size_t at = 0;
        if (!IsKeyLine(lines[i].text, mime, at)) continue;
        // Add to the existing list, after a ";" that ends the entry before.
        std::string& t = lines[i].text;
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t') && t.size() > at) t.pop_back();
        // With an empty value no ";" is put first: "text/html=" becomes
        // "text/html=quillet.desktop;", while "text/html=a" becomes
        // "text/html=a;quillet.desktop;".
        if (t.size() > at && t.back() != ';') t += ';';
        t += id + ";";
        return Join(lines);
    }
    // A new key after the group's last line that is not blank.
    std::size_t last = group;
    // Blank lines that part this group from the next stay below the new key. In a group without
    // entries `last` stays at the header.
    for (std::size_t i = group + 1; i < end; ++i)
        if (!Trim(lines[i].text, kWhite).empty()) last = i;
    // Without a break here the new key would be joined to the end of this line.
    if (lines[last].end.empty()) lines[last].end = lb;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1), TLine{newLine, lb});
    return Join(lines);
}

std::string MimeAppsRemoveAssociation(const std::string& text, const std::string& id, const std::string& mime)
{
    std::vector<TLine> lines = SplitKeepingBreaks(text);
    bool inGroup = false, changed = false;
    // i moves on only past lines that stay. Every matching line is treated, also in a repeated
    // group.
    for (std::size_t i = 0; i < lines.size();) {
        std::string& t = lines[i].text;
        if (IsGroupHeader(t)) {
            inGroup = IsAddedGroup(t);
            ++i;
            continue;
        }
        std::size_t at = 0;
        if (!inGroup || !IsKeyLine(t, mime, at) || !ListsId(t, at, id)) {
            ++i;
            continue;
        }
        changed = true;
        // Rebuilds the line from the key and "=" plus the entries that stay, each with its own
        // ";": "text/html=a;quillet.desktop;b;" becomes "text/html=a;b;". Repeated ids all go.
        std::string kept = t.substr(0, at);
        bool anyLeft = false;
        for (const TEntry& e : Entries(t, at)) {
            const std::string entry = t.substr(e.begin, e.end - e.begin);
            if (Trim(entry, kWhite) == id) continue;
            kept += entry + (e.hasSeparator ? ";" : "");
            if (!Trim(entry, kWhite).empty()) anyLeft = true;
        }
        if (anyLeft) {
            t = kept;
            ++i;
        } else {
            // The next line moves to index i, so i stays. The reference t must not be used after
            // this.
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Returning here also keeps an empty group that was there before, since nothing was taken out
    // of it.
    if (!changed) return text;
    // A group left with nothing in it goes too, with the blank line before
    // it (as the addition put it there).
    for (std::size_t g = 0; g < lines.size(); ++g) {
        if (!IsAddedGroup(lines[g].text)) continue;
        std::size_t end = g + 1;
        bool empty = true;
        while (end < lines.size() && !IsGroupHeader(lines[end].text)) {
            // A comment line counts as content and keeps the group.
            if (!Trim(lines[end].text, kWhite).empty()) empty = false;
            ++end;
        }
        if (!empty) continue;
        std::size_t from = g;
        if (from > 0 && Trim(lines[from - 1].text, kWhite).empty()) --from;
        // Blank lines between the header and `end` go as well. A text that held just the added
        // group becomes empty, which the caller takes as the sign to delete the file.
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(from),
                    lines.begin() + static_cast<std::ptrdiff_t>(end));
        break;
    }
    return Join(lines);
}

std::string DesktopExecArgument(const std::string& programPath)
{
    // Inside the quotes of an Exec argument, " ` $ and \ take a backslash;
    // then the value as a whole escapes backslashes and control characters,
    // and a field code sign is doubled.
    std::string quoted = "\"";
    for (char c : programPath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    // Runs over the quoted text, so the backslashes just added are doubled too: $ ends up as \\$
    // and a backslash in the path as four. One pass could not do both.
    for (char c : quoted) {
        switch (c) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        case '%': value += "%%"; break;
        default: value += c; break;
        }
    }
    return value;
}

// The " %f" is joined on after the escaping, so its % stays single and remains a field code. The
// last line is the mark IsEntryWrittenByProgram() looks for; change both together.
std::string DesktopEntryText(const std::string& programPath)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Quillet\n"
           "GenericName=HTML Editor\n"
           "Comment=Write HTML by hand, with commands that put the markup in for you\n"
           "Exec=" +
           DesktopExecArgument(programPath) +
           " %f\n"
           "Icon=quillet\n"
           "Terminal=false\n"
           "Categories=Development;WebDevelopment;\n"
           "MimeType=text/html;application/xhtml+xml;text/plain;\n"
           "Keywords=HTML;web;page;editor;markup;\n"
           "StartupNotify=true\n"
           "StartupWMClass=Quillet\n"
           "X-Quillet-Written=true\n";
}

// An entry whose mark was deleted counts as the user's own and is then not removed.
bool IsEntryWrittenByProgram(const std::string& text)
{
    for (const TLine& l : SplitKeepingBreaks(text))
        if (Trim(l.text, kWhite) == "X-Quillet-Written=true") return true;
    return false;
}
