/*
 * Tests the hash functions first, then the indexes that map keys to row numbers. The hashes must
 * react to each byte, the length and the seed, and must spread similar keys over the slots. The
 * integer and text indexes keep the first row of a key and report it when the key is inserted
 * again, while the group index returns the rows of a key in row order. Memory use is compared with
 * that of an index reserved for a known number of keys, which shows whether the sizing follows
 * distinct keys or rows.
 */
#include "gamedata/core/hash_index.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "gamedata/core/table_loader.hpp"

namespace gamedata::detail {
namespace {

// Being fixed, it gives the direct hash calls below the same results on each run.
constexpr HashSeed kSeed{0x0123456789ABCDEFULL, 0x7F4A7C159E3779B9ULL, 0xD1B54A32D192ED03ULL};

TEST(HashBytes, EveryByteAndTheLengthCount) {
    // Covers the short reads (1-3, 4-7 and 8-16 bytes, overlapping) and the
    // steps of longer keys with their overlapping tail.
    for (std::size_t n = 0; n <= 50; ++n) {
        std::string key(n, 'a');
        for (std::size_t i = 0; i < n; ++i) key[i] = static_cast<char>('a' + i % 26);
        const std::uint64_t base = hash_bytes(key, kSeed);
        for (std::size_t i = 0; i < n; ++i) {
            // Flips the lowest and the highest bit of the byte, so a hash that masks off either
            // end of a byte fails.
            for (const char flip : {'\x01', '\x80'}) {
                std::string changed = key;
                changed[i] = static_cast<char>(changed[i] ^ flip);
                EXPECT_NE(hash_bytes(changed, kSeed), base) << "length " << n << ", byte " << i;
            }
        }
        // Keys of zero bytes that differ only in length.
        EXPECT_NE(hash_bytes(std::string(n, '\0'), kSeed), hash_bytes(std::string(n + 1, '\0'), kSeed)) << n;
    }
}

TEST(HashBytes, DependsOnTheSeed) {
    for (const std::string_view key : {"", "a", "cfg_goods_name_100121", "UILocalizationConfig"}) {
        std::set<std::uint64_t> seen;
        for (std::uint64_t i = 0; i < 3; ++i) {
            // The seed is copied afresh each turn, so exactly one of its three words differs from
            // `kSeed`. With the unchanged seed that makes four hashes, and a word that had no
            // effect would leave fewer in the set.
            HashSeed seed = kSeed;
            (i == 0 ? seed.a : i == 1 ? seed.b : seed.c) ^= 1;
            seen.insert(hash_bytes(key, seed));
        }
        seen.insert(hash_bytes(key, kSeed));
        EXPECT_EQ(seen.size(), 4u) << key;
    }
    EXPECT_NE(hash_number(7, 1), hash_number(7, 2));
}

// The most keys that fall into one of 4,096 slots, out of 16,384 keys: about
// 4 each for a hash that spreads them, 16,384 for one that drops the bits in
// which they differ.
template <class Hash>
std::size_t fullest_slot(std::size_t count, Hash hash) {
    std::vector<std::size_t> load(4096);
    std::size_t most = 0;
    // Masking with 4095 keeps the low 12 bits as the slot number, so only those bits of the hash
    // are judged here.
    for (std::size_t i = 0; i < count; ++i) most = std::max(most, ++load[hash(i) & 4095]);
    return most;
}

TEST(HashIndex, KeysThatDifferInFewBitsSpread) {
    constexpr std::size_t kKeys = 16384;
    const auto number = [](int shift) {
        // From shift 12 on, the low 12 bits of each number are zero; a hash that passed them
        // through would put all 16,384 keys into slot 0. At shift 48 the largest key still fits,
        // since 16,383 needs 14 bits and 48 + 14 is 62.
        return [shift](std::size_t i) { return hash_number(std::uint64_t{i} << shift, kSeed.a); };
    };
    for (const int shift : {0, 12, 32, 48}) EXPECT_LE(fullest_slot(kKeys, number(shift)), 24u) << shift;

    const auto text = [](std::string prefix, std::string suffix) {
        return [prefix, suffix](std::size_t i) {
            return hash_bytes(prefix + std::to_string(i) + suffix, kSeed);
        };
    };
    EXPECT_LE(fullest_slot(kKeys, text("", "")), 24u);
    EXPECT_LE(fullest_slot(kKeys, text("cfg_building_name_", "")), 24u);
    EXPECT_LE(fullest_slot(kKeys, text("", "_cfg_building_description_of_the_level")), 24u);
    EXPECT_LE(fullest_slot(kKeys, text("SysErrCodeLocalizationConfig_BUILDING_ERROR", "_text")), 24u);
}

TEST(HashIndex, FindsWhatWasInsertedAndNothingElse) {
    // The last two equal 0 and 1 in their low 32 bits, so an index that cut keys to 32 bits would
    // take them for repeats.
    const std::vector<std::int64_t> keys = {0,
                                            -1,
                                            1,
                                            std::numeric_limits<std::int64_t>::min(),
                                            std::numeric_limits<std::int64_t>::max(),
                                            std::int64_t{1} << 32,
                                            (std::int64_t{1} << 32) + 1};
    IntIndex numbers;
    EXPECT_EQ(numbers.find(0), kNoRow);  // never built
    numbers.reserve(keys.size());
    for (std::uint32_t i = 0; i < keys.size(); ++i) EXPECT_EQ(numbers.insert(keys[i], i), kNoRow);
    // The loop after this also shows that the refused insert left row 1 in place instead of
    // storing 99.
    EXPECT_EQ(numbers.insert(-1, 99), 1u);  // a repeat names the first row
    for (std::uint32_t i = 0; i < keys.size(); ++i) EXPECT_EQ(numbers.find(keys[i]), i) << keys[i];
    for (const std::int64_t miss : std::initializer_list<std::int64_t>{2, -2, std::int64_t{2} << 32}) {
        EXPECT_EQ(numbers.find(miss), kNoRow) << miss;
    }

    // Texts of every length up to 40 that share their prefixes, and the empty one.
    std::vector<std::string> texts;
    for (std::size_t n = 0; n <= 40; ++n) texts.push_back(std::string(n, 'k'));
    // Gives the text of a row. It refers to `texts`, which must keep its order while the index is
    // in use; text i has length i, so seven letters are found at row 7.
    const auto key_of = [&](std::uint32_t i) { return std::string_view(texts[i]); };
    StringIndex strings;
    EXPECT_EQ(strings.find("", key_of), kNoRow);
    strings.reserve(texts.size());
    for (std::uint32_t i = 0; i < texts.size(); ++i) EXPECT_EQ(strings.insert(texts[i], i, key_of), kNoRow);
    EXPECT_EQ(strings.insert(std::string(7, 'k'), 99, key_of), 7u);
    for (std::uint32_t i = 0; i < texts.size(); ++i) EXPECT_EQ(strings.find(texts[i], key_of), i);
    using namespace std::literals;
    const std::string longer(41, 'k');
    // The misses share a length or a prefix with stored texts. The `sv` suffix keeps the zero byte
    // in the last one; as a plain C string it would end there and match the stored "k". `longer`
    // is a named variable so that its view stays valid throughout the loop.
    for (const std::string_view miss : {"K"sv, "kkkK"sv, std::string_view(longer), "k\0"sv}) {
        EXPECT_EQ(strings.find(miss, key_of), kNoRow) << miss;
    }
}

// Checks a group index built from `keys` against the rows of each key
// gathered one by one, and that it holds no more than those groups need.
void expect_groups(const std::vector<std::int64_t>& keys, const std::string& what) {
    GroupIndex index;
    index.build(keys);
    std::map<std::int64_t, std::vector<std::uint32_t>> expected;
    for (std::uint32_t row = 0; row < keys.size(); ++row) expected[keys[row]].push_back(row);
    for (const auto& [key, rows] : expected) {
        const auto found = index.find(key);
        EXPECT_EQ(std::vector<std::uint32_t>(found.begin(), found.end()), rows) << what << ", key " << key;
    }
    for (const std::int64_t miss : {std::int64_t{-7}, std::int64_t{99}, std::int64_t{1} << 40}) {
        // A probe may be a real key of the case, as 99 is where the keys run from 0 to 99.
        if (!expected.contains(miss)) {
            EXPECT_TRUE(index.find(miss).empty()) << what << ", key " << miss;
        }
    }
    // Beyond a map reserved for the distinct keys, the index may hold one number per group, one
    // more, and one per row. Four rows of key 3 allow 1 + 1 + 4 = 6 numbers, or 24 bytes.
    IntIndex exact;
    exact.reserve(expected.size());
    EXPECT_EQ(index.bytes(), exact.bytes() + (expected.size() + 1 + keys.size()) * sizeof(std::uint32_t))
        << what;
}

TEST(GroupIndex, RowsOfEachKeyInRowOrder) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::string what;
        std::vector<std::int64_t> keys;
    } cases[] = {
        {"no rows", {}},
        {"one row", {5}},
        {"one group", {3, 3, 3, 3}},
        {"runs in order", {1, 1, 2, 2, 2, 3, 0, 0, -1}},
        {"runs out of key order", {9, 9, 2, 7, 7, 7, 4}},
        {"every row its own group", {10, 8, 6, 4, 2, 0, -2, kMin, kMax}},
        {"groups interleaved", {1, 2, 1, 2, 1, 2}},
        {"a run broken and resumed", {4, 4, 5, 5, 4, 4, 6}},
        {"a key after other groups", {1, 2, 3, 1}},
        {"a key back at the end, after a long run", {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}},
        {"first group comes back first", {7, 8, 9, 7, 9, 8, 7}},
        {"extreme keys scattered", {kMin, kMax, 0, kMax, kMin, -1, 0}},
        // 40 runs but 2 groups: the map is sized for the groups, not the runs.
        {"many runs of two groups",
         [] {
             std::vector<std::int64_t> keys;
             for (int i = 0; i < 40; ++i)
                 keys.insert(keys.end(), {i % 2 == 0 ? 11 : 12, i % 2 == 0 ? 11 : 12});
             return keys;
         }()},
        // 100 groups, in runs of two; then 100 that first repeat after all of them.
        {"many groups in order",
         [] {
             std::vector<std::int64_t> keys;
             for (std::int64_t k = 0; k < 100; ++k) keys.insert(keys.end(), {k * 1000, k * 1000});
             return keys;
         }()},
        {"many groups, then all again scattered",
         [] {
             std::vector<std::int64_t> keys;
             for (std::int64_t k = 0; k < 100; ++k) keys.push_back(k);
             // 37 and 100 share no factor, so this visits each key from 0 to 99 once more in
             // scattered order. Key 11, for example, comes back at k = 3 and owns rows 11 and 103.
             for (std::int64_t k = 0; k < 100; ++k) keys.push_back(k * 37 % 100);
             return keys;
         }()},
    };
    for (const auto& c : cases) expect_groups(c.keys, c.what);

    // Sequences of few keys, in runs of random lengths: sorted, then shuffled.
    std::mt19937 engine(20261227);
    // Captured by reference so that each call advances the one engine. `below` must not be 0, as
    // it is the divisor.
    const auto random = [&engine](std::uint32_t below) {
        return static_cast<std::uint32_t>(engine() % below);
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::int64_t> keys;
        const std::uint32_t runs = random(30);
        const std::uint32_t alphabet = 1 + random(12);
        for (std::uint32_t r = 0; r < runs; ++r) {
            // Keys range from -3 to 8 in runs of 1 to 5 rows. `runs` may be 0, which gives an
            // empty sequence, and neighbouring runs may draw the same key and merge.
            keys.insert(keys.end(), 1 + random(5), std::int64_t{random(alphabet)} - 3);
        }
        if (round % 3 == 0) std::sort(keys.begin(), keys.end());
        expect_groups(keys, "round " + std::to_string(round));
    }
}

using RowPairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
RowPairs pairs_of(const std::vector<Repeat>& repeats) {
    RowPairs out;
    for (const Repeat& r : repeats) out.emplace_back(r.row, r.first);
    return out;
}

TEST(BuildUnique, RepeatsNameTheirFirstRowAndZeroCanBeLeftOut) {
    // With zeros kept, rows 2 and 5 repeat row 0, rows 4 and 6 repeat row 1, and row 8 repeats row
    // 3. Leaving zeros out drops only the pairs of rows 2 and 5.
    const std::vector<std::int64_t> keys = {0, 5, 0, 7, 5, 0, 5, -1, 7};
    IntIndex all;
    EXPECT_EQ(pairs_of(build_unique(all, keys, false)), (RowPairs{{2, 0}, {4, 1}, {5, 0}, {6, 1}, {8, 3}}));
    IntIndex non_zero;
    EXPECT_EQ(pairs_of(build_unique(non_zero, keys, true)), (RowPairs{{4, 1}, {6, 1}, {8, 3}}));
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(non_zero.size(), 3u);
    EXPECT_EQ(all.find(0), 0u);
    EXPECT_EQ(non_zero.find(0), kNoRow);
    // Skipped zeros still count as rows, so both indexes give the same row numbers for the other
    // keys.
    for (const IntIndex* index : {&all, &non_zero}) {
        EXPECT_EQ(index->find(5), 1u);
        EXPECT_EQ(index->find(7), 3u);
        EXPECT_EQ(index->find(-1), 7u);
        EXPECT_EQ(index->find(6), kNoRow);
    }
    // Sized for the keys it holds: eight keys need 16 slots, the five that are not 0 only 8.
    const std::vector<std::int64_t> with_zeros = {0, 1, 0, 2, 3, 0, 4, 5};
    IntIndex sized;
    // The three zeros are not reported as repeats either, since they are left out before any
    // comparison counts them.
    EXPECT_TRUE(build_unique(sized, with_zeros, true).empty());
    IntIndex five;
    five.reserve(5);
    IntIndex eight;
    eight.reserve(8);
    EXPECT_EQ(sized.bytes(), five.bytes());
    EXPECT_LT(sized.bytes(), eight.bytes());
}

}  // namespace
}  // namespace gamedata::detail
