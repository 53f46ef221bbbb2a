#include "gamedata/core/jobs.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace gamedata::detail {
namespace {

// A helper costs tens of microseconds to start: it is worth it only while at
// least this many jobs wait for a thread.
constexpr std::size_t kJobsPerHelper = 4;
// The default takes at most one thread per this many jobs. Starting a thread
// costs the calling thread about as much as reading a few small files, so
// with more threads the last ones start when few files are left for them:
// the shipped data set, 114 files, loads fastest on six to eight threads.
constexpr std::size_t kJobsPerThread = 16;

unsigned usable_cores() {
    ::cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

// The threads of the whole machine that run or wait for a core right now,
// this one included: the fourth field of /proc/loadavg, "running/total".
// None when it cannot be read.
std::optional<unsigned> runnable_threads() {
    const int fd = ::open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char text[128];
    const ::ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return std::nullopt;
    const std::string_view line(text, static_cast<std::size_t>(n));
    std::size_t at = 0;
    for (int field = 0; field < 3; ++field) {
        at = line.find(' ', at);
        if (at == std::string_view::npos) return std::nullopt;
        ++at;
    }
    unsigned running = 0;
    const auto [end, ec] = std::from_chars(line.data() + at, line.data() + line.size(), running);
    if (ec != std::errc{} || end == line.data() + line.size() || *end != '/') return std::nullopt;
    return running;
}

// The default: one thread per core that this process may run on and that
// no other thread of the machine keeps busy, and at least the calling one.
// Threads that would wait for a busy core make the load slower than one
// thread: the calling thread then waits for the files they hold.
unsigned free_cores() {
    const unsigned cores = usable_cores();
    if (cores == 1) return 1;
    const auto running = runnable_threads();
    if (!running) return cores;
    const unsigned others = *running > 0 ? *running - 1 : 0;
    return others >= cores ? 1 : cores - others;
}

std::string failure_text(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return "not enough memory to load the file";
    } catch (const std::exception& e) {
        return std::string("the load of the file failed: ") + e.what();
    } catch (...) {
        return "the load of the file failed";
    }
}

// The helpers still at their jobs. Each helper holds a share of it, so that
// it may count itself out while the run that started it is already over.
struct Helpers {
    std::atomic<unsigned> running{0};

    // The calling thread waits for the helpers' last files, which take a
    // few hundred microseconds at most, so it spins a while before it
    // sleeps: a sleeping thread took up to a tenth of a millisecond to wake.
    void wait_done() const noexcept {
        constexpr auto kSpin = std::chrono::milliseconds(1);
        const auto spin_until = std::chrono::steady_clock::now() + kSpin;
        for (unsigned n; (n = running.load(std::memory_order_acquire)) != 0;) {
            if (std::chrono::steady_clock::now() < spin_until) {
                pause();
            } else {
                running.wait(n, std::memory_order_acquire);
            }
        }
    }
    static void pause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
};

// The calling thread starts the helpers, one before each of its own jobs
// while enough jobs wait, so that it never stops long to start them. Helpers
// start none: on some machines a thread started by a new thread waits for a
// core until the scheduler next balances them, a millisecond or more.
// The run ends when every helper has left its last job, not when the helpers
// have ended: a thread takes tens of microseconds to end, which the load
// need not wait for.
class Runner {
public:
    Runner(std::span<LoadJob> jobs, unsigned threads, StartThread start)
        : jobs_(jobs), failures_(jobs.size()), threads_(threads), start_(start) {}

    void run() {
        bool starting = threads_ > 1;
        for (std::size_t i; (i = next_.fetch_add(1)) < jobs_.size();) {
            if (starting) starting = start_helper();
            run_job(i);
        }
        if (helpers_) helpers_->wait_done();
        for (std::size_t i = 0; i < jobs_.size(); ++i) {
            if (failures_[i]) jobs_[i].sink->report_file(failure_text(failures_[i]));
        }
    }

private:
    void run_job(std::size_t i) noexcept {
        try {
            jobs_[i].run();
        } catch (...) {
            failures_[i] = std::current_exception();
        }
    }

    void help() noexcept {
        for (std::size_t i; (i = next_.fetch_add(1)) < jobs_.size();) run_job(i);
    }

    // Starts one more helper; false when no more are worth starting.
    bool start_helper() noexcept {
        const std::size_t taken = next_.load();
        if (taken >= jobs_.size() || jobs_.size() - taken < kJobsPerHelper) return false;
        // Counted before it starts, so that it cannot count itself out first.
        bool counted = false;
        try {
            if (!helpers_) helpers_ = std::make_shared<Helpers>();
            helpers_->running.fetch_add(1, std::memory_order_relaxed);
            counted = true;
            start_([this, helpers = helpers_] {
                help();
                // From here on the helper touches its share of `helpers` only.
                if (helpers->running.fetch_sub(1, std::memory_order_release) == 1)
                    helpers->running.notify_all();
            });
        } catch (...) {
            // No thread (or no memory for one): the running threads take its jobs.
            if (counted) helpers_->running.fetch_sub(1, std::memory_order_relaxed);
            return false;
        }
        return ++started_ + 1 < threads_;
    }

    std::span<LoadJob> jobs_;
    std::vector<std::exception_ptr> failures_;
    unsigned threads_;  // the calling thread and the helpers
    unsigned started_ = 0;
    std::shared_ptr<Helpers> helpers_;
    StartThread start_;
    std::atomic<std::size_t> next_{0};
};

}  // namespace

void start_thread(std::function<void()> body) {
    // A helper reads one file at a time, with a few tens of kilobytes of
    // stack; a small stack is quicker to map than the default one of the
    // main thread's size, and more of them stay cached between loads.
    constexpr std::size_t kStackBytes = std::size_t{1} << 20;
    auto task = std::make_unique<std::function<void()>>(std::move(body));
    ::pthread_attr_t attributes;
    if (const int error = ::pthread_attr_init(&attributes); error != 0)
        throw std::system_error(error, std::generic_category(), "pthread_attr_init");
    ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    ::pthread_attr_setstacksize(&attributes,
                                std::max(kStackBytes, static_cast<std::size_t>(PTHREAD_STACK_MIN)));
    ::pthread_t thread;
    const int error = ::pthread_create(
        &thread, &attributes,
        [](void* running) -> void* {
            const std::unique_ptr<std::function<void()>> own(static_cast<std::function<void()>*>(running));
            (*own)();
            return nullptr;
        },
        task.get());
    ::pthread_attr_destroy(&attributes);
    if (error != 0) throw std::system_error(error, std::generic_category(), "pthread_create");
    task.release();  // the thread's own now
}

void run_jobs(std::span<LoadJob> jobs, unsigned threads, StartThread start) {
    if (threads == 0) {
        const auto by_jobs = static_cast<unsigned>(std::max<std::size_t>(1, jobs.size() / kJobsPerThread));
        // The machine is asked only where more than one thread may pay.
        threads = by_jobs == 1 ? 1 : std::min(free_cores(), by_jobs);
    }
    threads = std::clamp<unsigned>(threads, 1, static_cast<unsigned>(std::max<std::size_t>(1, jobs.size())));
    Runner(jobs, threads, start).run();
}

}  // namespace gamedata::detail
