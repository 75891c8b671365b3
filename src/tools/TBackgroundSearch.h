#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <wx/timer.h>

// A search over many files on a thread of its own: what it finds is handed
// to the window in batches, every 50 ms, with how far it is; the last batch
// carries the search's counts. Find in Files and Replace in Files run on it.
template <class Item, class Counts>
class TBackgroundSearch {
public:
    struct TBatch {
        std::vector<Item> items;
        std::size_t done = 0;  // files done
        std::size_t total = 0; // files to do, once known
        bool finished = false;
        bool cancelled = false;
        Counts counts; // with the last batch
    };
    // What the worker calls: `found` for each item, `total` once the files
    // are known, `progress` after each file; it stops early once `cancel`
    // is set.
    struct TSink {
        std::function<void(Item&&)> found;
        std::function<void(std::size_t)> total;
        std::function<void(std::size_t)> progress;
        const std::atomic<bool>& cancel;
    };
    using TRun = std::function<Counts(const TSink&)>;

    explicit TBackgroundSearch(std::function<void(TBatch&&)> batch) : batch_(std::move(batch))
    {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Drain(); });
    }
    ~TBackgroundSearch() { Stop(); }

    // Starts `run` on the worker thread, stopping a search that runs.
    void Start(TRun run)
    {
        Stop();
        auto state = std::make_shared<TState>();
        state_ = state;
        const int delay = fileDelayMs_;
        worker_ = std::thread([state, delay, run = std::move(run)] {
            const TSink sink{[&](Item&& item) {
                                 std::lock_guard<std::mutex> g(state->lock);
                                 state->pending.push_back(std::move(item));
                             },
                             [&](std::size_t total) {
                                 std::lock_guard<std::mutex> g(state->lock);
                                 state->total = total;
                             },
                             [&](std::size_t done) {
                                 if (delay) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                                 std::lock_guard<std::mutex> g(state->lock);
                                 state->done = done;
                             },
                             state->cancel};
            Counts counts = run(sink);
            std::lock_guard<std::mutex> g(state->lock);
            state->counts = std::move(counts);
            state->finished = true;
        });
        timer_.Start(50);
    }
    // Asks the search to stop; its last batch still comes.
    void Cancel()
    {
        if (state_) state_->cancel = true;
    }
    // Stops the search and waits for its thread; no more batches come.
    void Stop()
    {
        timer_.Stop();
        Cancel();
        if (worker_.joinable()) worker_.join();
        state_.reset();
    }
    bool Running() const { return worker_.joinable(); }
    // For the tests: each file takes this much longer, so that a search
    // lasts long enough to be watched.
    void SetFileDelayForTests(int ms) { fileDelayMs_ = ms; }

private:
    struct TState {
        std::atomic<bool> cancel{false};
        std::mutex lock;
        std::vector<Item> pending;
        std::size_t done = 0;
        std::size_t total = 0;
        bool finished = false;
        Counts counts;
    };

    void Drain()
    {
        if (!state_) return;
        TBatch b;
        {
            std::lock_guard<std::mutex> g(state_->lock);
            b.items.swap(state_->pending);
            b.done = state_->done;
            b.total = state_->total;
            b.finished = state_->finished;
            if (b.finished) b.counts = state_->counts;
        }
        if (b.finished) {
            timer_.Stop();
            if (worker_.joinable()) worker_.join();
            b.cancelled = state_->cancel.load();
            state_.reset();
        }
        batch_(std::move(b));
    }

    std::function<void(TBatch&&)> batch_;
    std::shared_ptr<TState> state_;
    std::thread worker_;
    wxTimer timer_;
    int fileDelayMs_ = 0;
};
