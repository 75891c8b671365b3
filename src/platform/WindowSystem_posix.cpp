#include "platform/WindowSystem.h"

#include <csignal>
#include <cstdlib>

#include <unistd.h>

#include <wx/app.h>

namespace {

void (*g_prepare)() = nullptr;

// Runs on the main loop (wxWidgets calls it from its event loop, not from
// the signal handler).
void Stop(int signal)
{
    if (g_prepare) g_prepare();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    _exit(128 + signal);
}

} // namespace

void PrepareWindowSystem()
{
    // GTK's overlay scroll bars fade in and out with an animation each time
    // the view scrolls, and while one runs GTK redraws every frame and takes
    // only a few keys between frames: a burst of typing took three times as
    // long, and opening a file waited for the fade. The editor keeps classic
    // scroll bars.
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    // The program draws nothing with OpenGL; without this GTK loads the GL
    // driver on X11 to choose a visual, tens of MB of libraries with a
    // software renderer and a tenth of a second at start.
    // A setting the user made in the environment is kept in both cases.
    setenv("GDK_GL", "disable", 0);
}

void WhenToldToStop(void (*prepare)())
{
    g_prepare = prepare;
    wxAppConsole* app = wxAppConsole::GetInstance();
    if (!app) return;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) app->SetSignalHandler(signal, &Stop);
}
