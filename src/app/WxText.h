#pragma once
#include <string>

#include <wx/colour.h>
#include <wx/string.h>

#include "platform/DatePattern.h"
#include "editing/core/Palette.h"

// Conversions between the text core's plain types and wxWidgets' own.
inline wxColour ToWxColour(const TRgb& c) { return wxColour(c.r, c.g, c.b); }
// Text for showing: UTF-8, with any byte that is not (a name's) as U+FFFD.
wxString Wx(const std::string& utf8);
inline std::string Utf8(const wxString& s) { return s.utf8_string(); }

class wxDateTime;

// The current local date and time.
TDateTime LocalNow();
// A moment as local date and time.
TDateTime LocalTimeOf(const wxDateTime& moment);

// Every date the program shows or writes: `when` with a date pattern in the
// user's locale (CurrentDateLocale).
std::string FormatLocalDate(const std::string& pattern, const TDateTime& when);

// The date patterns of the user's locale, or the locale pinned last.
TDateLocale CurrentDateLocale();
// Tests pin the locale the window's dates follow, so that they can be known.
void PinDateLocale(const TDateLocale& locale);
void UnpinDateLocale();
