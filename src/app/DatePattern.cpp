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

std::size_t RunLength(const std::string& p, std::size_t i)
{
    std::size_t j = i;
    while (j < p.size() && (p[j] | 0x20) == (p[i] | 0x20)) ++j;
    return j - i;
}

void Format(const std::string& p, const TDateTime& t, const TDateLocale& loc, std::string& out,
            int depth)
{
    for (std::size_t i = 0; i < p.size();) {
        char c = static_cast<char>(p[i] | 0x20);
        std::size_t run = (c >= 'a' && c <= 'z') ? RunLength(p, i) : 1;
        switch (c) {
        case 'd':
            if (run >= 6 && depth == 0) {
                Format(loc.longDate, t, loc, out, depth + 1);
                i += 6;
            } else if (run == 5 && depth == 0) {
                Format(loc.shortDate, t, loc, out, depth + 1);
                i += 5;
            } else if (run >= 4) {
                out += loc.longDays[static_cast<std::size_t>(t.weekday % 7)];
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
                out += loc.longMonths[static_cast<std::size_t>((t.month - 1) % 12)];
                i += 4;
            } else if (run == 3) {
                out += loc.shortMonths[static_cast<std::size_t>((t.month - 1) % 12)];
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
