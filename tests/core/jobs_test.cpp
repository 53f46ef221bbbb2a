// The load's jobs: each runs once whatever the thread count, and nothing a
// job throws, nor a thread that cannot be started, ends the process. A run
// ends with its jobs, not with the ending of its threads.

#include "gamedata/core/jobs.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace gamedata::detail {
namespace {

struct JobSet {
    explicit JobSet(std::size_t count) : runs(count) {
        for (std::size_t i = 0; i < count; ++i) {
            sinks.push_back(std::make_unique<DiagnosticSink>("file" + std::to_string(i)));
            jobs.push_back({sinks.back().get(), [this, i] { ++runs[i]; }});
        }
    }
    [[nodiscard]] std::vector<std::string> diagnostics() {
        std::vector<Diagnostic> all;
        for (auto& s : sinks) s->flush_to(all);
        std::vector<std::string> shown;
        for (const auto& d : all) shown.push_back(to_string(d));
        return shown;
    }
    void expect_each_ran_once(const std::string& what) const {
        for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 1) << what << ", job " << i;
    }

    std::vector<std::atomic<int>> runs;
    std::vector<std::unique_ptr<DiagnosticSink>> sinks;
    std::vector<LoadJob> jobs;
};

TEST(LoadJobs, EachRunsOnceOnAnyNumberOfThreads) {
    for (const std::size_t count : {0u, 1u, 3u, 114u}) {
        for (const unsigned threads : {0u, 1u, 2u, 7u, 200u}) {
            JobSet set(count);
            run_jobs(set.jobs, threads);
            const std::string what =
                std::to_string(count) + " jobs on " + std::to_string(threads) + " threads";
            set.expect_each_ran_once(what);
            EXPECT_TRUE(set.diagnostics().empty()) << what;
        }
    }
}

// Returns once `flag` is set, or after `most`.
void wait_for(const std::atomic<bool>& flag, std::chrono::steady_clock::duration most) {
    const auto until = std::chrono::steady_clock::now() + most;
    while (!flag && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// A helper's job that outlasts the calling thread's wait by spinning: the
// run still returns only once it is done.
TEST(LoadJobs, TheRunWaitsForAHelpersSlowJob) {
    JobSet set(40);
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> helper_ran{false};
    std::atomic<bool> slow_done{false};
    for (std::size_t i = 0; i < set.jobs.size(); ++i) {
        set.jobs[i].run = [&, i] {
            if (std::this_thread::get_id() == caller) {
                // Until a helper has taken a job, or for a second at most.
                wait_for(helper_ran, std::chrono::seconds(1));
            } else if (!helper_ran.exchange(true)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                slow_done = true;
            }
            ++set.runs[i];
        };
    }
    run_jobs(set.jobs, 2);
    ASSERT_TRUE(helper_ran.load());
    EXPECT_TRUE(slow_done.load());
    set.expect_each_ran_once("2 threads");
}

TEST(LoadJobs, WhatAJobThrowsIsAProblemOfItsFile) {
    const struct {
        const char* what;
        void (*raise)();
        std::string diagnostic;
    } cases[] = {
        {"memory running out", [] { throw std::bad_alloc(); }, "file3: not enough memory to load the file"},
        {"a system error",
         [] {
             throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                     "clone");
         },
         "file3: the load of the file failed: clone: " +
             std::make_error_code(std::errc::resource_unavailable_try_again).message()},
        {"not a standard exception", [] { throw 7; }, "file3: the load of the file failed"},
    };
    for (const auto& c : cases) {
        for (const unsigned threads : {1u, 8u}) {
            JobSet set(40);
            set.jobs[3].run = [&set, raise = c.raise] {
                ++set.runs[3];
                raise();
            };
            run_jobs(set.jobs, threads);
            set.expect_each_ran_once(c.what);
            EXPECT_EQ(set.diagnostics(), std::vector<std::string>{c.diagnostic}) << c.what;
        }
    }
}

// Thread creation that fails after `allowed` threads, as when the process
// reaches its limit of threads.
std::atomic<int> threads_allowed{0};
std::atomic<int> threads_started{0};
void start_limited(std::function<void()> body) {
    if (threads_allowed.fetch_sub(1) <= 0)
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    ++threads_started;
    start_thread(std::move(body));
}

// The default takes no more threads than the jobs can keep busy: one per
// sixteen jobs, however many cores there are.
TEST(LoadJobs, TheDefaultTakesOneThreadPerSixteenJobsAtMost) {
    for (const std::size_t count : {3u, 20u, 114u}) {
        threads_allowed = 1000;
        threads_started = 0;
        JobSet set(count);
        run_jobs(set.jobs, 0, start_limited);
        set.expect_each_ran_once(std::to_string(count) + " jobs");
        EXPECT_LE(static_cast<std::size_t>(threads_started.load()) + 1, std::max<std::size_t>(1, count / 16))
            << count << " jobs";
    }
}

TEST(LoadJobs, ThreadsThatCannotStartLeaveTheirJobsToTheOthers) {
    for (const int allowed : {0, 1, 3}) {
        threads_allowed = allowed;
        threads_started = 0;
        JobSet set(114);
        run_jobs(set.jobs, 8, start_limited);
        const std::string what = std::to_string(allowed) + " threads may start";
        set.expect_each_ran_once(what);
        EXPECT_TRUE(set.diagnostics().empty()) << what;
        EXPECT_LE(threads_started.load(), allowed) << what;
    }
}

// Helpers that stay on after their jobs until they are let go, or for two
// seconds at most.
std::atomic<bool> lingering_may_end{false};
std::atomic<int> lingering_started{0};
std::atomic<int> lingering_ended{0};
void start_lingering(std::function<void()> body) {
    ++lingering_started;
    start_thread([body = std::move(body)] {
        body();
        wait_for(lingering_may_end, std::chrono::seconds(2));
        ++lingering_ended;
    });
}

TEST(LoadJobs, TheRunEndsWhenTheJobsAreDoneNotWhenItsThreadsHaveEnded) {
    lingering_may_end = false;
    lingering_started = 0;
    lingering_ended = 0;
    {
        JobSet set(114);
        run_jobs(set.jobs, 8, start_lingering);
        ASSERT_GT(lingering_started.load(), 0);
        EXPECT_EQ(lingering_ended.load(), 0) << "the run waited for its threads to end";
        set.expect_each_ran_once("8 threads");
        EXPECT_TRUE(set.diagnostics().empty());
    }
    lingering_may_end = true;
    while (lingering_ended.load() != lingering_started.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace
}  // namespace gamedata::detail
