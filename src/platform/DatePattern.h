#pragma once
#include <array>
#include <string>

// A moment in local time, as the date patterns need it.
struct TDateTime {
    int year = 2000, month = 1, day = 1; // month 1..12
    int hour = 0, minute = 0, second = 0;
    int weekday = 6; // 0 = Sunday
};

// What the patterns take from the user's locale.
struct TDateLocale {
    std::string shortDate = "mm/dd/yyyy";         // pattern for "ddddd"
    std::string longDate = "dddd, mmmm dd, yyyy"; // pattern for "dddddd"
    std::string shortTime = "hh:nn";              // pattern for "t"
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::array<std::string, 12> shortMonths{
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}};
    std::array<std::string, 12> longMonths{{"January", "February", "March", "April", "May", "June", "July", "August",
                                            "September", "October", "November", "December"}};
    std::array<std::string, 7> longDays{{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}};
};

// Formats `when` with a pattern: "dd" day, "mm" month, "yy"/"yyyy" year,
// "mmm" short month name, "hh" hour 00..23, "nn" minutes, "ss" seconds,
// "ddddd" short date, "dddddd" long date, "t" short time, "/" and ":" the
// locale's separators; anything else is copied unchanged. The locale's own
// patterns may also use "mmmm" (month name) and "dddd" (day name).
std::string FormatDatePattern(const std::string& pattern, const TDateTime& when,
                              const TDateLocale& locale = TDateLocale());

// Whether text formatted with `pattern` shows the seconds (the panels that
// show a clock then change every second, otherwise every minute).
bool DatePatternShowsSeconds(const std::string& pattern, const TDateLocale& locale = TDateLocale());

// Milliseconds from `epochMs` (milliseconds since 1970 UTC) to the next
// whole second, or whole minute when `seconds` is false: when a clock that
// shows the time next changes. Always at least 1.
long MillisecondsToNextClockChange(long long epochMs, bool seconds);

// A C library's time locale in strftime's notation, with its names, as the
// system gives it ("%d.%m.%Y" and "März" under de_DE.UTF-8).
struct TStrftimeLocale {
    std::string shortDate = "%m/%d/%y";
    std::string longDate = "%a %b %e %Y";
    std::string time = "%H:%M:%S";
    std::array<std::string, 12> shortMonths = TDateLocale().shortMonths;
    std::array<std::string, 12> longMonths = TDateLocale().longMonths;
    std::array<std::string, 7> longDays = TDateLocale().longDays;
};

// A strftime format in the pattern notation above ("%d.%m.%Y" -> "dd.mm.yyyy").
std::string DatePatternFromStrftime(const std::string& format);

// The date part of a date-and-time format: its time conversions (%H, %M,
// %S, %T, %Z, ...) and their separators left out ("%a %d %b %Y %T %Z" ->
// "%a %d %b %Y"), as the system's long date where it has none of its own.
std::string DateOnlyFormat(const std::string& dateTimeFormat);

// The patterns and names of a time locale: the short time is its time
// without the seconds; the separators are the first ones its date and time
// formats use.
TDateLocale DateLocaleFromStrftime(const TStrftimeLocale& system);

// A Windows date or time picture (the regional settings' "dd.MM.yyyy",
// "HH:mm", "dddd, d' de 'MMMM") in strftime's notation, for the locale above.
// The program's patterns pad days and months to two digits and count hours
// from 0 to 23, so "d", "M" and "h" come out as their padded, 24-hour forms.
std::string StrftimeFromWindowsPicture(const std::string& picture);

// One line of the error log: "mm/dd/yy hh:nn:ss - message" with its CR CR LF end.
std::string FormatLogEntry(const TDateTime& when, const std::string& message);
