#pragma once
#include <array>
#include <string>

#include "app/core/MainRules.h"
#include "dialogs/core/MarkupCommon.h"

// The image dialog (TfrmImage): an img tag, optionally wrapped in a link.

inline constexpr const char* kImageCaption = "Image";
inline constexpr TCommandText kImageCommand{"InsertImageClick", "&Image", "Ctrl+G", "Image"};

inline constexpr TControlText kImageImage{"txtImage", "&Image:", "", "Name of image, including path on Web Server"};
inline constexpr TControlText kImageBrowse{
    "btnImage", nullptr, nullptr, "Browse for an image - see the general tab in options for more customization"};
inline constexpr TControlText kImageLinkCheck{"chkLink", "&Link to:", nullptr,
                                              "Check this to link to the URL to the right"};
inline constexpr TControlText kImageLink{"txtLink", nullptr, "http://", "URL to link this image to"};
inline constexpr TControlText kImageBorder{"cmbBorder", "&Border:", "", "Width of border around image, in pixels"};
inline constexpr TControlText kImageWidth{"txtWidth", "&Width:", "", "Width of image, in either pixels or percent"};
inline constexpr TControlText kImageHeight{"txtHeight", "&Height:", "", "Height of image, in either pixels or percent"};
inline constexpr TControlText kImageAlign{"cmbAlign", "&Align:", "", "Alignment of image on page"};
inline constexpr TControlText kImageAlt{"txtAlt", "&Alternate Text:", "Image Loading...",
                                        "Text to show if image doesn't load"};
inline constexpr TControlText kImageIsMap{"chkISMAP", "IsMap", nullptr, "For Image Maps that use CGI"};
inline constexpr TControlText kImageUseMapCheck{"chkUSEMAP", "UseMap", nullptr, "For Client Side Image Maps"};
inline constexpr TControlText kImageUseMap{"txtUSEMAP", nullptr, "#", "Same name used in <map> tag"};
inline constexpr TControlText kImagePreview{"imPreview", "Preview", nullptr, nullptr};

// Both lists open on their first, empty item and accept typed text.
inline constexpr std::array<const char*, 12> kImageBorderItems{"",  "0", "1", "2", "3", "4",
                                                               "5", "6", "7", "8", "9", "10"};
inline constexpr std::array<const char*, 7> kImageAlignItems{"",    "Left",   "Right",    "Middle",
                                                             "Top", "Bottom", "Abscenter"};

// The browse button's open-file dialog.
inline constexpr const char* kImageBrowseTitle = "Browse for Image";
inline constexpr const char* kImageBrowseFilter = "All Image Types|*.gif;*.jpg;*.jpeg|All Files|*.*";
inline constexpr const char* kImageBrowseFileName = "*.gif;*.jpg;*.jpeg";

inline constexpr const char* kImageNoImage = "No image is specified.";
inline constexpr const char* kImageBothMaps = "You can't use both ISMAP and USEMAP together.";

struct TImageFields {
    std::string image;
    bool linked = false;
    std::string link = kImageLink.initial;
    std::string border;
    std::string width; // as typed or as the picture's size, "%" kept
    std::string height;
    std::string align;
    std::string alt = kImageAlt.initial;
    bool isMap = false;
    bool useMap = false;
    std::string mapName = kImageUseMap.initial;
};

// The warning that keeps the dialog open, or empty when OK may insert.
std::string ImageWarning(const TImageFields& fields);

// The image tag (with its link around it when `linked`).
std::string ImageTag(const TImageFields& fields, bool lowerCase);

// The image tag in place of the selection.
TMarkupEdit ImageMarkup(const TImageFields& fields, bool lowerCase);

// The image field after browsing to `path`: the stored image prefix, used as
// it is, followed by the file's name without its folder.
std::string ImageFieldFromBrowse(const std::string& prefix, const std::string& path,
                                 const char* separators = kPathSeparators);
