#include "app/TSplitter.h"

#include <wx/dcclient.h>

TSplitter::TSplitter(wxWindow* parent, long style)
    : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style)
{
    // Runs before the class's own paint handler, which draws the sash.
    Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
        if (IsSplit() && GetUpdateRegion().Contains(SashRect()) != wxOutRegion) {
            e.Skip();
            return;
        }
#ifdef __WXMSW__
        wxPaintDC validate(this); // Windows repeats a paint that nothing answered
#endif
    });
}

wxRect TSplitter::SashRect() const
{
    const wxSize size = GetClientSize();
    const int at = GetSashPosition(), width = GetSashSize() + 2 * GetBorderSize();
    return GetSplitMode() == wxSPLIT_VERTICAL ? wxRect(at - GetBorderSize(), 0, width, size.y)
                                             : wxRect(0, at - GetBorderSize(), size.x, width);
}
