/*
 * Renders dates from patterns of letter runs such as "mm/dd/yy", and builds the locale data those
 * patterns draw on. System formats come in as strftime strings; StrftimeFromWindowsPicture first
 * brings Windows pictures into that form, and DateLocaleFromStrftime then derives patterns,
 * separators and names. Formatting walks a pattern from left to right and enters the locale's own
 * date or time pattern where a code stands for one. Results depend on the arguments alone, so the
 * functions share no state.
 */
#include "platform/DatePattern.h"

namespace {

// Keeps the last two digits and drops the sign, so the year 2027 gives "27" and 5 gives "05".
// Taking the remainder first also makes the negation safe for the smallest int.
std::string TwoDigits(int v)
{
    v %= 100;
    if (v < 0) v = -v;
    std::string s(2, '0');
    s[0] = static_cast<char>('0' + v / 10);
    s[1] = static_cast<char>('0' + v % 10);
    return s;
}

// Index of a month or day name. Numbers outside 1..12 (0..6) count on round
// the year (the week), so that every number names one.
std::size_t MonthIndex(int month) { return static_cast<std::size_t>((month % 12 + 23) % 12); }
// Adding 7 keeps the remainder from being negative: -1 gives 6 and 7 gives 0.
std::size_t WeekdayIndex(int weekday) { return static_cast<std::size_t>((weekday % 7 + 7) % 7); }

// Appends `t` to `out` as `p` describes. `depth` is 0 for the caller's pattern and 1 inside a
// locale pattern, where the codes for whole dates and times are no longer expanded; a locale
// pattern that contained such a code would otherwise recurse without end.
void Format(const std::string& p, const TDateTime& t, const TDateLocale& loc, std::string& out, int depth)
{
    // The run of one letter that `i` lies in ends at `runEnd`: each run is
    // measured once, however many pieces it is taken in.
    std::size_t runEnd = 0;
    for (std::size_t i = 0; i < p.size();) {
        // Setting bit 0x20 folds letters to lower case, so "MM" and "mm" mean the same. Other
        // bytes may change too, which is why literals are copied from p[i] and not from `c`.
        char c = static_cast<char>(p[i] | 0x20);
        std::size_t run = 1;
        if (c >= 'a' && c <= 'z') {
            if (i >= runEnd) {
                runEnd = i + 1;
                while (runEnd < p.size() && (p[runEnd] | 0x20) == c) ++runEnd;
            }
            // What is left of the run, not its full length: "mmmmm" gives the long month name for
            // four letters, then finds a run of 1 and copies the last "m".
            run = runEnd - i;
        }
        switch (c) {
        case 'd':
            // Longest code first. Seven letters give the long date and a literal "d"; five give
            // the short date. Inside a locale pattern both lengths fall through to the day name.
            if (run >= 6 && depth == 0) {
                Format(loc.longDate, t, loc, out, depth + 1);
                i += 6;
            } else if (run == 5 && depth == 0) {
                Format(loc.shortDate, t, loc, out, depth + 1);
                i += 5;
            } else if (run >= 4) {
                out += loc.longDays[WeekdayIndex(t.weekday)];
                i += 4;
            } else if (run >= 2) {
                out += TwoDigits(t.day);
                i += 2;
            } else {
                out += p[i];
                i += 1;
            }
            break;
        case 'm':
            if (run >= 4) {
                out += loc.longMonths[MonthIndex(t.month)];
                i += 4;
            } else if (run == 3) {
                out += loc.shortMonths[MonthIndex(t.month)];
                i += 3;
            } else if (run == 2) {
                out += TwoDigits(t.month);
                i += 2;
            } else {
                out += p[i];
                i += 1;
            }
            break;
        case 'y':
            if (run >= 4) {
                out += std::to_string(t.year);
                i += 4;
            } else if (run >= 2) {
                out += TwoDigits(t.year);
                i += 2;
            } else {
                out += p[i];
                i += 1;
            }
            break;
        case 'h':
            if (run >= 2) {
                out += TwoDigits(t.hour);
                i += 2;
            } else {
                out += p[i];
                i += 1;
            }
            break;
        case 'n':
            if (run >= 2) {
                out += TwoDigits(t.minute);
                i += 2;
            } else {
                out += p[i];
                i += 1;
            }
            break;
        case 's':
            if (run >= 2) {
                out += TwoDigits(t.second);
                i += 2;
            } else {
                out += p[i];
                i += 1;
            }
            break;
        case 't':
            // Only a lone "t" in the caller's pattern stands for the short time; longer runs, and
            // those in a locale pattern, are copied whole.
            if (run == 1 && depth == 0)
                Format(loc.shortTime, t, loc, out, depth + 1);
            else
                out.append(p, i, run);
            i += run;
            break;
        default:
            // "/" and ":" are placeholders: with a date separator of ".", "dd/mm" gives "05.03"
            // for 5 March.
            if (p[i] == '/')
                out += loc.dateSeparator;
            else if (p[i] == ':')
                out += loc.timeSeparator;
            else
                out += p[i];
            i += 1;
            break;
        }
    }
}

} // namespace

std::string FormatDatePattern(const std::string& pattern, const TDateTime& when, const TDateLocale& locale)
{
    std::string out;
    Format(pattern, when, locale, out, 0);
    return out;
}

bool DatePatternShowsSeconds(const std::string& pattern, const TDateLocale& locale)
{
    // Two moments that differ only in their seconds.
    TDateTime a, b;
    b.second = 1;
    // Comparing rendered text also catches seconds that come in through a locale pattern, which a
    // search for "ss" would miss.
    return FormatDatePattern(pattern, a, locale) != FormatDatePattern(pattern, b, locale);
}

long MillisecondsToNextClockChange(long long epochMs, bool seconds)
{
    // Time zones differ from UTC by whole minutes, so the local clock turns
    // its seconds and minutes when UTC does.
    const long long step = seconds ? 1000 : 60000;
    // For 61500 the remainder is 500 with seconds and 1500 without, giving waits of 500 and 58500.
    // A time exactly on a change waits a full step, so the result is not 0.
    long long into = epochMs % step;
    // The remainder of a time before the epoch is negative; -1 becomes 999 and waits 1 ms.
    if (into < 0) into += step;
    return static_cast<long>(step - into);
}

namespace {

// strftime's flags and modifiers between "%" and the conversion letter.
bool IsStrftimeFlag(char c) { return c == 'E' || c == 'O' || c == '#' || c == '-' || c == '_' || c == '0' || c == '^'; }

// The conversion letter of the one starting at format[i] ('%'), and where it ends.
char Conversion(const std::string& format, std::size_t i, std::size_t& end)
{
    std::size_t j = i + 1;
    while (j < format.size() && IsStrftimeFlag(format[j])) ++j;
    // `end` lies past the "%" even when the format stops there, so the callers' loops move on;
    // '\0' then stands for the absent letter.
    end = j < format.size() ? j + 1 : j;
    return j < format.size() ? format[j] : '\0';
}

bool IsTimeConversion(char c)
{
    switch (c) {
    case 'H':
    case 'I':
    case 'k':
    case 'l':
    case 'M':
    case 'S':
    case 'T':
    case 'R':
    case 'r':
    case 'p':
    case 'P':
    case 'Z':
    case 'z':
    case 'X': return true;
    default: return false;
    }
}

// The first separator of a format: a character between two conversions
// that is neither a blank nor a letter.
std::string FirstSeparator(const std::string& format, const std::string& fallback)
{
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] == '%') {
            std::size_t end;
            const char c = Conversion(format, i, end);
            // These conversions carry their separator within them, so no literal character would
            // show it.
            if (c == 'T' || c == 'R') return ":";
            if (c == 'D') return "/";
            i = end;
            continue;
        }
        const unsigned char u = static_cast<unsigned char>(format[i]);
        // Bytes from 0x80 up are passed over, since one byte of a UTF-8 sequence would make a
        // broken separator.
        if (u < 0x80 && u != ' ' && !((u | 0x20) >= 'a' && (u | 0x20) <= 'z')) return std::string(1, format[i]);
        ++i;
    }
    return fallback;
}

} // namespace

std::string DatePatternFromStrftime(const std::string& format)
{
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        std::size_t end;
        const char c = Conversion(format, i, end);
        i = end;
        switch (c) {
        case 'd':
        case 'e': out += "dd"; break;
        case 'm': out += "mm"; break;
        case 'y': out += "yy"; break;
        case 'Y': out += "yyyy"; break;
        case 'b':
        case 'h': out += "mmm"; break;
        case 'B': out += "mmmm"; break;
        case 'A':
        // Patterns have no code for a short day name, so both forms become the long one.
        case 'a': out += "dddd"; break;
        case 'H':
        case 'I':
        case 'k':
        // Patterns have a single hour code and none for AM or PM, so 12-hour conversions become
        // "hh" and %p below adds nothing.
        case 'l': out += "hh"; break;
        case 'M': out += "nn"; break;
        case 'S': out += "ss"; break;
        case 'T': out += "hh:nn:ss"; break;
        case 'R': out += "hh:nn"; break;
        case 'D': out += "mm/dd/yy"; break;
        case 'F': out += "yyyy-mm-dd"; break;
        case '%': out += '%'; break;
        case 'p':
        case 'P':
        case 'Z':
        case 'z':
        case '\0': break;
        // An unknown conversion stays visible as text, without its flags.
        default: out += '%'; out += c;
        }
    }
    return out;
}

std::string DateOnlyFormat(const std::string& dateTimeFormat)
{
    // Pieces: conversions and single literal characters; the time
    // conversions go, and with them the literal marks right after them.
    std::string out;
    bool afterTime = false;
    for (std::size_t i = 0; i < dateTimeFormat.size();) {
        if (dateTimeFormat[i] == '%') {
            std::size_t end;
            const char c = Conversion(dateTimeFormat, i, end);
            // Set again by each conversion, so "%H:%M:%S" loses its colons while the marks between
            // date conversions stay.
            afterTime = IsTimeConversion(c);
            if (!afterTime) out.append(dateTimeFormat, i, end - i);
            i = end;
            continue;
        }
        const char c = dateTimeFormat[i++];
        if (c == ' ') {
            // Blanks on both sides of a removed time merge into one: "%a %b %e %H:%M:%S %Y" gives
            // "%a %b %e %Y".
            if (!out.empty() && out.back() != ' ') out += ' ';
            afterTime = false;
        } else if (!afterTime) {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

TDateLocale DateLocaleFromStrftime(const TStrftimeLocale& system)
{
    TDateLocale loc;
    // An empty system format leaves the default pattern of `loc` in place.
    if (!system.shortDate.empty()) loc.shortDate = DatePatternFromStrftime(system.shortDate);
    if (!system.longDate.empty()) loc.longDate = DatePatternFromStrftime(system.longDate);
    if (!system.time.empty()) {
        std::string t = DatePatternFromStrftime(system.time);
        // The short time leaves the seconds out.
        const std::size_t s = t.find("ss");
        if (s != std::string::npos) {
            // Goes back to the minutes or a blank so that the separator before the seconds goes
            // too: in "hh:nn:ss" `s` is 6 and `from` ends at 5, leaving "hh:nn".
            std::size_t from = s;
            while (from > 0 && t[from - 1] != 'n' && t[from - 1] != ' ') --from;
            t.erase(from, s + 2 - from);
        }
        while (!t.empty() && t.back() == ' ') t.pop_back();
        loc.shortTime = t;
    }
    // Read from the strftime form, where conversions are marked by "%" and cannot be mistaken for
    // literal text.
    loc.dateSeparator = FirstSeparator(system.shortDate, loc.dateSeparator);
    loc.timeSeparator = FirstSeparator(system.time, loc.timeSeparator);
    // The names are copied without a test for empty ones, unlike the formats above, so `system`
    // must hold a usable name in each place.
    loc.shortMonths = system.shortMonths;
    loc.longMonths = system.longMonths;
    loc.longDays = system.longDays;
    return loc;
}

// Rewrites runs of picture letters as conversions: "d. MMMM yyyy" gives "%d. %B %Y". Case matters
// here, as "M" is the month and "m" the minute.
std::string StrftimeFromWindowsPicture(const std::string& picture)
{
    std::string out;
    auto literal = [&out](char c) {
        // A literal "%" is doubled so that DatePatternFromStrftime turns it back into one.
        if (c == '%') out += '%';
        out += c;
    };
    for (std::size_t i = 0; i < picture.size();) {
        const char c = picture[i];
        if (c == '\'') {
            // Quoted text; two quotes stand for one.
            std::size_t j = i + 1;
            if (j < picture.size() && picture[j] == '\'') {
                literal('\'');
                i = j + 1;
                continue;
            }
            for (; j < picture.size() && picture[j] != '\''; ++j) literal(picture[j]);
            // A quote that is not closed takes the rest of the picture as literal text.
            i = j < picture.size() ? j + 1 : j;
            continue;
        }
        std::size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c) ++run;
        switch (c) {
        case 'd': out += run >= 4 ? "%A" : run == 3 ? "%a" : "%d"; break;
        case 'M': out += run >= 4 ? "%B" : run == 3 ? "%b" : "%m"; break;
        case 'y': out += run >= 3 ? "%Y" : "%y"; break;
        case 'h':
        case 'H': out += "%H"; break;
        case 'm': out += "%M"; break;
        case 's': out += "%S"; break;
        case 't': out += "%p"; break;
        case 'g': break; // the era
        default:
            for (std::size_t k = 0; k < run; ++k) literal(c);
        }
        i += run;
    }
    return out;
}

std::string FormatLogEntry(const TDateTime& when, const std::string& message)
{
    // The log's pattern is fixed; it does not follow the locale's separators.
    TDateLocale fixed;
    // The message is joined on after formatting, so its letters are not read as date codes.
    return FormatDatePattern("mm/dd/yy hh:nn:ss", when, fixed) + " - " + message + "\r\r\n";
}
