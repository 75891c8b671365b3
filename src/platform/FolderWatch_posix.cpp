#include "platform/FolderWatch.h"

#include "platform/FileNames.h"
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/fswatcher.h>
#include <wx/log.h>

// The system's change notices (inotify) through wxFileSystemWatcher, which
// reads them in the event loop.
struct TFolderWatch::TImpl : wxEvtHandler {
    wxFileSystemWatcher* watcher = nullptr;
    ~TImpl() override { delete watcher; }
};

TFolderWatch::TFolderWatch(std::function<void()> changed) : changed_(std::move(changed)) {}

TFolderWatch::~TFolderWatch() = default;

void TFolderWatch::Watch(const std::string& folder)
{
    if (folder == folder_ && impl_) return;
    wxLogNull quiet;
    if (!impl_) {
        impl_ = std::make_unique<TImpl>();
        // The watcher hooks itself into the event loop; a window may be made
        // before the main loop runs, so a loop is made active for that moment.
        // The loop only lends its sources manager, which lives on without it.
        if (wxEventLoopBase::GetActive()) {
            impl_->watcher = new wxFileSystemWatcher;
        } else {
            wxEventLoop loop;
            wxEventLoopActivator active(&loop);
            impl_->watcher = new wxFileSystemWatcher;
        }
        impl_->watcher->SetOwner(impl_.get());
        impl_->Bind(wxEVT_FSWATCHER, [this](wxFileSystemWatcherEvent&) { changed_(); });
    }
    impl_->watcher->RemoveAll();
    folder_.clear();
    const wxString path = WxPath(folder);
    if (folder.empty() || !wxFileName::DirExists(path)) return;
    const int events = wxFSW_EVENT_CREATE | wxFSW_EVENT_DELETE | wxFSW_EVENT_RENAME | wxFSW_EVENT_MODIFY |
                       wxFSW_EVENT_WARNING | wxFSW_EVENT_ERROR;
    if (impl_->watcher->Add(wxFileName::DirName(path), events)) folder_ = folder;
}
