#pragma once
#include <vector>

// The buttons of the extended tool bar pnlFormat that run tag editing
// commands, left to right. The bar's Font button (after List Item) and its two
// drop-down buttons belong to other commands and are not listed.
struct TFormatBarButton {
    const char* button;  // "btnBold"
    const char* caption; // "TD"; "" for a button that shows a picture
    const char* hint;    // "Bold"
    const char* handler; // "FormatBoldClick"
};

const std::vector<TFormatBarButton>& FormatBarButtons();
