/*
 * Small stateless helpers that turn names, arguments and sizes into what a main window shows or
 * opens. DocumentCaption builds a caption from a path and DocumentNameFromCaption takes the name
 * out of one again. ReadProgramArguments sorts arguments into files or a message to print, and
 * JoinCommandLine makes one path out of separate parameters. The results depend on the arguments
 * alone, apart from the path rules chosen per platform and the caller's `exists`.
 */
#include "app/core/MainRules.h"

#include <cstring>

std::string FileNamePart(const std::string& path, const char* separators)
{
    std::size_t cut = path.find_last_of(separators);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string DocumentCaption(const std::string& nameOrPath) { return FileNamePart(nameOrPath) + " - Quillet"; }

std::string DocumentNameFromCaption(const std::string& caption)
{
    std::size_t sep = caption.find_last_of(kPathSeparator);
    std::string tail = sep == std::string::npos ? caption : caption.substr(sep + 1);
    // The last " - " is the one DocumentCaption added, so a name may hold its own: "a - b.html -
    // Quillet" gives "a - b.html".
    std::size_t suffix = tail.rfind(" - ");
    return suffix == std::string::npos ? tail : tail.substr(0, suffix);
}

std::string FormatByteCount(std::size_t length)
{
    std::string digits = std::to_string(length);
    std::string out;
    out.reserve(digits.size() + 8);
    std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t left = n - i;
        // `left` counts the digits still to write, this one included. For 1234567 a comma goes in
        // at i = 1 (6 left) and at i = 4 (3 left), giving "1,234,567".
        if (i > 0 && (left == 3 || left == 6) && n >= 4) out += ',';
        out += digits[i];
    }
    return out + " Bytes";
}

namespace {

std::string Trim(const std::string& s)
{
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return std::string();
    std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

} // namespace

bool IsRelativePath(const std::string& path)
{
#ifdef _WIN32
    return path.find(':') == std::string::npos;
#else
    return path.empty() || path[0] != '/';
#endif
}

std::string JoinCommandLine(const std::vector<std::string>& params, const std::string& workingDir)
{
    if (params.empty()) return std::string();
    std::string path = Trim(params[0]);
    // A path with blanks arrives split, so "my" and "page.html" become "my page.html" again. Empty
    // parameters add no blank.
    for (std::size_t i = 1; i < params.size() && i < 4; ++i)
        if (!params[i].empty()) path += " " + params[i];
    // Must come before the folder is added, or a call without a path would return the working
    // directory.
    if (path.empty()) return path;
    if (IsRelativePath(path)) {
        std::string dir = workingDir;
        // The test for empty also keeps back() from being called on an empty string.
        if (dir.empty() || dir.back() != kPathSeparator) dir += kPathSeparator;
        path = dir + path;
    }
    return path;
}

TStatusWidths StatusPanelWidths(int clientWidth, int clockWidth)
{
    const int clock = clockWidth > 120 ? clockWidth : 120;
    // The first panel takes what the fixed ones leave, never less than nothing.
    const int fixed = 300 + clock;
    // 300 is the three middle panels of 100. A width of 800 with a clock of 120 leaves 380; below
    // 420 the first panel is 0.
    const int rest = clientWidth > fixed ? clientWidth - fixed : 0;
    return TStatusWidths{{rest, 100, 100, 100, clock}};
}

std::string ShortMenuLabel(std::string_view text)
{
    // The byte where each character starts; continuation bytes are 10xxxxxx.
    std::size_t characters = 0, cut = text.size();
    constexpr std::size_t kept = kMenuLabelLength - 3;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // With 57 characters counted, i is the start of the 58th, so the cut never splits a
        // character and "..." brings the label to 60.
        if (characters == kept) cut = i;
        // Only a 61st character proves the text too long; one of exactly 60 comes back whole.
        if (++characters > kMenuLabelLength) return std::string(text.substr(0, cut)) + "...";
    }
    return std::string(text);
}

// Arguments are read left to right and the first that asks for help, the version or an error
// decides, dropping the files gathered so far. After "--" each argument is a file, a second "--"
// included.
TProgramArguments ReadProgramArguments(const std::vector<std::string>& args,
                                       const std::function<bool(const std::string&)>& exists,
                                       const std::string& version)
{
    TProgramArguments result;
    bool options = true;
    for (const std::string& a : args) {
        if (options && a == "--") {
            options = false;
        } else if (options && (a == "--help" || a == "-h")) {
            result.action = TProgramArguments::TAction::Help;
            result.message = "Usage: quillet [OPTION]... [--] [FILE]\n"
                             "Edit the HTML document FILE (a new one without it).\n"
                             "\n"
                             "  -h, --help     show this help and exit\n"
                             "      --version  show the version and exit\n"
                             "      --check [--spell] [--site FOLDER] PATH...\n"
                             "                 check the HTML files named and those under the folders\n"
                             "                 named (*.htm*) and the links of their pages and style\n"
                             "                 sheets, print one line per problem and exit; links\n"
                             "                 resolve against FOLDER, else the folder named that\n"
                             "                 holds the page, else the page's own folder\n"
                             "  --             end of the options: what follows is a file name\n";
            result.files.clear();
            return result;
        } else if (options && a == "--version") {
            result.action = TProgramArguments::TAction::Version;
            result.message = "Quillet " + version + "\n";
            result.files.clear();
            // `exists` is asked only about arguments that start with "-" and are no known option.
            // A lone "-" is too short for that test and counts as a file.
            return result;
        } else if (options && a.size() > 1 && a[0] == '-' && !exists(a)) {
            result.action = TProgramArguments::TAction::Error;
            result.message = "quillet: unknown option " + a + "\nTry 'quillet --help' for more information.\n";
            result.files.clear();
            return result;
        } else {
            result.files.push_back(a);
        }
    }
    return result;
}
