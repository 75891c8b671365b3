#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "check/Problems.h"
#include "check/Speller.h"

// The thread that checks a snapshot of the document off the key path. The
// window hands it one job at a time; a job that arrives while another waits
// replaces it, so the thread only ever works on the newest text. Results
// go to `deliver`, called on the worker thread.
struct TCheckJob {
    unsigned long generation = 0; // the window's count of text changes
    // The snapshot; shared, so that the window can fill the same memory again
    // once the worker let go of it (a fresh 10 MB block costs page faults).
    std::shared_ptr<std::string> text;
    bool markup = true, warnings = true, spelling = true;
    TDictionaryFiles dictionary; // for spelling; not found: no spelling
    std::string wordList;        // the user's own words
};

// The most problems of each kind an outcome holds: a page of broken markup
// can make tidy report millions, which the window does not show.
inline constexpr std::size_t kMostProblems = 10000;

struct TCheckOutcome {
    unsigned long generation = 0;
    std::vector<TProblem> problems;    // in text order
    bool cut = false;                  // a kind had more than kMostProblems
    std::shared_ptr<std::string> text; // the job's snapshot, handed back for the next
    std::shared_ptr<TSpeller> speller; // the page's, for suggestions; may be null
};

// The last HTML check's text and all it found, so that after an edit that
// cannot change what tidy reports the problems are only moved
// (MovedMarkupProblems) instead of found again.
struct TMarkupMemory {
    std::string text;
    std::vector<TProblem> problems;
    bool valid = false;
};

class TCheckWorker {
public:
    explicit TCheckWorker(std::function<void(TCheckOutcome)> deliver);
    ~TCheckWorker();
    TCheckWorker(const TCheckWorker&) = delete;
    TCheckWorker& operator=(const TCheckWorker&) = delete;

    void Submit(TCheckJob job);
    // The window's text is now at `generation`: a check of an older one
    // stops early (its outcome would be dropped anyway). Any thread.
    void NoteGeneration(unsigned long generation) { latest_.store(generation, std::memory_order_relaxed); }

    // What a job finds, on the calling thread (the worker's body; tests);
    // `stop` ends it early.
    static TCheckOutcome Check(const TCheckJob& job, const std::shared_ptr<TSpeller>& speller,
                               const std::function<bool()>& stop = {});
    // The same, with the speller asked for only once the HTML check is done
    // and its memory freed, so that tidy's tree and a dictionary being loaded
    // are never in memory together.
    // With `memory`, the HTML problems are moved from the last check's when
    // they can be, and what this check found is kept there for the next.
    static TCheckOutcome Check(const TCheckJob& job, const std::function<std::shared_ptr<TSpeller>()>& speller,
                               const std::function<bool()>& stop = {}, TMarkupMemory* memory = nullptr);

private:
    void Run();
    bool stopRequested();
    std::shared_ptr<TSpeller> SpellerFor(const TCheckJob& job);

    std::function<void(TCheckOutcome)> deliver_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::optional<TCheckJob> pending_;
    bool stop_ = false;
    std::atomic<unsigned long> latest_{0};
    // Loaded dictionaries, by name; only the worker thread touches the map.
    std::map<std::string, std::shared_ptr<TSpeller>> spellers_;
    TMarkupMemory markup_; // only the worker thread touches it
    std::thread thread_;
};
