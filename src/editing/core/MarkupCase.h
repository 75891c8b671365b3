#pragma once
#include <string>
#include <string_view>

// The letter case that commands write their markup in: lower case while the
// "case" preference is on (the default), upper case while it is off.
enum class TTagCase { Lower, Upper };

inline TTagCase TagCaseFromSetting(bool caseOn) { return caseOn ? TTagCase::Lower : TTagCase::Upper; }

// `text` with every ASCII letter turned to the tag case. All other bytes,
// quotes, digits and non-ASCII characters included, pass unchanged; attribute
// values are converted like everything else.
// This is the one helper for the ASCII case of markup: commands, dialogs and
// conversions all use it.
std::string ToTagCase(std::string_view text, TTagCase tagCase);
// The same with the "case" preference itself (true: lower case).
inline std::string ToTagCase(std::string_view text, bool lowerCase)
{
    return ToTagCase(text, TagCaseFromSetting(lowerCase));
}
