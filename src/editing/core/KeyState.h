#pragma once

// The two key states of the editor that the format and custom commands read.
// Both start false and change only through the editor's own key events and
// through the commands that insert a closing tag.
struct TKeyState {
    // Set by a key-down with exactly Shift held: the wrapping commands insert
    // the closing tag only.
    bool shiftHeld = false;
    // Set by a key-down with exactly Shift and Ctrl held: the wrapping
    // commands do nothing. Key-up leaves it set.
    bool shiftCtrlHeld = false;
};

inline bool operator==(const TKeyState& a, const TKeyState& b)
{
    return a.shiftHeld == b.shiftHeld && a.shiftCtrlHeld == b.shiftCtrlHeld;
}
inline bool operator!=(const TKeyState& a, const TKeyState& b) { return !(a == b); }

// The states after a key-down in the editor (modifier keys included) with the
// given modifiers held. Both states follow the modifiers of this key alone.
TKeyState KeyStateAfterKeyDown(bool shift, bool ctrl, bool alt);

// The states after a key-up in the editor: the Shift-held state ends, the
// Shift-Ctrl-held state stays as it was.
TKeyState KeyStateAfterKeyUp(TKeyState keys);
