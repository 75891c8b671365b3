#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <functional>

#include <wx/timer.h>

#include "app/DocumentRole.h"
#include "app/core/RecoveryCopy.h"
#include "app/TFramePart.h"

class TFileLock;
class wxStyledTextEvent;

// Keeps a recovery copy of unsaved work and offers the copies of a Quillet
// that did not close normally at the next start.
//
// About two seconds after the last change (at most ten seconds after the
// first change not yet copied), the text is copied once on this thread and
// written on a worker thread through the safe writer, so that typing never
// waits for the disk; a document marked modified without a change of its
// text (its file deleted by another program) is copied the same way. A save,
// New, Open and a clean close delete the copy; the end of the session writes
// it at once and keeps it. Copies and locks are the user's alone (0600, in a
// folder of the user's that is 0700), and never written through a link.
class TRecoveryCopies : public TFramePart {
public:
    TRecoveryCopies(TMainFrame& frame, TDocumentRole& documents);
    ~TRecoveryCopies() override;

    void StartingUp() override;
    void TextChanged() override { NoteChange(); }
    void DocumentLoaded(const std::string& path) override { Took(path); }
    void DocumentStarted() override { Took(""); }
    void DocumentSaved(const std::string& path) override { Took(path); }
    void DocumentRestored(const std::string& path, const TFileStamp& stamp) override { fileStamp_ = stamp; }
    void DocumentRenamed(const std::string& from, const std::string& to) override;
    void SessionEnding() override;
    void Idle() override;

    // Where this instance writes its copy (empty when there is no folder).
    const std::string& CopyPath() const { return copyPath_; }
    // Writes the copy now, as the timer would, and waits for the write.
    void CopyNow();

    static constexpr int kDelayMs = 2000;
    static constexpr int kLongestDelayMs = 10000;

private:
    TDocumentRole& documents_;

    using TClock = std::chrono::steady_clock;

    class TCopyTimer : public wxTimer {
    public:
        std::function<void()> fired;
        void Notify() override { fired(); }
    };
    void EditorModified(wxStyledTextEvent& event);

    void NoteChange();
    void TimerFired();
    void TakeCopy();
    void DropCopy();
    // The document now is the file at `path` as it is on the disk (loaded or
    // saved; empty: a new document): no copy is needed.
    void Took(const std::string& path);
    // Removes the lock files of Quillets that are no longer running and left
    // no copy.
    void RemoveStaleLocks();
    // Offers one copy left by a Quillet that is no longer running; false
    // when no more copies should be offered in this start.
    bool OfferCopy(const std::string& folder, const std::string& name);

    void WorkerLoop();
    void WaitForWorker();

    TCopyTimer timer_;
    std::string folder_;
    std::string copyPath_;
    std::unique_ptr<TFileLock> lock_;
    bool bound_ = false;
    bool changePending_ = false;
    TClock::time_point firstChange_, lastChange_;
    bool folderReported_ = false;
    bool writeReported_ = false;
    // A copy of the current unsaved state was handed to the worker.
    bool copied_ = false;
    // The program ends without a clean close: the copy stays for the next start.
    bool keepCopy_ = false;
    // The document's file as it was last loaded or saved, recorded in the copy.
    TFileStamp fileStamp_;

    // The worker: one job slot (the newest copy wins) and a flag while writing.
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::string job_;
    bool hasJob_ = false;
    bool writing_ = false;
    bool stop_ = false;
    bool lastWriteFailed_ = false; // set by the worker, reported once at idle
    std::string lastWriteError_;
};
