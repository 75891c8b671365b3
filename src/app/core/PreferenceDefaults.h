#pragma once

// Defaults of the user settings that more than one place reads.
namespace QuilletDefaults {
inline constexpr const char* kHomePage = "https://quillet.example.org/";
inline constexpr const char* kCredit = "using <a href=\"https://quillet.example.org/\">Quillet</a>.";
inline constexpr const char* kName = "Quillet User";
inline constexpr const char* kMail = "you@example.com";
inline constexpr const char* kPhone = "555-1212";
inline constexpr const char* kFax = "555-1313";
inline constexpr const char* kAddress = "1 Main Street\r\nAnytown, ST 00000";
inline constexpr const char* kUrl = "http://www.example.com/";
inline constexpr const char* kSideMask = "*.html;*.htm;*.shtml;*.asp;*.htx;*.txt;*.map;*.gif;*.jpg;*.jpeg;*.js";
inline constexpr int kSyntaxColorIndex = 4;
} // namespace QuilletDefaults

// The defaults the options dialog shows where they differ from the store's
// own (the rows of "sidemask" and "address" name them).
inline constexpr const char* kOptionsSideMask =
    "*.html;*.htm;*.shtm;*.asp;*.css;*.htx;*.txt;*.map;*.gif;*.jpg;*.jpeg;*.js";
inline constexpr const char* kOptionsAddress = "1 Main Street\r\nYourtown, ST 00000";
