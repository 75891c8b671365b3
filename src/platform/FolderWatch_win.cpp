#include "platform/FolderWatch.h"

#include <windows.h>

#include <atomic>
#include <thread>

#include <wx/event.h>

#include "platform/WinText.h"

// A change notification handle of the folder, waited on by a thread of its
// own together with a stop event; each change is handed to the GUI thread
// as one queued call. No buffer is handed to the system, so nothing can be
// written into memory after the watch ends. (wxFileSystemWatcher's Windows
// watcher was not used: when it is deleted it closes each folder and frees
// the pending read's OVERLAPPED and buffer at once, while the cancelled read
// is still pending; under Wine the read then ends a moment later and writes
// its status into the freed memory, which broke the heap as soon as a list
// that had seen a change was closed.) Nothing runs while the folder stays
// as it is: the program is not woken to look.
struct TFolderWatch::TImpl : wxEvtHandler {
    HANDLE change = INVALID_HANDLE_VALUE;
    HANDLE stop = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread waiter;
    // A change already queued for the GUI thread and not yet taken: a burst
    // of changes is told once.
    std::atomic<bool> queued{false};

    ~TImpl() override
    {
        Close();
        if (stop) ::CloseHandle(stop);
    }

    // Ends the waiting thread before the handle goes. Calls still queued are
    // dropped with this handler when it is deleted; one queued before a new
    // folder is watched only makes the owner read the new folder once more.
    void Close()
    {
        if (waiter.joinable()) {
            ::SetEvent(stop);
            waiter.join();
            ::ResetEvent(stop);
        }
        if (change != INVALID_HANDLE_VALUE) ::FindCloseChangeNotification(change);
        change = INVALID_HANDLE_VALUE;
    }

    void Start(HANDLE handle, const std::function<void()>& changed)
    {
        change = handle;
        waiter = std::thread([this, handle, changed] {
            const HANDLE both[2] = {stop, handle};
            for (;;) {
                const DWORD woke = ::WaitForMultipleObjects(2, both, FALSE, INFINITE);
                if (woke != WAIT_OBJECT_0 + 1) return; // stopped, or the wait failed
                // Armed again before the owner reads the folder, so that a
                // change made while it reads is not missed.
                const bool armed = ::FindNextChangeNotification(handle) != 0;
                if (!queued.exchange(true)) {
                    CallAfter([this, changed] {
                        queued = false;
                        changed();
                    });
                }
                if (!armed) return;
            }
        });
    }
};

TFolderWatch::TFolderWatch(std::function<void()> changed) : changed_(std::move(changed)) {}

TFolderWatch::~TFolderWatch() = default;

void TFolderWatch::Watch(const std::string& folder)
{
    if (folder == folder_ && impl_) return;
    if (!impl_) impl_ = std::make_unique<TImpl>();
    impl_->Close();
    folder_.clear();
    if (folder.empty() || !impl_->stop) return;
    const DWORD what = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_SIZE |
                       FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_ATTRIBUTES;
    HANDLE change = ::FindFirstChangeNotificationW(Wide(folder).c_str(), FALSE, what);
    if (change == INVALID_HANDLE_VALUE) return;
    impl_->Start(change, changed_);
    folder_ = folder;
}
