#include "app/TRecoveryCopies.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <wx/datetime.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "app/core/MainRules.h"
#include "app/core/RecoveryCopy.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "platform/RecoveryStore.h"
#include "platform/SafeFile.h"

namespace {

// Expects a name ending in a four-character extension: "x.qrc" gives "x", to which OfferCopy adds
// ".lock".
std::string Stem(const std::string& name) { return name.substr(0, name.size() - 4); } // "x.qrc"

std::string LocalTime(std::int64_t savedAt)
{
    // The short date and time, as the status bar shows the clock.
    return FormatLocalDate("ddddd t", LocalTimeOf(wxDateTime(static_cast<time_t>(savedAt))));
}

} // namespace

TRecoveryCopies::TRecoveryCopies(TMainFrame& frame, TDocumentRole& documents) : TFramePart(frame), documents_(documents)
{
    timer_.fired = [this] { TimerFired(); };
    bool wanted;
    {
        TSettingsStore s;
        wanted = s.ReadBool(QuilletSettings::kUserRecovery);
    }
    if (!wanted) return;
    std::string refusal;
    folder_ = RecoveryFolder(&refusal);
    if (folder_.empty()) {
        frame_.LogError(refusal.empty()
                            ? "Recovery: no folder for recovery copies can be made; unsaved work is not copied"
                            : "Recovery: " + refusal + "; unsaved work is not copied in this run");
        folderReported_ = true;
    } else {
        const std::string name = RecoveryInstanceName();
        const std::string lockPath = folder_ + name + ".lock";
        lock_ = TFileLock::TryTake(lockPath, name + "\n");
        if (!lock_) {
            // The name is this process's own: whatever has it (a link) goes.
            RemoveFileIfPresent(lockPath);
            lock_ = TFileLock::TryTake(lockPath, name + "\n");
        }
        if (lock_) {
            copyPath_ = folder_ + name + ".qrc";
            worker_ = std::thread([this] { WorkerLoop(); });
        } else {
            // Unlocked copies would be offered to the next Quillet while this one runs.
            frame_.LogError("Recovery: " + lockPath + " cannot be locked; unsaved work is not copied in this run");
            folderReported_ = true;
        }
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
    if (!copyPath_.empty() && !keepCopy_) RemoveFileIfPresent(copyPath_);
    if (lock_) RemoveFileIfPresent(lock_->Path());
}

void TRecoveryCopies::EditorModified(wxStyledTextEvent& event)
{
    event.Skip();
    // The editor also raises this event for styling, so without the filter mere recolouring would
    // count as a change.
    if (event.GetModificationType() & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT)) NoteChange();
}

void TRecoveryCopies::NoteChange()
{
    if (copyPath_.empty()) return;
    lastChange_ = TClock::now();
    // The first change of a batch arms the timer; later ones just move lastChange_, which
    // TimerFired compares with the clock.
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
    // Changes at 0 and 1500 ms: the timer fires at 2000 with sinceLast 500, is armed for the
    // remaining 1500 and fires again at 3500, when the pause is complete. A remainder of 20 ms is
    // raised to 50. Once sinceFirst has reached kLongestDelayMs, the copy is taken although typing
    // goes on.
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
    meta.fileStamp = fileStamp_;
    // The one copy of the text this thread makes; the worker adds the
    // checksum and writes it.
    std::string bytes = BeginRecoveryCopy(meta, body.TextView());
    {
        std::lock_guard<std::mutex> lk(mutex_);
        job_ = std::move(bytes);
        hasJob_ = true;
    }
    copied_ = true;
    wake_.notify_one();
}

void TRecoveryCopies::DropCopy()
{
    timer_.Stop();
    changePending_ = false;
    copied_ = false;
    if (copyPath_.empty()) return;
    WaitForWorker();
    RemoveFileIfPresent(copyPath_);
}

void TRecoveryCopies::Took(const std::string& path)
{
    DropCopy();
    fileStamp_ = ReadFileStamp(path);
}

void TRecoveryCopies::DocumentRenamed(const std::string& from, const std::string& to)
{
    // The copy names the document's file: write it again under the new name.
    if (copied_ || changePending_) CopyNow();
}

void TRecoveryCopies::SessionEnding()
{
    keepCopy_ = true;
    if (frame_.Editor().IsModifiedFlag()) CopyNow();
}

// Cancels a job that has not begun and waits out one being written. The wait releases the mutex,
// which the worker needs to clear writing_.
void TRecoveryCopies::WaitForWorker()
{
    std::unique_lock<std::mutex> lk(mutex_);
    hasJob_ = false;
    // Swapping with an empty string gives up the text's memory, which clear() may keep.
    std::string().swap(job_);
    done_.wait(lk, [this] { return !writing_; });
}

void TRecoveryCopies::CopyNow()
{
    timer_.Stop();
    changePending_ = false;
    TakeCopy();
    std::unique_lock<std::mutex> lk(mutex_);
    // hasJob_ covers the time until the worker fetches the job, writing_ the time after. The
    // worker changes both under one lock, so the wait cannot end between them; it ends at once
    // when TakeCopy queued nothing.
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
        const bool ok = WriteOwnFileSafely(copyPath_, bytes, error);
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
    if (copyPath_.empty()) return;
    // Marked modified without a change of the text: copied like typing.
    if (!copied_ && !changePending_ && frame_.Editor().IsModifiedFlag()) NoteChange();
    if (writeReported_) return;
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

void TRecoveryCopies::RemoveStaleLocks()
{
    const std::vector<std::string> copies = ListRecoveryCopies(folder_);
    const std::string own = lock_ ? lock_->Path().substr(folder_.size()) : std::string();
    for (const std::string& name : ListRecoveryLocks(folder_)) {
        const std::string stem = name.substr(0, name.size() - 5); // "<pid>-<start>.lock"
        const std::size_t dash = stem.find('-');
        if (name == own || dash == 0 || dash == std::string::npos ||
            stem.find_first_not_of("0123456789-") != std::string::npos)
            continue; // not a lock of ours
        // A copy beside it waits for a start that offers it.
        if (std::find(copies.begin(), copies.end(), stem + ".qrc") != copies.end()) continue;
        // A Quillet starting at this moment has its lock file before its lock:
        // the lock of a process that may still run is left alone.
        if (dash > 18 || ProcessMayRun(std::strtoll(stem.substr(0, dash).c_str(), nullptr, 10))) continue;
        const std::string path = folder_ + name;
        if (auto held = TFileLock::TryTake(path)) RemoveFileIfPresent(path);
    }
}

void TRecoveryCopies::StartingUp()
{
    if (folder_.empty()) return;
    RemoveStaleLocks();
    std::vector<std::string> names = ListRecoveryCopies(folder_);
    std::sort(names.begin(), names.end());
    const std::string own = copyPath_.empty() ? std::string() : copyPath_.substr(folder_.size());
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
        wxMessageBox(
            Wx("The recovery copy " + path + " is damaged and cannot be restored. It was set aside as " + aside + "."),
            "Quillet", wxOK | wxICON_WARNING, &frame_.Window());
        return true;
    }

    const std::string shown = copy.path.empty() ? std::string("untitled.html") : FileNamePart(copy.path);
    // Whether another program wrote the file after the copy's run last loaded
    // or saved it: then Save asks before it writes over that.
    std::string since;
    switch (CompareFileStamps(copy.fileStamp, ReadFileStamp(copy.path))) {
    case TDiskChange::Changed: since = "\n\n" + shown + " has been changed by another program since then."; break;
    case TDiskChange::Deleted: since = "\n\n" + shown + " has been deleted since then."; break;
    case TDiskChange::Unchanged: break;
    }
    frame_.Window().Show();
    wxMessageDialog ask(&frame_.Window(),
                        Wx("Quillet did not close normally. Restore the unsaved changes of " + shown + " (saved " +
                           LocalTime(copy.savedAt) + ")?" + since),
                        "Quillet", wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_QUESTION);
    ask.SetYesNoCancelLabels("&Restore", "&Discard", "&Later");
    const int answer = ask.ShowModal();
    if (answer == wxID_CANCEL) return true; // Later: the copy waits for the next start
    if (answer == wxID_YES) {
        TDecodedDocument doc;
        doc.text = std::move(copy.text);
        doc.format = copy.format;
        documents_.RestoreDocument(copy.path, doc, copy.lineBreak, copy.fileStamp);
        // The restored text is unsaved work of this run now: copy it at once.
        if (!copyPath_.empty()) CopyNow();
    }
    RemoveFileIfPresent(path);
    RemoveFileIfPresent(lockPath);
    // One document at a time: further copies wait for the next start.
    return answer != wxID_YES;
}
