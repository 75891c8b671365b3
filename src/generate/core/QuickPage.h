#pragma once
#include <string>

// The personal home page that File > Quick Page Wizard writes to quick.html.

inline constexpr const char* kQuickPageFile = "quick.html";

struct TQuickPageInfo {
    std::string name, address, phone, fax, mail, url; // inserted as stored
    std::string year;                                 // four digits
    std::string longDate;                             // the locale's long date
    std::string homePage;                             // the product's home page address
};

// The 49 lines of the page, each ended by `lineBreak`. A multi-line address
// keeps its own line breaks.
std::string QuickPageText(const TQuickPageInfo& info, bool lowerCase, const std::string& lineBreak = "\r\n");

// Whether the user information still has its default (or no) name, so the
// wizard offers to fill it in first.
bool QuickPageNeedsUserInfo(const std::string& name);
