/*
 * Produces ids and text keys in counting order, either all of them or only those whose fixed hash
 * lands in the first slots of an index, and writes them to table files in the temporary directory.
 * The choice depends on nothing but the count and the crafted flag, so chosen_ids and
 * chosen_text_keys give a caller the same keys that the file of those arguments holds.
 */
#include "support/crafted_keys.hpp"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <utility>

#include "support/synthetic.hpp"

namespace gamedata::bench {
namespace {

// The fixed hash the keys are chosen against: a multiply and shifts for a
// number, eight bytes at a step for a text, no seed.
std::uint64_t fixed_mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return x;
}

std::uint64_t fixed_hash_bytes(std::string_view s) {
    const auto word_at = [](const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    const auto step = [](std::uint64_t h, std::uint64_t w) {
        h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
        return h ^ (h >> 29);
    };
    const char* p = s.data();
    const std::size_t n = s.size();
    // The length goes in first, so a short text and the same text with zero bytes appended start
    // from different states.
    std::uint64_t h = step(0x243F6A8885A308D3ULL, n);
    if (n < 8) {
        std::uint64_t w = 0;
        // The first byte takes the lowest place: "ab" gives 0x6261. The cast to unsigned char
        // keeps a negative char from filling the upper bits.
        for (std::size_t i = 0; i < n; ++i) w |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
        return fixed_mix(step(h, w));
    }
    // Stops short of the end, since the last eight bytes are read as one word that may overlap the
    // one before. A 21-byte key is read at 0, 8 and 13.
    for (std::size_t i = 0; i + 8 < n; i += 8) h = step(h, word_at(p + i));
    return fixed_mix(step(h, word_at(p + n - 8)));
}

// The slots of an index of `count` keys: a power of two, at most three quarters full.
std::uint64_t slot_mask(std::size_t count) {
    // For 300,000 keys this is bit_ceil(400,001) - 1 = 524,287, so a crafted key must hit 1,024 of
    // 524,288 slots, about one candidate in 512 if the hash spreads evenly.
    return std::bit_ceil(std::max<std::size_t>(count + count / 3 + 1, 8)) - 1;
}

// The first slots that every crafted key lands in. A few hundred keys
// would fit in them; the rest pile up behind, in one run.
constexpr std::uint64_t kTargetSlots = 1024;

constexpr std::string_view kKeyPrefix = "crafted_text_";
constexpr std::size_t kKeyDigits = 8;
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Counts up in the last digits of `key`, as an odometer does.
void next_key(std::string& key) {
    // The decrement inside the test lets the unsigned index stop right after the prefix, which is
    // never altered.
    for (std::size_t i = key.size(); i-- > kKeyPrefix.size();) {
        const std::size_t d = kDigits.find(key[i]);
        if (d + 1 < kDigits.size()) {
            key[i] = kDigits[d + 1];
            return;
        }
        // The digit was the last one, so it returns to the first and the carry moves left: a key
        // ending in "0z" then ends in "10".
        key[i] = kDigits[0];
    }
}

std::filesystem::path file_path(std::string_view name, std::size_t count, bool crafted) {
    return temp_dir() /
           (std::string(name) + "_" + std::to_string(count) + (crafted ? "_crafted" : "_ordinary"));
}

void check_written(const std::ofstream& out, const std::filesystem::path& path) {
    if (!out) {
        std::cerr << "cannot write " << path << '\n';
        std::abort();
    }
}

}  // namespace

std::vector<std::int32_t> chosen_ids(std::size_t count, bool crafted) {
    std::vector<std::int32_t> ids;
    ids.reserve(count);
    const std::uint64_t mask = slot_mask(count);
    for (std::int32_t id = 1; ids.size() < count; ++id) {
        if (!crafted || (fixed_mix(static_cast<std::uint64_t>(id)) & mask) < kTargetSlots) ids.push_back(id);
        // Leaves before ++id could overflow; the result then holds fewer than count ids.
        if (id == INT32_MAX) break;
    }
    return ids;
}

std::vector<std::string> chosen_text_keys(std::size_t count, bool crafted) {
    std::vector<std::string> keys;
    keys.reserve(count);
    const std::uint64_t mask = slot_mask(count);
    std::string key = std::string(kKeyPrefix) + std::string(kKeyDigits, kDigits[0]);
    while (keys.size() < count) {
        // Steps before testing, so the first candidate ends in 00000001.
        next_key(key);
        if (!crafted || (fixed_hash_bytes(key) & mask) < kTargetSlots) keys.push_back(key);
    }
    return keys;
}

namespace {

// The file `name` of `count` keys, written once per process by `write`.
template <class Write>
const std::filesystem::path& written_once(std::string_view name, std::size_t count, bool crafted,
                                          Write write) {
    // Each writer's lambda type has its own instantiation and so its own map. Map nodes do not
    // move, which keeps the returned references valid as more files are added.
    static std::map<std::filesystem::path, std::filesystem::path> paths;
    const auto path = file_path(name, count, crafted);
    auto [it, fresh] = paths.try_emplace(path, path);
    if (fresh) {
        // Opening truncates, so a file left at this path by an earlier run is replaced.
        std::ofstream out(path, std::ios::binary);
        write(out);
        check_written(out, path);
    }
    return it->second;
}

}  // namespace

const std::filesystem::path& crafted_id_table(std::size_t count, bool crafted) {
    return written_once("cfg_crafted", count, crafted, [&](std::ofstream& out) {
        out << "-- head: id | value\ncfg_crafted = {}\n";
        std::size_t number = 0;
        for (const std::int32_t id : chosen_ids(count, crafted)) {
            ++number;
            out << "cfg_crafted[" << number << "]={id=" << id << ",value=" << number % 1000 << ",}\n";
        }
    });
}

const std::filesystem::path& crafted_text_table(std::size_t count, bool crafted) {
    return written_once("cfg_crafted_kv", count, crafted, [&](std::ofstream& out) {
        out << "cfg_crafted_kv = {\n";
        std::size_t number = 0;
        for (const std::string& key : chosen_text_keys(count, crafted)) {
            // The keys consist of letters, digits and underscores, so they can stand unquoted as
            // names.
            out << key << " = \"Text " << ++number << " of the table\",\n";
        }
        out << "}\n";
    });
}

std::unique_ptr<CraftedTable> load_crafted_table(const std::filesystem::path& path) {
    DiagnosticSink sink(path.string());
    FileBuffer buffer;
    std::unique_ptr<CraftedTable> table;
    if (read_file(path, buffer, sink)) table = CraftedTable::parse(std::move(buffer), sink);
    // A failed read leaves the table null just as a failed parse does, so both end here.
    if (!table) fail_load(sink);
    return table;
}

}  // namespace gamedata::bench
