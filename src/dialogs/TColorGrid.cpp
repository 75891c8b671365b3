/*
 * Draws a grid of palette colours and lets the user choose a cell by mouse or, when keyboard use
 * is on, by keys. A click is mapped to a cell index and a key moves a separate focus cell; both
 * routes end in Choose, which updates the selection and sends EVT_COLORGRID_CLICK with the index.
 * The selection and the focus cell are independent, so arrow keys move the focus mark without
 * choosing anything. Changes to either one call Refresh, and PaintTo redraws the whole grid from
 * the current state.
 */
#include "dialogs/TColorGrid.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "app/WxText.h"

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

wxDEFINE_EVENT(EVT_COLORGRID_CLICK, wxCommandEvent);

// The lower limits on columns, rows and cell size keep the divisions in IndexAt and CellRect from
// dividing by zero.
TColorGrid::TColorGrid(wxWindow* parent, wxWindowID id, int columns, int rows, const wxSize& cellSize,
                       const wxPoint& pos)
    : wxControl(parent, id, pos, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      columns_(std::max(columns, 1)), rows_(std::max(rows, 1)),
      cellSize_(std::max(cellSize.x, 2), std::max(cellSize.y, 2))
{
    // wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxSize size(columns_ * cellSize_.x, rows_ * cellSize_.y);
    SetMinClientSize(size);
    SetClientSize(size);
    Bind(wxEVT_PAINT, &TColorGrid::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &TColorGrid::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &TColorGrid::OnKeyDown, this);
    // The focus mark comes and goes with the focus.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        Refresh();
        e.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        Refresh();
        e.Skip();
    });
}

void TColorGrid::SetKeyboardUse(bool use)
{
    keyboard_ = use;
    SetCanFocus(use);
}

// A grid with more places than the palette has colours leaves the last places empty; they are
// neither drawn nor clickable.
int TColorGrid::CellCount() const { return std::min(columns_ * rows_, kPaletteSize); }

wxSize TColorGrid::DoGetBestClientSize() const { return wxSize(columns_ * cellSize_.x, rows_ * cellSize_.y); }

int TColorGrid::IndexAt(const wxPoint& point) const
{
    // Division rounds toward zero, so without this test a point just left of or above the grid
    // would count as column or row 0.
    if (point.x < 0 || point.y < 0) return -1;
    int col = point.x / cellSize_.x;
    int row = point.y / cellSize_.y;
    if (col >= columns_ || row >= rows_) return -1;
    // With 8 columns of 20 by 20 cells, point (45, 25) is column 2, row 1, so index 10.
    int index = row * columns_ + col;
    return index < CellCount() ? index : -1;
}

wxRect TColorGrid::CellRect(int index) const
{
    if (index < 0 || index >= CellCount()) return wxRect();
    return wxRect((index % columns_) * cellSize_.x, (index / columns_) * cellSize_.y, cellSize_.x, cellSize_.y);
}

void TColorGrid::SetSelection(int index)
{
    // An index outside the cells clears the selection. No event is sent from here; that is left to
    // Choose.
    selection_ = index >= 0 && index < CellCount() ? index : -1;
    Refresh();
}

void TColorGrid::ShowSelection(bool show)
{
    showSelection_ = show;
    Refresh();
}

void TColorGrid::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

void TColorGrid::PaintTo(wxDC& dc)
{
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    for (int i = 0; i < CellCount(); ++i) {
        wxRect r = CellRect(i);
        dc.SetPen(wxPen(shadow));
        dc.SetBrush(wxBrush(ToWxColour(PaletteColor(i))));
        dc.DrawRectangle(r);
    }
    if (showSelection_ && selection_ >= 0) {
        // A frame that shows on dark and light cells alike.
        const wxRect r = CellRect(selection_);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        const wxColour rings[] = {*wxBLACK, *wxWHITE, *wxBLACK};
        // Each ring lies one pixel further inside the cell: black, white, black.
        for (int ring = 0; ring < 3; ++ring) {
            dc.SetPen(wxPen(rings[ring]));
            dc.DrawRectangle(wxRect(r).Deflate(ring));
        }
    }
    if (keyboard_ && HasFocus()) {
        // The system's focus mark, just inside the focus cell.
        wxRendererNative::Get().DrawFocusRect(this, dc, CellRect(focusCell_).Deflate(1));
    }
}

void TColorGrid::Choose(int index)
{
    // The selection is set first because ProcessWindowEvent runs the handlers before it returns,
    // and they should find the new selection in place.
    SetSelection(index);
    wxCommandEvent click(EVT_COLORGRID_CLICK, GetId());
    click.SetEventObject(this);
    click.SetInt(index);
    ProcessWindowEvent(click);
}

void TColorGrid::OnKeyDown(wxKeyEvent& event)
{
    if (!keyboard_) {
        event.Skip();
        return;
    }
    int next = focusCell_;
    switch (event.GetKeyCode()) {
    case WXK_LEFT: next = focusCell_ - 1; break;
    case WXK_RIGHT: next = focusCell_ + 1; break;
    case WXK_UP: next = focusCell_ - columns_; break;
    case WXK_DOWN: next = focusCell_ + columns_; break;
    case WXK_SPACE:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: Choose(focusCell_); return;
    default: event.Skip(); return;
    }
    // Moves run through the index, not the row: with 8 columns, Right from cell 7 goes to cell 8,
    // the start of the next row. Up from cell 3 gives -5 and is ignored.
    if (next >= 0 && next < CellCount()) {
        focusCell_ = next;
        Refresh();
    }
}

#ifdef __WXMSW__
WXLRESULT TColorGrid::MSWWindowProc(WXUINT message, WXWPARAM wParam, WXLPARAM lParam)
{
    WXLRESULT result = wxControl::MSWWindowProc(message, wParam, lParam);
    // Without this a dialog takes the arrow keys for moving between its
    // controls before the grid sees them.
    if (message == WM_GETDLGCODE && keyboard_) result |= DLGC_WANTARROWS | DLGC_WANTCHARS;
    return result;
}
#endif

void TColorGrid::OnLeftDown(wxMouseEvent& event)
{
    int index = IndexAt(event.GetPosition());
    if (index < 0) return;
    if (keyboard_) {
        // Set before SetFocus, so that the repaint on gaining focus puts the mark on the clicked
        // cell.
        focusCell_ = index;
        SetFocus();
    }
    Choose(index);
}
