/*
 * Turns a stored format number into a date pattern, formats the given moment with it, and wraps
 * the result in the lead-in and trailing texts.
 */
#include "generate/core/UpdateStamp.h"

std::string StampTimePattern(long timeFormat)
{
    switch (timeFormat) {
    case 1: return "dddddd";
    case 2: return "dddddd hh:nn";
    case 3: return "ddddd";
    case 4: return "ddddd t";
    case 5: return "mmm-dd-yy";
    case 6: return "mmm-dd-yy t";
    default: return std::string();
    }
}

std::string StampTime(long timeFormat, const TDateTime& when, const TDateLocale& locale)
{
    const std::string pattern = StampTimePattern(timeFormat);
    // An unknown format number stops here, so the formatter is not called with an empty pattern.
    return pattern.empty() ? std::string() : FormatDatePattern(pattern, when, locale);
}

std::string UpdateStampText(const std::string& leadIn, const std::string& time, const std::string& trailer,
                            bool asPageText)
{
    // With empty time and texts the stamp is two blanks, as the separators are fixed.
    const std::string stamp = leadIn + " " + time + " " + trailer;
    return asPageText ? stamp : "<!-- " + stamp + " -->";
}
