/*
 * Binds a key handler to a scroll bar that turns a key into a target position and a matching
 * scroll event type. The target is clamped, the thumb is moved, and then the specific event and
 * wxEVT_SCROLL_CHANGED are sent in that order. Unhandled keys, and keys pressed with a modifier,
 * are skipped so that other handlers can have them.
 */
#include "dialogs/KeyedScrollBar.h"

#include <algorithm>

#include <wx/scrolbar.h>

namespace {

void Send(wxScrollBar& bar, wxEventType type)
{
    // The event carries the thumb position read here, so the thumb must be moved before Send is
    // called.
    wxScrollEvent e(type, bar.GetId(), bar.GetThumbPosition(), bar.IsVertical() ? wxVERTICAL : wxHORIZONTAL);
    e.SetEventObject(&bar);
    bar.ProcessWindowEvent(e);
}

} // namespace

void UseScrollBarWithKeys(wxScrollBar& bar)
{
    bar.SetCanFocus(true);
    bar.Bind(wxEVT_KEY_DOWN, [&bar](wxKeyEvent& e) {
        if (e.GetModifiers() != wxMOD_NONE) {
            e.Skip();
            return;
        }
        // The thumb's own size is taken off the range: range 100 with thumb 10 ends at 90. A thumb
        // larger than the range gives 0, which keeps the bounds of the clamp below in order.
        const int last = std::max(0, bar.GetRange() - bar.GetThumbSize());
        const int page = std::max(1, bar.GetPageSize());
        const int at = bar.GetThumbPosition();
        int to = at;
        wxEventType type;
        switch (e.GetKeyCode()) {
        case WXK_LEFT:
        case WXK_UP:
        case WXK_NUMPAD_LEFT:
        case WXK_NUMPAD_UP:
            to = at - 1;
            type = wxEVT_SCROLL_LINEUP;
            break;
        case WXK_RIGHT:
        case WXK_DOWN:
        case WXK_NUMPAD_RIGHT:
        case WXK_NUMPAD_DOWN:
            to = at + 1;
            type = wxEVT_SCROLL_LINEDOWN;
            break;
        case WXK_PAGEUP:
        case WXK_NUMPAD_PAGEUP:
            to = at - page;
            type = wxEVT_SCROLL_PAGEUP;
            break;
        case WXK_PAGEDOWN:
        case WXK_NUMPAD_PAGEDOWN:
            to = at + page;
            type = wxEVT_SCROLL_PAGEDOWN;
            break;
        case WXK_HOME:
        case WXK_NUMPAD_HOME:
            to = 0;
            type = wxEVT_SCROLL_TOP;
            break;
        case WXK_END:
        case WXK_NUMPAD_END:
            to = last;
            type = wxEVT_SCROLL_BOTTOM;
            break;
        default: e.Skip(); return;
        }
        to = std::clamp(to, 0, last);
        // At an end the key is used up, but no event goes out.
        if (to == at) return;
        bar.SetThumbPosition(to);
        Send(bar, type);
        Send(bar, wxEVT_SCROLL_CHANGED);
    });
}
