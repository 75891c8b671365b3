#pragma once
#include <string>

#include "platform/DatePattern.h"

// Insert > Update Stamp: a lead-in text, the current date in one of six
// formats and a trailing text, as page text or inside a comment.

inline constexpr int kTimeFormatCount = 6;

// The date pattern of "timeformat" 1 to 6; empty for any other value.
std::string StampTimePattern(long timeFormat);

// The time part of the stamp: empty for a "timeformat" outside 1 to 6.
std::string StampTime(long timeFormat, const TDateTime& when, const TDateLocale& locale);

// The stamp: lead-in, blank, time, blank, trailer; inside "<!-- " and " -->"
// unless it is page text. Empty parts keep their blanks.
std::string UpdateStampText(const std::string& leadIn, const std::string& time, const std::string& trailer,
                            bool asPageText);
