#include "platform/FolderWatch.h"

#include <windows.h>

#include <wx/event.h>
#include <wx/timer.h>

#include "platform/WinText.h"

// A change notification handle of the folder, looked at on the GUI thread by
// a timer that runs only while a folder is watched. No thread and no buffer
// of the program's own are handed to the system. (wxFileSystemWatcher's
// Windows watcher re-issues its directory reads on a thread of its own and,
// when it is deleted, closes each folder and frees the read's OVERLAPPED and
// buffer at once, while the cancelled read is still pending. Under Wine the
// read then ends a moment later and writes its status into the freed memory,
// which broke the heap as soon as a list that had seen a change was closed.)
struct TFolderWatch::TImpl : wxEvtHandler {
    HANDLE change = INVALID_HANDLE_VALUE;
    wxTimer timer{this};

    ~TImpl() override { Close(); }

    void Close()
    {
        timer.Stop();
        if (change != INVALID_HANDLE_VALUE) ::FindCloseChangeNotification(change);
        change = INVALID_HANDLE_VALUE;
    }
};

namespace {
// How often the handle is looked at: a change shows within this time, and
// the look costs one wait that returns at once.
const int kLookMs = 200;
}  // namespace

TFolderWatch::TFolderWatch(std::function<void()> changed) : changed_(std::move(changed)) {}

TFolderWatch::~TFolderWatch() = default;

void TFolderWatch::Watch(const std::string& folder)
{
    if (folder == folder_ && impl_) return;
    if (!impl_) {
        impl_ = std::make_unique<TImpl>();
        impl_->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (impl_->change == INVALID_HANDLE_VALUE) return;
            if (::WaitForSingleObject(impl_->change, 0) != WAIT_OBJECT_0) return;
            // Armed again before the owner reads the folder, so that a change
            // made while it reads is not missed.
            if (!::FindNextChangeNotification(impl_->change)) impl_->Close();
            changed_();
        });
    }
    impl_->Close();
    folder_.clear();
    if (folder.empty()) return;
    const DWORD what = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_SIZE |
                       FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_ATTRIBUTES;
    HANDLE change = ::FindFirstChangeNotificationW(Wide(folder).c_str(), FALSE, what);
    if (change == INVALID_HANDLE_VALUE) return;
    impl_->change = change;
    impl_->timer.Start(kLookMs);
    folder_ = folder;
}
