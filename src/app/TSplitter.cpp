/*
 * Filters paint events: one that meets the sash goes on to wxSplitterWindow through Skip(), and
 * any other ends at AnswerPaint().
 */
#include "app/TSplitter.h"

TSplitter::TSplitter(wxWindow* parent, long style)
    : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style)
{
    // Runs before the class's own paint handler, which draws the sash.
    Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
        if (IsSplit() && GetUpdateRegion().Contains(SashRect()) != wxOutRegion) {
            e.Skip();
            return;
        }
        AnswerPaint();
    });
}

wxRect TSplitter::SashRect() const
{
    const wxSize size = GetClientSize();
    // The strip includes a border on each side: position 200, sash 5 and border 2 give 198 to 207.
    const int at = GetSashPosition(), width = GetSashSize() + 2 * GetBorderSize();
    return GetSplitMode() == wxSPLIT_VERTICAL ? wxRect(at - GetBorderSize(), 0, width, size.y)
                                              : wxRect(0, at - GetBorderSize(), size.x, width);
}
