#pragma once
// Keys as the window system delivers them to the editor, for the editor
// benchmarks: key down, character, key up, then the pending events.
#include <wx/app.h>
#include <wx/event.h>

#include "app/TBody.h"

inline void BenchPump()
{
    wxTheApp->ProcessPendingEvents();
    while (wxTheApp->Pending()) wxTheApp->Dispatch();
    wxYield();
}

inline void BenchTypeKey(TBody* body, int code)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = code >= 'a' && code <= 'z' ? code - 32 : code;
    down.m_uniChar = code;
    down.SetEventObject(body);
    body->ProcessWindowEvent(down);
    wxKeyEvent ch(wxEVT_CHAR);
    ch.m_keyCode = code;
    ch.m_uniChar = code;
    ch.SetEventObject(body);
    body->ProcessWindowEvent(ch);
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = down.m_keyCode;
    up.SetEventObject(body);
    body->ProcessWindowEvent(up);
    BenchPump();
}
