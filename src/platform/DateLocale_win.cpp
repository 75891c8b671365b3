#include "platform/DateLocale.h"

#include <wx/datetime.h>
#include <wx/intl.h>

// The regional settings are read where they are asked for.
void UseSystemDateLocale() {}

TDateLocale SystemDateLocale()
{
    TStrftimeLocale c;
    const wxString shortDate = wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT);
    if (!shortDate.empty()) c.shortDate = shortDate.utf8_string();
    const wxString longDate = wxLocale::GetInfo(wxLOCALE_LONG_DATE_FMT);
    if (!longDate.empty()) c.longDate = longDate.utf8_string();
    const wxString time = wxLocale::GetInfo(wxLOCALE_TIME_FMT);
    if (!time.empty()) c.time = time.utf8_string();
    for (int m = 0; m < 12; ++m) {
        const auto month = static_cast<wxDateTime::Month>(m);
        c.shortMonths[static_cast<std::size_t>(m)] = wxDateTime::GetMonthName(month, wxDateTime::Name_Abbr).utf8_string();
        c.longMonths[static_cast<std::size_t>(m)] = wxDateTime::GetMonthName(month, wxDateTime::Name_Full).utf8_string();
    }
    for (int d = 0; d < 7; ++d)
        c.longDays[static_cast<std::size_t>(d)] =
            wxDateTime::GetWeekDayName(static_cast<wxDateTime::WeekDay>(d), wxDateTime::Name_Full).utf8_string();
    return DateLocaleFromStrftime(c);
}
