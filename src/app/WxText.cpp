/*
 * Asks wxWidgets for the clock and the locale settings and hands both on as plain structs.
 * CurrentDateLocale fetches the strftime-style formats, passes each through FromStrftime and adds
 * the month and weekday names. A locale set with PinDateLocale takes precedence over all of that
 * until UnpinDateLocale clears it.
 */
#include "app/WxText.h"

#include <memory>

#include <wx/datetime.h>
#include <wx/intl.h>

namespace {

// Turns a strftime-style locale format into the program's date pattern notation.
std::string FromStrftime(const wxString& fmt)
{
    std::string out;
    for (size_t i = 0; i < fmt.length(); ++i) {
        wxUniChar c = fmt[i];
        // A "%" that ends the format has no letter to translate and is copied as text.
        if (c != '%' || i + 1 == fmt.length()) {
            out += wxString(c).utf8_string();
            continue;
        }
        wxUniChar n = fmt[++i];
        // Modifiers and padding flags between "%" and the letter have no counterpart here and are
        // skipped, so "%d", "%-d" and "%Od" all give "dd".
        if (n == 'E' || n == 'O' || n == '#' || n == '-') {
            if (i + 1 == fmt.length()) break;
            n = fmt[++i];
        }
        switch (static_cast<char>(n)) {
        case 'd': case 'e': out += "dd"; break;
        case 'm': out += "mm"; break;
        case 'y': out += "yy"; break;
        case 'Y': out += "yyyy"; break;
        case 'b': case 'h': out += "mmm"; break;
        case 'B': out += "mmmm"; break;
        case 'A': out += "dddd"; break;
        case 'a': out += "dddd"; break;
        case 'H': case 'I': out += "hh"; break;
        case 'M': out += "nn"; break;
        case 'S': out += "ss"; break;
        case 'p': break;
        default: out += '%'; out += static_cast<char>(n);
        }
    }
    return out;
}

} // namespace

TDateTime LocalNow()
{
    wxDateTime now = wxDateTime::Now();
    TDateTime d;
    d.year = now.GetYear();
    // wxDateTime counts months from 0, hence the + 1. Its weekdays also start at 0, with Sunday,
    // and are kept that way.
    d.month = static_cast<int>(now.GetMonth()) + 1;
    d.day = now.GetDay();
    d.hour = now.GetHour();
    d.minute = now.GetMinute();
    d.second = now.GetSecond();
    d.weekday = static_cast<int>(now.GetWeekDay());
    return d;
}

namespace {
std::unique_ptr<TDateLocale>& PinnedLocale()
{
    // Null means that nothing is pinned.
    static std::unique_ptr<TDateLocale> pinned;
    return pinned;
}
} // namespace

void PinDateLocale(const TDateLocale& locale) { PinnedLocale() = std::make_unique<TDateLocale>(locale); }
void UnpinDateLocale() { PinnedLocale().reset(); }

TDateLocale CurrentDateLocale()
{
    if (PinnedLocale()) return *PinnedLocale();
    TDateLocale loc;
    wxString shortDate = wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT);
    // An empty answer from the system leaves the field as TDateLocale's own construction set it.
    if (!shortDate.empty()) loc.shortDate = FromStrftime(shortDate);
    wxString longDate = wxLocale::GetInfo(wxLOCALE_LONG_DATE_FMT);
    if (!longDate.empty()) loc.longDate = FromStrftime(longDate);
    wxString time = wxLocale::GetInfo(wxLOCALE_TIME_FMT);
    if (!time.empty()) {
        std::string t = FromStrftime(time);
        // The short time leaves the seconds out.
        std::size_t s = t.find(":ss");
        // "%H:%M:%S" arrives as "hh:nn:ss" and becomes "hh:nn". The trim below removes the blank
        // that is left at the end when a format closes with " %p", which FromStrftime drops.
        if (s != std::string::npos) t.erase(s, 3);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        loc.shortTime = t;
    }
    // The patterns above already hold the separators as literal characters;
    // "/" and ":" in them stand for themselves.
    for (int m = 0; m < 12; ++m) {
        loc.shortMonths[static_cast<std::size_t>(m)] =
            wxDateTime::GetMonthName(static_cast<wxDateTime::Month>(m), wxDateTime::Name_Abbr).utf8_string();
        loc.longMonths[static_cast<std::size_t>(m)] =
            wxDateTime::GetMonthName(static_cast<wxDateTime::Month>(m), wxDateTime::Name_Full).utf8_string();
    }
    for (int d = 0; d < 7; ++d)
        loc.longDays[static_cast<std::size_t>(d)] =
            wxDateTime::GetWeekDayName(static_cast<wxDateTime::WeekDay>(d), wxDateTime::Name_Full).utf8_string();
    return loc;
}
