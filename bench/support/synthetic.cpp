/*
 * Generates table and text files of a chosen row count for the benchmarks and parses such files
 * into tables. Files are written on the first request for a row count, into a folder that a static
 * object owns and removes at normal exit; later requests get the remembered paths. Their content
 * depends on the row position and on a generator that starts from the same state for each size, so
 * the rows of a size do not depend on what was written before. The loaders abort on failure, so
 * their callers never see a null pointer.
 */
#include "support/synthetic.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace gamedata::bench {
namespace {

// The process id in the folder name keeps benchmark processes that run at the same time out of
// each other's files.
struct TempDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("gamedata_bench_" + std::to_string(::getpid()));
    TempDir() { std::filesystem::create_directories(path); }
    ~TempDir() {
        // The error code keeps a failed removal from throwing out of the destructor, which would
        // end the process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// A small deterministic generator, so that every run writes the same bytes.
struct Lcg {
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    std::uint32_t next(std::uint32_t bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a generator repeat after short periods, so the result is taken from
        // the upper 31. It lies in 0 to `bound` - 1, and `bound` must not be 0.
        return static_cast<std::uint32_t>((state >> 33) % bound);
    }
};

// No entry holds a quote, a backslash or a line break, since the words are written between double
// quotes without escaping.
constexpr std::string_view kWords[] = {"Grants", "troops",  "a bonus of", "{1}", "for",
                                       "{2}",    "seconds", "to",         "the", "city",
                                       "of",     "{3}",     "wood",       "and", "iron"};

// Writes both files in one pass, because a row's text keys and the entries they refer to are built
// from the same id and must agree.
void write_files(const SyntheticFiles& files, std::size_t rows) {
    std::ofstream table(files.table, std::ios::binary);
    std::ofstream texts(files.texts, std::ios::binary);
    table << "-- head: id | owner | level | kind | name | description | rate | bonus | costs | icon | "
             "wood | rock | iron | food | gold | time\n"
             "cfg_bench = {}\n";
    texts << "cfg_bench_kv = {\n";
    Lcg rng;
    std::string line;
    for (std::size_t i = 0; i < rows; ++i) {
        const std::int32_t id = bench_id(i);
        // Position 45 gets id 100135, owner 3 and level 6. Levels run from 1 to 20 within an
        // owner, so the pair of owner and level stays unique, as the table's keys declare.
        const auto owner = static_cast<std::int32_t>(i) / kLevelsPerOwner + 1;
        const auto level = static_cast<std::int32_t>(i) % kLevelsPerOwner + 1;
        line = "cfg_bench[" + std::to_string(i + 1) + "]={id=" + std::to_string(id) +
               ",owner=" + std::to_string(owner) + ",level=" + std::to_string(level) +
               ",kind=" + std::to_string(rng.next(kKinds)) + ",_name='cfg_bench_name_" + std::to_string(id) +
               "',";
        line += i % 2 == 0 ? "_description='cfg_bench_description_" + std::to_string(id) + "',"
                           : std::string("description='',");
        line += "rate=" + std::to_string(rng.next(100)) + "." + std::to_string(rng.next(1000)) + ",";
        // Positions 0, 3, 6 and so on leave the cell out, so that a load also meets the unset case
        // of the optional column.
        if (i % 3 != 0) line += "bonus=" + std::to_string(rng.next(5000)) + ",";
        line += "costs='";
        // `n` is 0 to 5 and the loop includes it, which gives one to six numbers, each from -100
        // to 19899.
        for (std::uint32_t n = rng.next(6), k = 0; k <= n; ++k) {
            if (k != 0) line += ',';
            line += std::to_string(static_cast<std::int32_t>(rng.next(20000)) - 100);
        }
        line += "',icon='ui/MainUI/Bag/icons/icon_" + std::to_string(id) + ".png',";
        for (const char* cost : {"wood", "rock", "iron", "food", "gold"}) {
            line += cost;
            line += "=" + std::to_string(rng.next(1024000)) + ",";
        }
        line += "time=" + std::to_string(rng.next(86400)) + ",}\n";
        table << line;

        line = "cfg_bench_name_" + std::to_string(id) + " = \"";
        for (std::uint32_t n = 3 + rng.next(10), k = 0; k < n; ++k) {
            if (k != 0) line += ' ';
            line += kWords[rng.next(std::size(kWords))];
        }
        line += "\",\n";
        texts << line;
        // Odd rows hold an empty plain string in place of a description key, so they get no entry
        // here.
        if (i % 2 == 0) {
            texts << "cfg_bench_description_" << id << " = \"Row " << id << " of the synthetic table.|nIt "
                  << "holds nothing but numbers.\",\n";
        }
    }
    texts << "}\n";
    if (!table || !texts) {
        std::cerr << "cannot write the synthetic table under " << temp_dir() << '\n';
        std::abort();
    }
}

// The whole file, as read_file reads it but without the loader's limit on
// the size of a data file: the table of a million rows is larger.
}  // namespace

const std::filesystem::path& temp_dir() {
    static const TempDir dir;
    return dir.path;
}

const SyntheticFiles& synthetic_files(std::size_t rows) {
    // A map keeps its elements in place when others are added, so references returned earlier stay
    // valid.
    static std::map<std::size_t, SyntheticFiles> written;
    if (const auto it = written.find(rows); it != written.end()) return it->second;
    const auto dir = temp_dir() / std::to_string(rows);
    std::filesystem::create_directories(dir);
    SyntheticFiles files{dir / "cfg_bench", dir / "cfg_bench_kv"};
    write_files(files, rows);
    return written[rows] = files;
}

// Prints the first diagnostic, or just `failed` if the sink holds none. As it does not return, a
// loader may hand out its pointer right after the check.
[[noreturn]] void fail_load(DiagnosticSink& sink) {
    std::vector<Diagnostic> diagnostics;
    sink.flush_to(diagnostics);
    std::cerr << sink.file() << ": " << (diagnostics.empty() ? "failed" : to_string(diagnostics.front()))
              << '\n';
    std::abort();
}

std::unique_ptr<BenchTable> load_table(const std::filesystem::path& path) {
    DiagnosticSink sink(path.string());
    FileBuffer buffer;
    // Stays null both when the file cannot be opened and when the parse fails, so one check below
    // covers both.
    std::unique_ptr<BenchTable> table;
    // The largest synthetic file is above the load's limit; the table reads
    // it in pieces all the same.
    if (open_file(path, buffer, sink, std::size_t{1} << 30))
        table = BenchTable::parse(std::move(buffer), sink);
    if (!table) fail_load(sink);
    return table;
}

std::unique_ptr<TextTable> load_text_table(const std::filesystem::path& path, std::string_view name) {
    DiagnosticSink sink(path.string());
    FileBuffer buffer;
    std::unique_ptr<TextTable> texts;
    if (read_file(path, buffer, sink)) texts = TextTable::parse(std::move(buffer), name, sink);
    if (!texts) fail_load(sink);
    return texts;
}

std::unique_ptr<TextTable> load_texts(const std::filesystem::path& path) {
    return load_text_table(path, "cfg_bench_kv");
}

}  // namespace gamedata::bench
