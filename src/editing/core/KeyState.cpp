/*
 * Takes both flags from one key event's modifiers; with Alt down, a key-down clears both.
 */
#include "editing/core/KeyState.h"

TKeyState KeyStateAfterKeyDown(bool shift, bool ctrl, bool alt)
{
    TKeyState keys;
    keys.shiftCtrlHeld = shift && ctrl && !alt;
    keys.shiftHeld = shift && !ctrl && !alt;
    return keys;
}

TKeyState KeyStateAfterKeyUp(TKeyState keys)
{
    keys.shiftHeld = false;
    return keys;
}
