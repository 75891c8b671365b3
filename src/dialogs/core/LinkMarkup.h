#pragma once
#include <string>

#include "dialogs/core/MarkupCommon.h"

// The anchor dialog (TfrmLink) and the e-mail anchor dialog (TfrmEMail).

// ---- Anchor ----------------------------------------------------------------

inline constexpr const char* kAnchorCaption = "Anchor";
inline constexpr TCommandText kAnchorCommand{"InsertHlinkClick", "An&chor", "Ctrl+Shift+A", "Anchor"};

inline constexpr TControlText kAnchorAddr{"txtAddr", "&Address:", "http://", "URL to link to"};
inline constexpr TControlText kAnchorDesc{"txtDesc", "&Description:", "",
                                          "The link that shows on the page - text, image tag, etc."};
inline constexpr TControlText kAnchorTarget{"txtTarget", "&Target:", "", "Name of target frame, leave blank for none"};
// The address field opens with the caret after "http://", nothing selected.
inline constexpr long kAnchorAddrCaret = 7;

inline constexpr const char* kAnchorNoAddress = "No address is specified.";
inline constexpr const char* kAnchorNoDescription = "No description is specified.";

struct TAnchorFields {
    std::string address;
    std::string description; // opens with the editor's selected text
    std::string target;      // empty for none
};

// The warning that keeps the dialog open, or empty when OK may insert.
std::string AnchorWarning(const TAnchorFields& fields);

// The anchor; `events` adds the status-bar mouse-over script.
std::string AnchorTag(const TAnchorFields& fields, bool lowerCase, bool events);

// The anchor in place of the selection.
TMarkupEdit AnchorMarkup(const TAnchorFields& fields, bool lowerCase, bool events);

// ---- E-mail anchor ---------------------------------------------------------

inline constexpr const char* kEMailCaption = "E-Mail Anchor";
inline constexpr TCommandText kEMailCommand{"InsertElinkClick", "&E-Mail Link", "Ctrl+E", "E-Mail Link"};

inline constexpr TControlText kEMailAddress{"txtAddress", "&Address:", "", "The actual E-Mail address"};
inline constexpr TControlText kEMailDesc{"txtDesc", "&Description:", "", "Link that show as text on the page"};

struct TEMailFields {
    std::string address;
    std::string description; // opens with the editor's selected text
};

// The mail anchor; no field is checked, empty ones included.
std::string EMailTag(const TEMailFields& fields, bool lowerCase);

// The mail anchor in place of the selection.
TMarkupEdit EMailMarkup(const TEMailFields& fields, bool lowerCase);
