#pragma once
#include <string>

#include "dialogs/core/MarkupCommon.h"

// The frameset dialog (TfrmFrame): a two-frame frameset whose split is set
// with a divider in a small preview box.

inline constexpr const char* kFrameCaption = "Frameset";
inline constexpr TCommandText kFrameCommand{"insertFrameClick", "Fra&meset", "Ctrl+Shift+F8", ""};

inline constexpr TControlText kFrameHoriz{"optHoriz", "&Horizontal", nullptr, nullptr};
inline constexpr TControlText kFrameVert{"optVert", "&Vertical", nullptr, nullptr};
inline constexpr TControlText kFrameScroll{"chkScroll", "Allow Scrolling", nullptr, nullptr};
inline constexpr TControlText kFrameResize{"chkResize", "Allow Resize", nullptr, nullptr};
inline constexpr TControlText kFrameBorder{"txtBorder", "Border:", "2", nullptr};

// The preview box is kFrameBoxSize pixels square; the divider's position is
// the size of the first pane (left or top) in pixels. The dialog opens
// vertical at kFrameVertPos; Horizontal moves it to kFrameHorizPos.
inline constexpr int kFrameBoxSize = 198;
inline constexpr int kFrameHorizPos = 76;
inline constexpr int kFrameVertPos = 112;

struct TFrameFields {
    bool horizontal = false;        // optHoriz selected: panes one above the other
    int dividerPos = kFrameVertPos; // first pane's size in pixels
    bool scroll = true;             // Allow Scrolling
    bool resize = true;             // Allow Resize
    std::string border = kFrameBorder.initial;
};

// The divider position after choosing Horizontal or Vertical.
inline int FrameDividerPos(bool horizontal) { return horizontal ? kFrameHorizPos : kFrameVertPos; }

// The seven lines of the frameset joined by the markup line break (put in as
// the document's own, like all inserted markup), without a line break before
// the first or after the last.
std::string FramesetText(const TFrameFields& fields, bool lowerCase);

// The frameset in place of the selection (at the caret).
TMarkupEdit FramesetMarkup(const TFrameFields& fields, bool lowerCase);
