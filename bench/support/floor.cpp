/*
 * Measures how long a bare read of a set of files takes, as the floor that a loader's time is
 * divided by. One pass reads the files one after another and counts their line feeds. The timed
 * version repeats that pass, takes the median and remembers it in a static map, so a later request
 * for the same list costs a map lookup. A file that cannot be opened or sized does not stop a
 * pass; it is counted as missing and adds no bytes.
 */
#include "support/floor.hpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "gamedata/core/texts.hpp"
#include "gamedata/gamedata.hpp"

namespace gamedata::bench {

namespace {

// Counts in runs of 255 bytes into a byte-wide counter, which the compiler
// turns into wide compares and adds: the count runs near memory speed, so
// that the floor is the cost of the reading and not of a slow count.
std::size_t count_line_feeds(const char* p, std::size_t size) {
    std::size_t count = 0;
    while (size > 0) {
        // A run of 255 line feeds just fits the byte-wide counter, where 256 would wrap it to 0. A
        // block of 600 bytes is counted in runs of 255, 255 and 90.
        const std::size_t run = std::min<std::size_t>(size, 255);
        std::uint8_t in_run = 0;
        for (std::size_t i = 0; i < run; ++i) in_run = static_cast<std::uint8_t>(in_run + (p[i] == '\n'));
        count += in_run;
        p += run;
        size -= run;
    }
    return count;
}

}  // namespace

FloorResult read_and_count(std::span<const std::filesystem::path> files) {
    FloorResult result;
    for (const auto& path : files) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            if (fd >= 0) ::close(fd);
            ++result.missing;
            continue;
        }
        const auto size = static_cast<std::size_t>(st.st_size);
        // The buffer is left uninitialised, so that clearing it adds nothing to the measured time.
        const auto bytes = std::make_unique_for_overwrite<char[]>(size + 1);
        std::size_t done = 0;
        // One read may return fewer bytes than asked for, so the loop goes on from `done`. At an
        // early end or an error it stops, and just the bytes that arrived are counted.
        while (done < size) {
            const ssize_t n = ::read(fd, bytes.get() + done, size - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
        result.bytes += done;
        result.line_feeds += count_line_feeds(bytes.get(), done);
    }
    return result;
}

std::vector<std::filesystem::path> data_set_files(const std::filesystem::path& root, Language language) {
    const auto cfg = root / "cfg";
    const auto texts = cfg / "localization" / std::string(to_string(language));
    std::vector<std::filesystem::path> files{cfg / "cfg_config"};
    for (const auto name : text_table_names()) files.push_back(texts / std::string(name));
    for (const auto name : table_names()) files.push_back(cfg / std::string(name));
    return files;
}

double floor_nanoseconds(std::span<const std::filesystem::path> files, int runs) {
    // The key is the list in its given order. `runs` is not part of it, so the first call for a
    // list decides how many runs stand behind the kept value.
    static std::map<std::vector<std::filesystem::path>, double> known;
    std::vector<std::filesystem::path> key(files.begin(), files.end());
    if (const auto it = known.find(key); it != known.end()) return it->second;
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) benchmark::DoNotOptimize(read_and_count(files));  // warm-up
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const FloorResult r = read_and_count(files);
        const auto stop = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(r);
        times.push_back(std::chrono::duration<double, std::nano>(stop - start).count());
    }
    // Only the middle element has to be in its sorted place: index 5 for 11 runs, 25 for 51.
    // `runs` must be at least 1.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return known[key] = times[static_cast<std::size_t>(runs / 2)];
}

std::size_t total_bytes(std::span<const std::filesystem::path> files) {
    std::size_t bytes = 0;
    for (const auto& path : files) {
        // With an error code the size query does not throw, and a missing file adds nothing to the
        // sum.
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec) bytes += static_cast<std::size_t>(size);
    }
    return bytes;
}

}  // namespace gamedata::bench
