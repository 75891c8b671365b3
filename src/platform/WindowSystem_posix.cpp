#include "platform/WindowSystem.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

namespace {

void (*g_prepare)() = nullptr;
// The self-pipe: the signal handler writes a byte, the main loop watches
// the other end. The first signal is the one the program ends by.
int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_signal = 0;

// The signal handler: only what is safe in one.
extern "C" void NoteStopSignal(int signal)
{
    const int saved = errno;
    if (g_signal == 0) g_signal = signal;
    const char byte = 1;
    // A full pipe already wakes the loop.
    if (write(g_pipe[1], &byte, 1) < 0) {}
    errno = saved;
}

// On the main loop, between two events.
class TStopPipe : public wxEventLoopSourceHandler {
public:
    void OnReadWaiting() override
    {
        char bytes[64];
        while (read(g_pipe[0], bytes, sizeof bytes) > 0) {}
        const int signal = g_signal;
        if (signal == 0) return;
        if (g_prepare) g_prepare();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        _exit(128 + signal);
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}
};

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

void MoveNativeWindow(void*, int, int) {}

void WhenToldToStop(void (*prepare)())
{
    g_prepare = prepare;
    if (g_pipe[0] >= 0) return;
    if (pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) return;
    if (!wxEventLoopBase::AddSourceForFD(g_pipe[0], new TStopPipe, wxEVENT_SOURCE_INPUT)) return;
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}
