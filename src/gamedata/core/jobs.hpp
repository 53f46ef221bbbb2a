#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "gamedata/core/diagnostic.hpp"

namespace gamedata::detail {

// One file of a load: `run` reads and parses it into a slot of its own and
// reports its problems to `sink`, which no other job uses.
struct LoadJob {
    DiagnosticSink* sink = nullptr;
    std::function<void()> run;
};

// Starts a thread running `body`, which ends on its own; throws
// std::system_error when no thread can be started. Tests replace it to make
// thread creation fail.
using StartThread = void (*)(std::function<void()> body);
void start_thread(std::function<void()> body);

// Runs every job once. The calling thread takes jobs from the start and
// starts a helper thread before each of its jobs while enough jobs wait to
// pay for its start-up, up to `threads` threads in all (0: the cores that
// this process may run on and that no other thread of the machine keeps
// busy, and at most one thread per 16 jobs). Once a helper cannot be started, the threads that run take the
// rest. A job that throws (memory running out, say) is reported to its sink
// as a problem of its file; nothing that a job throws ends the process.
// Returns once every job has run, without waiting for the helpers to end:
// they touch nothing of the run after their last job.
void run_jobs(std::span<LoadJob> jobs, unsigned threads, StartThread start = start_thread);

}  // namespace gamedata::detail
