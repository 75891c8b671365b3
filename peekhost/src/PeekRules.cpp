/*
 * Works out, from strings alone, what is needed to show a file in a browser: DDE item texts and a
 * cut command on the Windows side, a desktop entry and its argument list on the Linux side. The
 * Linux rules chain: DesktopEntryFolders lists the folders FindDesktopEntry walks, which passes
 * each text it reads to ReadDesktopEntry; the exec value found there is the input of SplitExec,
 * and ResolveProgram looks up argv[0]. Nothing changes between calls, since the only static data
 * is a constant table. Files are reached only through the callbacks passed in.
 */
#include "PeekRules.h"

namespace peekhost {

const char* const kActivateTopic = "WWW_Activate";
const char* const kOpenUrlTopic = "WWW_OpenURL";

const BrowserRow* FindBrowser(int number)
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // pointer and must not free it.
    static const BrowserRow rows[] = {
        {1, "Internet Explorer", "iexplore", "htmlfile\\shell\\open\\command", "Chromium", {"chromium.desktop"}},
        {2,
         "Netscape",
         "NETSCAPE",
         "NetscapeMarkup\\shell\\open\\command",
         "Firefox",
         {"firefox-esr.desktop", "firefox.desktop"}},
    };
    for (const BrowserRow& row : rows)
        if (row.number == number) return &row;
    return nullptr;
}

std::string ActivateItem() { return "0xFFFFFFFF,0x0"; }

std::string OpenUrlItem(const std::string& path) { return "\"" + path + "\",,0xFFFFFFFF,0x0,,,"; }

std::string CutCommand(const std::string& command)
{
    std::string program = command;
    std::string::size_type exe = program.find(".exe");
    // The 4 keeps ".exe" itself. In "C:\b.exe" -x, with its leading quote, the match is at 5 and
    // the cut at 9, so the closing quote goes with the tail and only the opening one is left to
    // remove.
    if (exe != std::string::npos) program.erase(exe + 4);
    if (!program.empty() && program[0] == '"') program.erase(0, 1);
    return program;
}

std::string QuoteWindowsArgument(const std::string& arg)
{
    // An empty argument has to be quoted too, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
    std::string quoted = "\"";
    // Backslashes read but not yet written: how many to write depends on the character after the
    // run. Two before a quote become 2 * 2 + 1 = 5, the last one escaping the quote; two before a
    // letter stay two.
    std::string::size_type backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only in front of a quote: there each is doubled.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\'); // before the closing quote
    quoted += '"';
    return quoted;
}

namespace {

std::string Trim(const std::string& s)
{
    std::string::size_type b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    std::string::size_type e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The escapes of a desktop entry's string values. Others are left as they
// stand, for the Exec quoting rules to read.
std::string UnescapeValue(const std::string& v)
{
    std::string out;
    for (std::string::size_type i = 0; i < v.size(); ++i) {
        // Both characters of a known escape are consumed together, so the second backslash of \\s
        // cannot start another escape: the result is \s, not a backslash and a blank.
        if (v[i] == '\\' && i + 1 < v.size()) {
            char n = v[i + 1];
            const char* plain = nullptr;
            switch (n) {
            case 's': plain = " "; break;
            case 'n': plain = "\n"; break;
            case 't': plain = "\t"; break;
            case 'r': plain = "\r"; break;
            case '\\': plain = "\\"; break;
            }
            if (plain) {
                out += plain;
                ++i;
                continue;
            }
        }
        out += v[i];
    }
    return out;
}

// Newline counts because UnescapeValue can put one into an Exec value.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

} // namespace

DesktopEntry ReadDesktopEntry(const std::string& text)
{
    DesktopEntry entry;
    // entry.hidden alone cannot tell Hidden=false from no Hidden key, so seenHidden records that
    // the first one has been read and later ones are ignored.
    bool inGroup = false, seenHidden = false;
    std::string::size_type pos = 0;
    // With <= a last line without a newline is still read; pos then becomes size + 1 and ends the
    // loop.
    while (pos <= text.size()) {
        std::string::size_type end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string t = Trim(line);
        if (t.empty() || t[0] == '#') continue;
        if (t[0] == '[') {
            inGroup = t == "[Desktop Entry]";
            continue;
        }
        if (!inGroup) continue;
        // Only the first = separates, so Exec=run --url=%u keeps its second one in the value.
        std::string::size_type eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = Trim(line.substr(0, eq));
        std::string value = line.substr(eq + 1);
        value.erase(0, value.find_first_not_of(" \t") == std::string::npos ? value.size()
                                                                           : value.find_first_not_of(" \t"));
        if (key == "Exec" && !entry.hasExec) {
            entry.hasExec = true;
            entry.exec = UnescapeValue(value);
        } else if (key == "Hidden" && !seenHidden) {
            seenHidden = true;
            entry.hidden = Trim(value) == "true";
        }
    }
    return entry;
}

bool SplitExec(const std::string& exec, const std::string& address, std::vector<std::string>& argv)
{
    // Cleared first, so arguments from an earlier call never mix with these.
    argv.clear();
    bool sawFileCode = false;
    std::string arg;
    bool inArg = false;     // an argument has begun (text, a quote or a code)
    bool keepEmpty = false; // it holds a quoted part, so it stays even when empty
    bool inQuotes = false;
    // Ends the current argument. One that held only a dropped code such as %i is empty without
    // keepEmpty and disappears, while "" is kept as an empty argument.
    auto finish = [&]() {
        if (inArg && (!arg.empty() || keepEmpty)) argv.push_back(arg);
        arg.clear();
        inArg = keepEmpty = false;
    };
    for (std::string::size_type i = 0; i < exec.size(); ++i) {
        char c = exec[i];
        if (inQuotes) {
            if (c == '"') {
                inQuotes = false;
                continue;
            }
            // A backslash before any other character falls through and is copied as text.
            if (c == '\\' && i + 1 < exec.size()) {
                char n = exec[i + 1];
                if (n == '"' || n == '`' || n == '$' || n == '\\') {
                    arg += n;
                    ++i;
                    continue;
                }
            }
        } else if (IsBlank(c)) {
            finish();
            continue;
        } else if (c == '"') {
            inQuotes = inArg = keepEmpty = true;
            continue;
        }
        // Reached inside quotes as well, so codes expand there too. A % at the end or before a
        // blank is plain text, as in "50% x".
        if (c == '%' && i + 1 < exec.size() && !IsBlank(exec[i + 1])) {
            char code = exec[++i];
            inArg = true;
            switch (code) {
            case '%': arg += '%'; break;
            case 'f':
            case 'F':
            case 'u':
            case 'U':
                // Appended without being scanned again, so blanks, quotes and percent signs in the
                // address neither split it nor expand.
                arg += address;
                keepEmpty = true; // an empty address is still the argument
                sawFileCode = true;
                break;
            default: break; // other field codes are dropped
            }
            continue;
        }
        arg += c;
        inArg = true;
    }
    if (inQuotes) {
        argv.clear();
        return false;
    }
    finish();
    // Must come before the address is added, or a line holding only %i would make the address the
    // program.
    if (argv.empty()) return false;
    if (!sawFileCode) argv.push_back(address);
    return true;
}

namespace {

void AddFolders(std::vector<std::string>& out, const std::string& list)
{
    std::string::size_type pos = 0;
    while (pos <= list.size()) {
        std::string::size_type end = list.find(':', pos);
        if (end == std::string::npos) end = list.size();
        std::string dir = list.substr(pos, end - pos);
        pos = end + 1;
        if (dir.empty() || dir[0] != '/') continue;
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        // Trailing slashes are gone by now, so "/d/two/" gives "/d/two/applications".
        out.push_back(dir + "/applications");
    }
}

} // namespace

std::vector<std::string> DesktopEntryFolders(const char* dataHome, const char* dataDirs, const char* home)
{
    std::vector<std::string> out;
    // Only an unset or empty dataHome falls back to home. A relative one takes the first branch
    // and adds no folder.
    if (dataHome && *dataHome)
        AddFolders(out, dataHome);
    else if (home && *home)
        AddFolders(out, std::string(home) + "/.local/share");
    AddFolders(out, dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
    return out;
}

std::string FindDesktopEntry(const std::vector<std::string>& folders, const std::vector<std::string>& names,
                             const std::function<bool(const std::string&, std::string&)>& read, DesktopEntry& entry)
{
    // One flag per name, by index, kept across folders: a hidden name is skipped from then on
    // while the other names are still tried.
    std::vector<bool> hiddenName(names.size(), false);
    for (const std::string& folder : folders) {
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (hiddenName[n]) continue;
            std::string path = folder + "/" + names[n];
            std::string text;
            if (!read(path, text)) continue;
            DesktopEntry found = ReadDesktopEntry(text);
            if (found.hidden) {
                hiddenName[n] = true;
                continue;
            }
            // An entry without an Exec key is accepted too and ends the search; hasExec tells the
            // caller.
            entry = found;
            return path;
        }
    }
    // Reset so that the caller does not keep an entry from an earlier search.
    entry = DesktopEntry();
    return "";
}

std::string ResolveProgram(const std::string& name, const char* pathVariable,
                           const std::function<bool(const std::string&)>& isExecutable)
{
    if (name.empty()) return "";
    // isExecutable is not asked here, so a result with a slash may name a file that does not
    // exist.
    if (name.find('/') != std::string::npos) return name;
    // Only a null pointer brings in the default list. An empty string has no folders, so a bare
    // name is then not found.
    std::string list = pathVariable ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
    std::string::size_type pos = 0;
    while (pos <= list.size()) {
        std::string::size_type end = list.find(':', pos);
        if (end == std::string::npos) end = list.size();
        std::string dir = list.substr(pos, end - pos);
        pos = end + 1;
        if (dir.empty()) continue; // never the current folder
        std::string candidate = dir + "/" + name;
        if (isExecutable(candidate)) return candidate;
    }
    return "";
}

int OpenResultFromOpener(OpenerExit how, int status)
{
    const int kSuccess = 42, kFileNotFound = 2, kNoAssociation = 31;
    switch (how) {
    case OpenerExit::Exited:
        if (status == 0) return kSuccess;
        // Status 2 keeps its meaning; any other non-zero status, such as 4, becomes 31.
        return status == 2 ? kFileNotFound : kNoAssociation;
    case OpenerExit::StillRunning:
        // The opener runs the program itself and waits for it: a program
        // still running is showing the file.
        return kSuccess;
    case OpenerExit::Killed:
    // For these two the status is ignored, even when it is 0.
    case OpenerExit::NotStarted: break;
    }
    return kNoAssociation;
}

} // namespace peekhost
