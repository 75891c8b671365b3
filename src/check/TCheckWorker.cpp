#include "check/TCheckWorker.h"

#include "check/CheckFolders.h"
#include "check/MarkupCheck.h"
#include "platform/FreeMemory.h"

TCheckWorker::TCheckWorker(std::function<void(TCheckOutcome)> deliver)
    : deliver_(std::move(deliver)), thread_([this] { Run(); })
{
}

TCheckWorker::~TCheckWorker()
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        stop_ = true;
        pending_.reset();
    }
    wake_.notify_one();
    thread_.join();
}

bool TCheckWorker::stopRequested()
{
    std::lock_guard<std::mutex> guard(lock_);
    return stop_;
}

void TCheckWorker::Submit(TCheckJob job)
{
    latest_.store(job.generation, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> guard(lock_);
        pending_ = std::move(job);
    }
    wake_.notify_one();
}

TCheckOutcome TCheckWorker::Check(const TCheckJob& job, const std::shared_ptr<TSpeller>& speller,
                                  const std::function<bool()>& stop)
{
    return Check(job, [&speller] { return speller; }, stop);
}

TCheckOutcome TCheckWorker::Check(const TCheckJob& job, const std::function<std::shared_ptr<TSpeller>()>& spellerFor,
                                  const std::function<bool()>& stop, TMarkupMemory* memory)
{
    TCheckOutcome out;
    out.generation = job.generation;
    if (!job.text) return out;
    if (job.markup) {
        std::vector<TProblem> markup;
        if (!memory || !memory->valid || !MovedMarkupProblems(memory->text, memory->problems, *job.text, markup)) {
            markup = CheckMarkup(*job.text, kMostProblems, stop);
            if (memory) {
                // Kept only when whole: not cut short by a stop or by the cap.
                memory->valid = !(stop && stop()) && markup.size() < kMostProblems;
                if (memory->valid) memory->text.assign(*job.text);
            }
        } else {
            memory->text.assign(*job.text);
        }
        if (memory && memory->valid) memory->problems = markup;
        for (TProblem& p : markup)
            if (job.warnings || p.level == TProblemLevel::Error) out.problems.push_back(std::move(p));
    }
    const std::shared_ptr<TSpeller> speller = spellerFor ? spellerFor() : nullptr;
    out.speller = speller;
    // Spelling first gathers every word of the page; not worth starting
    // for a text that has changed.
    if (job.spelling && speller && speller->ok() && !(stop && stop())) {
        std::vector<TProblem> words = speller->CheckPage(*job.text, kMostProblems, stop);
        out.problems.insert(out.problems.end(), std::make_move_iterator(words.begin()),
                            std::make_move_iterator(words.end()));
    }
    SortProblems(out.problems);
    out.cut = out.problems.size() >= kMostProblems;
    return out;
}

std::shared_ptr<TSpeller> TCheckWorker::SpellerFor(const TCheckJob& job)
{
    if (!job.spelling || !job.dictionary.found()) return nullptr;
    std::shared_ptr<TSpeller>& speller = spellers_[job.dictionary.dic];
    if (!speller) {
        // What the HTML check just freed goes back first: the dictionary's
        // memory then takes its place instead of adding to it.
        ReleaseFreeMemory();
        speller = std::make_shared<TSpeller>(job.dictionary);
        for (const std::string& word : ReadWordList(job.wordList)) speller->Add(word);
    }
    return speller;
}

void TCheckWorker::Run()
{
    LowerThreadPriority();
    for (;;) {
        TCheckJob job;
        {
            std::unique_lock<std::mutex> guard(lock_);
            wake_.wait(guard, [this] { return stop_ || pending_.has_value(); });
            if (stop_) return;
            job = std::move(*pending_);
            pending_.reset();
        }
        const unsigned long generation = job.generation;
        TCheckOutcome outcome = Check(job, [this, &job] { return SpellerFor(job); }, [this, generation] {
            return latest_.load(std::memory_order_relaxed) != generation || stopRequested();
        }, &markup_);
        outcome.text = std::move(job.text);
        {
            // A newer job makes this outcome useless; the window would drop it.
            std::lock_guard<std::mutex> guard(lock_);
            if (stop_ || pending_.has_value()) continue;
        }
        // The text changed meanwhile: only the snapshot goes back, for its
        // memory; the problems are freed here, not on the window's thread.
        if (latest_.load(std::memory_order_relaxed) != generation) {
            std::vector<TProblem>().swap(outcome.problems);
            outcome.cut = false;
        }
        deliver_(std::move(outcome));
    }
}
