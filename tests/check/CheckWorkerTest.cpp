// The checking thread: what comes back for a text that changed while it was
// checked, and what a check that is told to stop leaves out.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "check/CheckFolders.h"
#include "check/TCheckWorker.h"

namespace {

// A page with an unknown element on every line.
std::shared_ptr<std::string> BrokenPage(std::size_t lines)
{
    auto page = std::make_shared<std::string>("<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n");
    for (std::size_t i = 0; i < lines; ++i) *page += "<p>line <foo>x</foo></p>\n";
    *page += "</body></html>\n";
    return page;
}

// Collects the worker's outcomes.
struct TInbox {
    std::mutex lock;
    std::condition_variable arrived;
    std::vector<TCheckOutcome> outcomes;

    void Put(TCheckOutcome o)
    {
        std::lock_guard<std::mutex> guard(lock);
        outcomes.push_back(std::move(o));
        arrived.notify_all();
    }
    bool WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> guard(lock);
        return arrived.wait_for(guard, std::chrono::seconds(30), [&] { return outcomes.size() >= count; });
    }
};

TCheckJob MarkupJob(unsigned long generation, std::shared_ptr<std::string> text)
{
    TCheckJob job;
    job.generation = generation;
    job.text = std::move(text);
    job.spelling = false;
    return job;
}

TEST(TCheckWorker, AnOutcomeForATextThatChangedMeanwhileComesBackWithoutItsProblems)
{
    TInbox inbox;
    TCheckWorker worker([&inbox](TCheckOutcome o) { inbox.Put(std::move(o)); });
    // Tens of milliseconds of tidy at least: the change below comes first.
    const std::shared_ptr<std::string> big = BrokenPage(60000);
    worker.Submit(MarkupJob(1, big));
    worker.NoteGeneration(2);
    ASSERT_TRUE(inbox.WaitFor(1));
    {
        std::lock_guard<std::mutex> guard(inbox.lock);
        const TCheckOutcome& stale = inbox.outcomes[0];
        EXPECT_EQ(stale.generation, 1u);
        EXPECT_TRUE(stale.problems.empty()) << stale.problems.size() << " problems of an old text";
        EXPECT_EQ(stale.text, big) << "the snapshot comes back, for its memory";
    }
    // The text as it is now is checked in full.
    worker.Submit(MarkupJob(3, BrokenPage(3)));
    ASSERT_TRUE(inbox.WaitFor(2));
    std::lock_guard<std::mutex> guard(inbox.lock);
    const TCheckOutcome& fresh = inbox.outcomes[1];
    EXPECT_EQ(fresh.generation, 3u);
    std::size_t unknown = 0;
    for (const TProblem& p : fresh.problems) unknown += p.message.find("<foo> is not recognized") != std::string::npos;
    EXPECT_EQ(unknown, 3u);
}

TEST(TCheckWorker, ACheckToldToStopStartsNoSpelling)
{
    const TDictionaryFiles dict = FindDictionary({std::string(QUILLET_TEST_DATA) + "/check/fixtures"}, "test-WORDS");
    ASSERT_TRUE(dict.found());
    auto speller = std::make_shared<TSpeller>(dict);
    TCheckJob job;
    job.text = std::make_shared<std::string>("<p>fresh braed daily</p>");
    job.markup = false;
    for (const bool stop : {false, true}) {
        const TCheckOutcome out = TCheckWorker::Check(job, speller, [stop] { return stop; });
        EXPECT_EQ(out.problems.size(), stop ? 0u : 1u) << "stop " << stop;
    }
}

// Checks through the kept problems of the checks before give what a check
// of each text alone gives, whatever came before: warnings off, then on,
// a check cut short, the cap on problems.
TEST(TCheckWorker, ChecksThatMoveTheLastProblemsFindWhatACheckAloneFinds)
{
    const std::string page = *BrokenPage(20);
    const std::string typed = [&] {
        std::string t = page;
        t.insert(t.find("line") + 4, " more words");
        return t;
    }();
    struct TStep {
        std::string text;
        bool warnings;
        bool stopped; // told to stop at once: its outcome is not compared
    };
    const std::string big = *BrokenPage(70000); // over the cap, and long enough to stop in
    std::string bigTyped = big;
    bigTyped.insert(bigTyped.find("line") + 4, "s");
    const TStep steps[] = {
        {page, false, false}, {typed, true, false},    {page, true, false},
        {big, true, true},    {bigTyped, true, false}, {typed, true, false},
    };
    TMarkupMemory memory;
    for (const TStep& step : steps) {
        TCheckJob job = MarkupJob(1, std::make_shared<std::string>(step.text));
        job.warnings = step.warnings;
        const TCheckOutcome kept =
            TCheckWorker::Check(job, [] { return std::shared_ptr<TSpeller>(); }, [&] { return step.stopped; }, &memory);
        if (step.stopped) continue;
        const TCheckOutcome alone = TCheckWorker::Check(job, std::shared_ptr<TSpeller>());
        ASSERT_EQ(kept.problems.size(), alone.problems.size());
        for (std::size_t i = 0; i < alone.problems.size(); ++i) {
            EXPECT_EQ(kept.problems[i].offset, alone.problems[i].offset);
            EXPECT_EQ(kept.problems[i].line, alone.problems[i].line);
            EXPECT_EQ(kept.problems[i].column, alone.problems[i].column);
            EXPECT_EQ(kept.problems[i].message, alone.problems[i].message);
        }
        EXPECT_EQ(kept.cut, alone.cut);
    }
}

} // namespace
