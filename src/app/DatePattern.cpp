#include "app/DatePattern.h"

namespace {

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
std::size_t WeekdayIndex(int weekday) { return static_cast<std::size_t>((weekday % 7 + 7) % 7); }

void Format(const std::string& p, const TDateTime& t, const TDateLocale& loc, std::string& out,
            int depth)
{
    // The run of one letter that `i` lies in ends at `runEnd`: each run is
    // measured once, however many pieces it is taken in.
    std::size_t runEnd = 0;
    for (std::size_t i = 0; i < p.size();) {
        char c = static_cast<char>(p[i] | 0x20);
        std::size_t run = 1;
        if (c >= 'a' && c <= 'z') {
            if (i >= runEnd) {
                runEnd = i + 1;
                while (runEnd < p.size() && (p[runEnd] | 0x20) == c) ++runEnd;
            }
            run = runEnd - i;
        }
        switch (c) {
        case 'd':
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
            if (run == 1 && depth == 0)
                Format(loc.shortTime, t, loc, out, depth + 1);
            else
                out.append(p, i, run);
            i += run;
            break;
        default:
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

std::string FormatDatePattern(const std::string& pattern, const TDateTime& when,
                              const TDateLocale& locale)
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
    return FormatDatePattern(pattern, a, locale) != FormatDatePattern(pattern, b, locale);
}

long MillisecondsToNextClockChange(long long epochMs, bool seconds)
{
    // Time zones differ from UTC by whole minutes, so the local clock turns
    // its seconds and minutes when UTC does.
    const long long step = seconds ? 1000 : 60000;
    long long into = epochMs % step;
    if (into < 0) into += step;
    return static_cast<long>(step - into);
}

std::string FormatLogEntry(const TDateTime& when, const std::string& message)
{
    // The log's pattern is fixed; it does not follow the locale's separators.
    TDateLocale fixed;
    return FormatDatePattern("mm/dd/yy hh:nn:ss", when, fixed) + " - " + message + "\r\r\n";
}
