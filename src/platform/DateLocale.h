#pragma once
#include "platform/DatePattern.h"

// Takes the user's time locale for every date the program shows: LC_TIME
// from the environment on Linux (called once at start).
void UseSystemDateLocale();

// The short date, long date, short time, separators and names of the
// user's time locale; under C, POSIX or no locale the program's own
// defaults (US English, "01/03/27").
TDateLocale SystemDateLocale();
