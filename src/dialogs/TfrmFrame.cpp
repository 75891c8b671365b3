/*
 * Draws a box split by a bar the user drags, and puts it in a dialog that turns the split and a
 * few options into frameset markup. A press on the bar, the moves and the release are tied
 * together by `dragging_` and `grab_`, and positions go through SetDividerPos, which bounds them
 * and repaints. The radio buttons turn the divider and reset its position for the new direction.
 * Fields() reads the controls as they stand, and Result() passes them to FramesetMarkup.
 */
#include "dialogs/TfrmFrame.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include "app/WxText.h"
#include "dialogs/LayoutDialogControls.h"

using layout_dialog::Label;
using layout_dialog::Name;

// ---------------------------------------------------------------------------

TFrameDivider::TFrameDivider(wxWindow* parent, wxWindowID id, int boxSize)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), boxSize_(std::max(boxSize, 2 * kBarWidth))
{
    // wxAutoBufferedPaintDC in OnPaint needs this style, and with it the handler must paint the
    // whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinClientSize(wxSize(boxSize_, boxSize_));
    SetClientSize(wxSize(boxSize_, boxSize_));
    Bind(wxEVT_PAINT, &TFrameDivider::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &TFrameDivider::OnLeftDown, this);
    Bind(wxEVT_MOTION, &TFrameDivider::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &TFrameDivider::OnLeftUp, this);
    // The capture is already gone here, so ReleaseMouse must not be called; the bar stays where
    // the last move put it.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { dragging_ = false; });
}

void TFrameDivider::SetDividerPos(int pos)
{
    // The constructor raises `boxSize_` to at least 2 * kBarWidth = 6, so MaxPos() is at least 3
    // and the clamp bounds are never reversed. In a box of 100, asking for 120 gives 97.
    pos_ = std::clamp(pos, 0, MaxPos());
    Refresh();
}

void TFrameDivider::SetHorizontal(bool horizontal)
{
    horizontal_ = horizontal;
    Refresh();
}

bool TFrameDivider::OnBar(const wxPoint& p) const
{
    int at = Along(p);
    // A little slack either side makes the thin bar easy to take hold of.
    return at >= pos_ - 2 && at < pos_ + kBarWidth + 2;
}

void TFrameDivider::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, boxSize_, boxSize_);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    if (horizontal_)
        dc.DrawRectangle(0, pos_, boxSize_, kBarWidth);
    else
        dc.DrawRectangle(pos_, 0, kBarWidth, boxSize_);
}

void TFrameDivider::OnLeftDown(wxMouseEvent& event)
{
    if (!OnBar(event.GetPosition())) return;
    dragging_ = true;
    // Keeps the bar from jumping to the pointer: a press at 52 on a bar at 50 stores 2, and a move
    // to 60 then puts the bar at 58. With the slack in OnBar the value runs from -2 to 4.
    grab_ = Along(event.GetPosition()) - pos_;
    CaptureMouse();
}

void TFrameDivider::OnMotion(wxMouseEvent& event)
{
    if (dragging_) {
        SetDividerPos(Along(event.GetPosition()) - grab_);
        return;
    }
    // wxNullCursor gives the window its default cursor back once the pointer leaves the bar.
    SetCursor(OnBar(event.GetPosition()) ? wxCursor(horizontal_ ? wxCURSOR_SIZENS : wxCURSOR_SIZEWE) : wxNullCursor);
}

void TFrameDivider::OnLeftUp(wxMouseEvent& event)
{
    if (!dragging_) return;
    SetDividerPos(Along(event.GetPosition()) - grab_);
    dragging_ = false;
    // ReleaseMouse asserts when the window does not hold the capture.
    if (HasCapture()) ReleaseMouse();
}

// ---------------------------------------------------------------------------

TfrmFrame::TfrmFrame(wxWindow* parent, bool lowerCaseTags)
    : TDialogBase(parent, kFrameCaption), lowerCaseTags_(lowerCaseTags)
{
    SetName("TfrmFrame");
    spFrame = new TFrameDivider(this, wxID_ANY, kFrameBoxSize);
    spFrame->SetName("spFrame");
    spFrame->SetHorizontal(false);
    spFrame->SetDividerPos(FrameDividerPos(false));

    optHoriz = new wxRadioButton(this, wxID_ANY, kFrameHoriz.label, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    Name(optHoriz, kFrameHoriz);
    optVert = new wxRadioButton(this, wxID_ANY, kFrameVert.label);
    Name(optVert, kFrameVert);
    // Must agree with the direction given to the divider above, since SetValue sends no event that
    // would turn it.
    optVert->SetValue(true);
    chkScroll = new wxCheckBox(this, wxID_ANY, kFrameScroll.label);
    Name(chkScroll, kFrameScroll);
    chkScroll->SetValue(true);
    chkResize = new wxCheckBox(this, wxID_ANY, kFrameResize.label);
    Name(chkResize, kFrameResize);
    chkResize->SetValue(true);
    txtBorder = new wxTextCtrl(this, wxID_ANY, Wx(kFrameBorder.initial), wxDefaultPosition, wxSize(50, -1));
    Name(txtBorder, kFrameBorder);

    auto* options = new wxBoxSizer(wxVERTICAL);
    options->Add(optHoriz, 0, wxBOTTOM, 4);
    options->Add(optVert, 0, wxBOTTOM, 12);
    options->Add(chkScroll, 0, wxBOTTOM, 4);
    options->Add(chkResize, 0, wxBOTTOM, 12);
    auto* border = new wxBoxSizer(wxHORIZONTAL);
    border->Add(Label(this, kFrameBorder.label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    border->Add(txtBorder, 0, wxALIGN_CENTER_VERTICAL);
    options->Add(border, 0);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(spFrame, 0, wxRIGHT, 12);
    row->Add(options, 1);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row, 0, wxEXPAND | wxALL, 10);
    top->Add(MakeButtonRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    optHoriz->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { optHorizClick(); });
    optVert->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { optVertClick(); });
    CentreOnParent();
}

// Replaces a dragged position with the one for this direction. Called directly, it turns the
// preview but not the radio button, and Fields() takes the direction from the button.
void TfrmFrame::optHorizClick()
{
    spFrame->SetHorizontal(true);
    spFrame->SetDividerPos(FrameDividerPos(true));
}

void TfrmFrame::optVertClick()
{
    spFrame->SetHorizontal(false);
    spFrame->SetDividerPos(FrameDividerPos(false));
}

TFrameFields TfrmFrame::Fields() const
{
    TFrameFields f;
    f.horizontal = optHoriz->GetValue();
    f.dividerPos = spFrame->DividerPos();
    f.scroll = chkScroll->GetValue();
    f.resize = chkResize->GetValue();
    f.border = Utf8(txtBorder->GetValue());
    return f;
}

TMarkupEdit TfrmFrame::Result() const { return FramesetMarkup(Fields(), lowerCaseTags_); }
