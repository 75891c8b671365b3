/*
 * Checks the "last updated" stamp in two steps: StampTime formats a moment by a numbered pattern,
 * and UpdateStampText puts a lead-in and a trailer around the result. One fixed moment and a
 * German-style locale feed most cases, so that locale names and separators are visible in the
 * output. The last argument of UpdateStampText chooses plain page text when true and an HTML
 * comment when false.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/core/PreferenceDefaults.h"
#include "app/core/SettingsTable.h"
#include "generate/core/UpdateStamp.h"

namespace {

// 5 March 1998, 14:07:09, a Thursday, in a locale whose patterns and
// separators differ from the notation's own.
TDateTime Moment()
{
    TDateTime t;
    t.year = 1998;
    t.month = 3;
    t.day = 5;
    t.hour = 14;
    t.minute = 7;
    t.second = 9;
    // Weekdays count from Sunday as 0, so 4 is Thursday and selects longDays[4].
    t.weekday = 4;
    return t;
}

TDateLocale Locale()
{
    TDateLocale loc;
    loc.shortDate = "dd.mm.yyyy";
    loc.longDate = "dddd, dd. mmmm yyyy";
    loc.shortTime = "hh.nn";
    loc.dateSeparator = ".";
    loc.timeSeparator = ".";
    // Month names are indexed from 0 while the month field counts from 1, so March, month 3, is
    // entry 2.
    loc.shortMonths[2] = "Mrz";
    loc.longMonths[2] = "M\xC3\xA4rz";
    loc.longDays[4] = "Donnerstag";
    return loc;
}

TEST(UpdateStampTest, SixFormats)
{
    // A run of six d's stands for the locale's long date, five for its short date, and t for its
    // short time. The colon in format 2 comes out as the locale's separator, giving 14.07, while
    // the hyphens in formats 5 and 6 are literal.
    struct Case {
        long format;
        const char* pattern;
        const char* time;
    } cases[] = {
        {1, "dddddd", "Donnerstag, 05. M\xC3\xA4rz 1998"},
        {2, "dddddd hh:nn", "Donnerstag, 05. M\xC3\xA4rz 1998 14.07"},
        {3, "ddddd", "05.03.1998"},
        {4, "ddddd t", "05.03.1998 14.07"},
        {5, "mmm-dd-yy", "Mrz-05-98"},
        {6, "mmm-dd-yy t", "Mrz-05-98 14.07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StampTimePattern(c.format), c.pattern) << c.format;
        EXPECT_EQ(StampTime(c.format, Moment(), Locale()), c.time) << c.format;
    }
}

TEST(UpdateStampTest, DefaultStampAsComment)
{
    const std::string time = StampTime(QuilletSettings::kUserTimeFormat.def.integerValue, Moment(), TDateLocale());
    EXPECT_EQ(UpdateStampText(QuilletSettings::kUserStampLeadIn.def.stringValue, time, QuilletDefaults::kCredit, false),
              std::string("<!-- This page was last updated on Mar-05-98 ") + QuilletDefaults::kCredit + " -->");
}

TEST(UpdateStampTest, EmptyPartsKeepTheirBlanks)
{
    // One blank follows the lead-in and one precedes the trailer even when a part is empty. Format
    // 7 has no pattern, so its time is empty and the two blanks meet: "Lead  end".
    struct Case {
        const char* lead;
        long format;
        const char* trailer;
        bool pageText;
        const char* stamp;
    } cases[] = {
        {"", 5, "end", true, " Mrz-05-98 end"},   {"", 5, "end", false, "<!--  Mrz-05-98 end -->"},
        {"Lead", 5, "", true, "Lead Mrz-05-98 "}, {"Lead", 5, "", false, "<!-- Lead Mrz-05-98  -->"},
        {"Lead", 7, "end", true, "Lead  end"},    {"Lead", 0, "end", false, "<!-- Lead  end -->"},
        {"Lead", -2, "end", true, "Lead  end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateStampText(c.lead, StampTime(c.format, Moment(), Locale()), c.trailer, c.pageText), c.stamp)
            << c.lead << "|" << c.format;
}

TEST(UpdateStampTest, OnlySixFormatsHavePatterns)
{
    for (long f : {0L, 7L, 100L, -1L}) EXPECT_EQ(StampTimePattern(f), "") << f;
    for (long f = 1; f <= kTimeFormatCount; ++f) EXPECT_NE(StampTimePattern(f), "") << f;
}

} // namespace
