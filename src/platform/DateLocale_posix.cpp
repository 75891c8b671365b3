#include "platform/DateLocale.h"

#include <clocale>

#include <langinfo.h>

void UseSystemDateLocale() { std::setlocale(LC_TIME, ""); }

TDateLocale SystemDateLocale()
{
    // nl_langinfo answers for LC_TIME; the C library has no long date of its
    // own, so that is the date part of its date-and-time format.
    TStrftimeLocale c;
    c.shortDate = nl_langinfo(D_FMT);
    c.longDate = DateOnlyFormat(nl_langinfo(D_T_FMT));
    c.time = nl_langinfo(T_FMT);
    static const nl_item abbr[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                     ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
    static const nl_item full[12] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                     MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    static const nl_item days[7] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
    for (std::size_t m = 0; m < 12; ++m) {
        c.shortMonths[m] = nl_langinfo(abbr[m]);
        c.longMonths[m] = nl_langinfo(full[m]);
    }
    for (std::size_t d = 0; d < 7; ++d) c.longDays[d] = nl_langinfo(days[d]);
    return DateLocaleFromStrftime(c);
}
