#pragma once

// Settings of the window system the program asks for before its first
// window exists (call it before the GUI library starts).
void PrepareWindowSystem();

// Moves the top-level window with the native handle `handle` to the screen
// position x, y, for windows the GUI library does not move itself (the
// Windows find and replace dialogs are the system's own, whose moves it
// ignores). Elsewhere nothing is to be done: the library's Move serves.
void MoveNativeWindow(void* handle, int x, int y);

// Calls `prepare` on the main loop soon after the system tells the program
// to stop at once, then ends the program as that signal would have
// (SIGTERM, SIGHUP or SIGINT: a logout, a closed terminal, kill). The signal
// handler itself only notes the signal and writes a byte to a pipe that the
// main loop watches; `prepare` runs between two events (in a modal dialog's
// loop too), never inside the handler. Nothing on
// Windows, where the session's end comes as an event of the application.
void WhenToldToStop(void (*prepare)());
