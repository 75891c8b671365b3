#pragma once
#include "app/TDialogBase.h"
#include <wx/window.h>

#include "dialogs/core/FrameMarkup.h"

class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

// A square preview box split into two panes by a divider the user drags.
// The position is the first pane's size in pixels (left pane while the
// divider is vertical, top pane while it is horizontal).
class TFrameDivider : public wxWindow {
public:
    static constexpr int kBarWidth = 3;

    TFrameDivider(wxWindow* parent, wxWindowID id, int boxSize);

    int DividerPos() const { return pos_; }
    // Kept within the box.
    void SetDividerPos(int pos);
    // Horizontal: panes one above the other; vertical: side by side.
    bool IsHorizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal);
    // The largest position the divider can take.
    int MaxPos() const { return boxSize_ - kBarWidth; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    int Along(const wxPoint& p) const { return horizontal_ ? p.y : p.x; }
    bool OnBar(const wxPoint& p) const;

    int boxSize_;
    int pos_ = 0;
    bool horizontal_ = false;
    bool dragging_ = false;
    int grab_ = 0; // where on the bar the drag took hold
};

// The frameset dialog: a two-frame frameset whose split is drawn with the
// divider, inserted at the caret.
class TfrmFrame : public TDialogBase {
public:
    TfrmFrame(wxWindow* parent, bool lowerCaseTags);

    // The fields as OK reads them.
    TFrameFields Fields() const;
    // What OK inserts at the caret.
    TMarkupEdit Result() const;

    // The event handlers, callable as the radio buttons call them.
    void optHorizClick();
    void optVertClick();

    // Controls.
    TFrameDivider* spFrame = nullptr;
    wxRadioButton* optHoriz = nullptr;
    wxRadioButton* optVert = nullptr;
    wxCheckBox* chkScroll = nullptr;
    wxCheckBox* chkResize = nullptr;
    wxTextCtrl* txtBorder = nullptr;

private:
    bool lowerCaseTags_;
};
