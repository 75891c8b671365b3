#include "app/TRecoveryCopies.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include <wx/datetime.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "app/MainRules.h"
#include "app/RecoveryCopy.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "platform/RecoveryStore.h"
#include "platform/SafeFile.h"

namespace {

std::string Stem(const std::string& name) { return name.substr(0, name.size() - 4); } // "x.qrc"

std::string LocalTime(std::int64_t savedAt)
{
    return Utf8(wxDateTime(static_cast<time_t>(savedAt)).Format("%d.%m.%Y %H:%M"));
}

} // namespace

TRecoveryCopies::TRecoveryCopies(TMainFrame& frame, TDocumentRole& documents)
    : TFramePart(frame), documents_(documents)
{
    timer_.fired = [this] { TimerFired(); };
    bool wanted;
    {
        TSettingsStore s;
        wanted = s.ReadBool(QuilletSettings::kUserRecovery);
    }
    if (!wanted) return;
    folder_ = RecoveryFolder();
    if (folder_.empty()) {
        frame_.LogError("Recovery: no folder for recovery copies can be made; unsaved work is not copied");
        folderReported_ = true;
    } else {
        const std::string name = RecoveryInstanceName();
        lock_ = TFileLock::TryTake(folder_ + name + ".lock", name + "\n");
        copyPath_ = folder_ + name + ".qrc";
        worker_ = std::thread([this] { WorkerLoop(); });
    }
    frame_.Editor().Bind(wxEVT_STC_MODIFIED, &TRecoveryCopies::EditorModified, this);
    bound_ = true;
}

TRecoveryCopies::~TRecoveryCopies()
{
    if (bound_) frame_.Editor().Unbind(wxEVT_STC_MODIFIED, &TRecoveryCopies::EditorModified, this);
    timer_.Stop();
    if (worker_.joinable()) {
        {
            std::lock_guard<std::mutex> lk(mutex_);
            stop_ = true;
            hasJob_ = false;
        }
        wake_.notify_all();
        worker_.join();
    }
    // A clean close: nothing is left to recover.
    if (!copyPath_.empty()) RemoveFileIfPresent(copyPath_);
    if (lock_) RemoveFileIfPresent(lock_->Path());
}

void TRecoveryCopies::EditorModified(wxStyledTextEvent& event)
{
    event.Skip();
    if (event.GetModificationType() & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT)) NoteChange();
}

void TRecoveryCopies::NoteChange()
{
    if (copyPath_.empty()) return;
    lastChange_ = TClock::now();
    if (!changePending_) {
        changePending_ = true;
        firstChange_ = lastChange_;
        timer_.StartOnce(kDelayMs);
    }
}

void TRecoveryCopies::TimerFired()
{
    // The timer is armed once per batch of changes; while typing goes on it
    // is armed again for the rest of the pause, up to the longest delay.
    const auto now = TClock::now();
    const auto sinceLast = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastChange_).count();
    const auto sinceFirst = std::chrono::duration_cast<std::chrono::milliseconds>(now - firstChange_).count();
    if (sinceLast < kDelayMs && sinceFirst < kLongestDelayMs) {
        timer_.StartOnce(static_cast<int>(std::max<long long>(50, kDelayMs - sinceLast)));
        return;
    }
    changePending_ = false;
    TakeCopy();
}

void TRecoveryCopies::TakeCopy()
{
    if (copyPath_.empty()) return;
    TBody& body = frame_.Editor();
    if (!body.IsModifiedFlag()) {
        DropCopy();
        return;
    }
    TRecoveryCopy meta;
    meta.path = documents_.Path();
    meta.format = documents_.Format();
    meta.lineBreak = documents_.DocumentLineBreak();
    meta.savedAt = static_cast<std::int64_t>(std::time(nullptr));
    // The one copy of the text this thread makes; the worker adds the
    // checksum and writes it.
    std::string bytes = BeginRecoveryCopy(meta, body.TextView());
    {
        std::lock_guard<std::mutex> lk(mutex_);
        job_ = std::move(bytes);
        hasJob_ = true;
    }
    wake_.notify_one();
}

void TRecoveryCopies::DropCopy()
{
    timer_.Stop();
    changePending_ = false;
    if (copyPath_.empty()) return;
    WaitForWorker();
    RemoveFileIfPresent(copyPath_);
}

void TRecoveryCopies::WaitForWorker()
{
    std::unique_lock<std::mutex> lk(mutex_);
    hasJob_ = false;
    std::string().swap(job_);
    done_.wait(lk, [this] { return !writing_; });
}

void TRecoveryCopies::CopyNow()
{
    timer_.Stop();
    changePending_ = false;
    TakeCopy();
    std::unique_lock<std::mutex> lk(mutex_);
    done_.wait(lk, [this] { return !hasJob_ && !writing_; });
}

void TRecoveryCopies::WorkerLoop()
{
    for (;;) {
        std::string bytes;
        {
            std::unique_lock<std::mutex> lk(mutex_);
            wake_.wait(lk, [this] { return hasJob_ || stop_; });
            if (stop_) return;
            bytes.swap(job_);
            hasJob_ = false;
            writing_ = true;
        }
        FinishRecoveryCopy(bytes);
        std::string error;
        const bool ok = WriteFileSafely(copyPath_, bytes, error);
        {
            std::lock_guard<std::mutex> lk(mutex_);
            writing_ = false;
            if (!ok && !lastWriteFailed_) {
                lastWriteFailed_ = true;
                lastWriteError_ = error;
            }
        }
        done_.notify_all();
    }
}

void TRecoveryCopies::Idle()
{
    if (writeReported_ || copyPath_.empty()) return;
    std::string error;
    {
        std::lock_guard<std::mutex> lk(mutex_);
        if (!lastWriteFailed_) return;
        error = lastWriteError_;
    }
    // One line per run, however often the copy fails.
    writeReported_ = true;
    frame_.LogError("Recovery: could not write " + copyPath_ + ": " + error);
}

void TRecoveryCopies::StartingUp()
{
    if (folder_.empty()) return;
    std::vector<std::string> names = ListRecoveryCopies(folder_);
    std::sort(names.begin(), names.end());
    const std::string own = copyPath_.substr(folder_.size());
    for (const std::string& name : names) {
        if (name == own) continue;
        if (!OfferCopy(folder_, name)) break;
    }
}

bool TRecoveryCopies::OfferCopy(const std::string& folder, const std::string& name)
{
    const std::string path = folder + name;
    const std::string lockPath = folder + Stem(name) + ".lock";
    // A Quillet that still runs holds its lock: its copy is not ours to take.
    std::unique_ptr<TFileLock> owner = TFileLock::TryTake(lockPath);
    if (!owner) return true;

    std::string bytes, error;
    TRecoveryCopy copy;
    const bool read = ReadFileBytes(path, bytes, error);
    if (!read || ReadRecoveryCopy(bytes, copy) != TRecoveryReadResult::Ok) {
        const std::string aside = path + ".damaged";
        RenameFile(path, aside);
        RemoveFileIfPresent(lockPath);
        frame_.LogError("Recovery: " + path + " is damaged and was set aside as " + aside);
        frame_.Window().Show();
        wxMessageBox(Wx("The recovery copy " + path +
                        " is damaged and cannot be restored. It was set aside as " + aside + "."),
                     "Quillet", wxOK | wxICON_WARNING, &frame_.Window());
        return true;
    }

    const std::string shown = copy.path.empty() ? std::string("untitled.html") : FileNamePart(copy.path);
    frame_.Window().Show();
    wxMessageDialog ask(&frame_.Window(),
                        Wx("Quillet did not close normally. Restore the unsaved changes of " + shown +
                           " (saved " + LocalTime(copy.savedAt) + ")?"),
                        "Quillet", wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_QUESTION);
    ask.SetYesNoCancelLabels("&Restore", "&Discard", "&Later");
    const int answer = ask.ShowModal();
    if (answer == wxID_CANCEL) return true; // Later: the copy waits for the next start
    if (answer == wxID_YES) {
        TDecodedDocument doc;
        doc.text = std::move(copy.text);
        doc.format = copy.format;
        documents_.RestoreDocument(copy.path, doc, copy.lineBreak);
        // The restored text is unsaved work of this run now: copy it at once.
        if (!copyPath_.empty()) CopyNow();
    }
    RemoveFileIfPresent(path);
    RemoveFileIfPresent(lockPath);
    // One document at a time: further copies wait for the next start.
    return answer != wxID_YES;
}
