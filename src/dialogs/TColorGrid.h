#pragma once
#include <wx/event.h>
#include <wx/control.h>
#include <wx/dc.h>

#include "editing/core/Palette.h"

// Sent by a TColorGrid when a cell is clicked with the left mouse button:
// GetInt() is the clicked cell's palette index (0..15), GetId() the grid's
// id and GetEventObject() the grid.
wxDECLARE_EVENT(EVT_COLORGRID_CLICK, wxCommandEvent);

// The 16-colour palette as a grid of cells in palette order, row by row:
// the tool bar's colour bar (16 x 1), the options dialog's syntax colour
// (8 x 2), the font dialog's palette and the New dialog's colour bar.
// A grid of more cells than the palette has leaves the rest empty.
class TColorGrid : public wxControl {
public:
    TColorGrid(wxWindow* parent, wxWindowID id, int columns, int rows, const wxSize& cellSize,
               const wxPoint& pos = wxDefaultPosition);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    wxSize CellSize() const { return cellSize_; }
    int CellCount() const;

    // The palette index of the cell under `point` (client coordinates), or
    // -1 outside every cell.
    int IndexAt(const wxPoint& point) const;
    // The cell of palette index `index` in client coordinates; empty for an
    // index the grid does not show.
    wxRect CellRect(int index) const;

    // The selected cell, marked with a frame while the marker is shown; -1
    // for none. A click selects the clicked cell.
    int GetSelection() const { return selection_; }
    void SetSelection(int index);
    void ShowSelection(bool show);
    bool SelectionShown() const { return showSelection_; }

    // A grid is worked with the mouse and takes no focus (on the tool bar it
    // must leave it with the editor). A grid in a dialog may also be worked
    // with the keys: it takes the focus with Tab, the arrow keys move its
    // focus cell, Space or Enter chooses that cell as a click does, and the
    // focus cell carries the focus mark while the grid has the focus.
    void SetKeyboardUse(bool use);
    int FocusCell() const { return focusCell_; }
    bool AcceptsFocus() const override { return keyboard_; }
    bool AcceptsFocusFromKeyboard() const override { return keyboard_; }

    // Draws the grid as it is now (the paint handler's drawing).
    void PaintTo(wxDC& dc);

protected:
    wxSize DoGetBestClientSize() const override;
#ifdef __WXMSW__
    // Tells the dialog manager that a grid worked with the keys takes the
    // arrow keys itself.
    WXLRESULT MSWWindowProc(WXUINT message, WXWPARAM wParam, WXLPARAM lParam) override;
#endif

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void Choose(int index);

    int columns_;
    int rows_;
    wxSize cellSize_;
    int selection_ = -1;
    bool showSelection_ = false;
    bool keyboard_ = false;
    int focusCell_ = 0;
};
