/*
 * Turns wxWidgets dates and the core's strings into the forms the program shows. FormatLocalDate
 * asks CurrentDateLocale at each call, so pinning or unpinning a locale takes effect with the next
 * date formatted.
 */
#include "app/WxText.h"

#include <memory>

#include <wx/datetime.h>

#include "app/core/DocumentText.h"
#include "platform/DateLocale.h"

TDateTime LocalNow() { return LocalTimeOf(wxDateTime::Now()); }

TDateTime LocalTimeOf(const wxDateTime& now)
{
    TDateTime d;
    d.year = now.GetYear();
    // wxDateTime counts months from 0, so January arrives as 0 and is stored as 1.
    d.month = static_cast<int>(now.GetMonth()) + 1;
    d.day = now.GetDay();
    d.hour = now.GetHour();
    d.minute = now.GetMinute();
    d.second = now.GetSecond();
    // Kept as wxDateTime counts it, with Sunday as 0.
    d.weekday = static_cast<int>(now.GetWeekDay());
    return d;
}

namespace {
// A null pointer means that no locale is pinned.
std::unique_ptr<TDateLocale>& PinnedLocale()
{
    static std::unique_ptr<TDateLocale> pinned;
    return pinned;
}
} // namespace

void PinDateLocale(const TDateLocale& locale) { PinnedLocale() = std::make_unique<TDateLocale>(locale); }
void UnpinDateLocale() { PinnedLocale().reset(); }

TDateLocale CurrentDateLocale()
{
    if (PinnedLocale()) return *PinnedLocale();
    return SystemDateLocale();
}

std::string FormatLocalDate(const std::string& pattern, const TDateTime& when)
{
    return FormatDatePattern(pattern, when, CurrentDateLocale());
}

wxString Wx(const std::string& utf8) { return wxString::FromUTF8(IsValidUtf8(utf8) ? utf8 : ShownText(utf8)); }
