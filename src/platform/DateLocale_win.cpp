#include "platform/DateLocale.h"

#include <windows.h>

#include <wx/string.h>

// The regional settings are read where they are asked for.
void UseSystemDateLocale() {}

namespace {

// One value of the user's regional settings, as UTF-8; empty when there is none.
std::string Info(LCTYPE type)
{
    wchar_t buffer[256];
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buffer, 256);
    return n > 1 ? wxString(buffer, static_cast<std::size_t>(n - 1)).utf8_string() : std::string();
}

} // namespace

TDateLocale SystemDateLocale()
{
    TStrftimeLocale c;
    const std::string shortDate = Info(LOCALE_SSHORTDATE);
    if (!shortDate.empty()) c.shortDate = StrftimeFromWindowsPicture(shortDate);
    const std::string longDate = Info(LOCALE_SLONGDATE);
    if (!longDate.empty()) c.longDate = StrftimeFromWindowsPicture(longDate);
    std::string time = Info(LOCALE_SSHORTTIME);
    if (time.empty()) time = Info(LOCALE_STIMEFORMAT);
    if (!time.empty()) c.time = StrftimeFromWindowsPicture(time);
    for (int m = 0; m < 12; ++m) {
        const std::string full = Info(LOCALE_SMONTHNAME1 + m);
        const std::string abbr = Info(LOCALE_SABBREVMONTHNAME1 + m);
        if (!full.empty()) c.longMonths[static_cast<std::size_t>(m)] = full;
        if (!abbr.empty()) c.shortMonths[static_cast<std::size_t>(m)] = abbr;
    }
    // The settings name the days from Monday, the program from Sunday.
    for (int d = 0; d < 7; ++d) {
        const std::string day = Info(LOCALE_SDAYNAME1 + (d + 6) % 7);
        if (!day.empty()) c.longDays[static_cast<std::size_t>(d)] = day;
    }
    return DateLocaleFromStrftime(c);
}
