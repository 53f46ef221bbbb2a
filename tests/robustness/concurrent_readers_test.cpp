// Many threads read one loaded data set at once, through every kind of
// lookup, and all see what a single reader sees. CI runs this under
// ThreadSanitizer, which must stay silent: nothing is written after the load.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <latch>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gamedata/core/goods.hpp"
#include "gamedata/gamedata.hpp"

namespace gamedata {
namespace {

// Folds everything a reader sees into one 64-bit number by the FNV-1a step, xor a byte and then
// multiply. The result depends on order, so two passes compare equal only if they ask the same
// questions in the same sequence. Each object belongs to one pass and needs no lock.
class Digest {
public:
    void add(std::string_view bytes) {
        for (const char c : bytes) {
            // Without the cast a char above 127 could be negative and its sign would spread into
            // the upper bits of the hash.
            h_ ^= static_cast<unsigned char>(c);
            h_ *= 0x100000001b3ULL;
        }
        // The length closes each text, so that "ab" then "c" does not hash like "a" then "bc".
        add_number(bytes.size());
    }
    void add_number(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            // Bytes are taken by shifting, lowest first, so the digest does not depend on the byte
            // order of the machine.
            h_ ^= (v >> (8 * i)) & 0xFF;
            h_ *= 0x100000001b3ULL;
        }
    }
    void add(const std::string& bytes) { add(std::string_view(bytes)); }
    void add(const std::optional<std::string_view>& text) {
        // The flag keeps a missing text apart from an empty one: missing adds 0, empty adds 1 and
        // then a length of 0.
        add_number(text.has_value());
        if (text) add(*text);
    }
    void add(const CellValue& v) {
        // The kind goes in first, so a whole number and a string that carry the same contents
        // still differ.
        add_number(static_cast<std::uint64_t>(v.kind));
        add_number(static_cast<std::uint64_t>(v.whole));
        add_number(static_cast<std::uint64_t>(v.real * 1000.0));
        add(v.text);
    }
    [[nodiscard]] std::uint64_t value() const noexcept { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

// A cell as the text a generic key lookup takes.
std::optional<std::string> key_text(const CellValue& v) {
    if (v.kind == CellValue::Kind::whole) return std::to_string(v.whole);
    if (v.kind == CellValue::Kind::string || v.kind == CellValue::Kind::text_key) return std::string(v.text);
    // Other kinds have no key form here; read_tables then leaves the row out of that key's
    // lookups.
    return std::nullopt;
}

// Every table through the generic reader: each cell with the text behind
// its text key, and each declared key and group looked up with each row's
// own values.
void read_tables(const GameData& data, Digest& d) {
    for (const std::string_view name : table_names()) {
        const TableBase* table = data.table(name);
        // Absence is hashed too, so a table missing for one reader changes its digest.
        d.add_number(table != nullptr);
        if (!table) continue;
        const auto head = table->head();
        const TextTable* texts = table->text_table();
        for (std::size_t i = 0; i < table->size(); ++i) {
            for (std::size_t c = 0; c < head.size(); ++c) {
                const CellValue v = table->cell(i, c);
                d.add(v);
                if (texts && v.kind == CellValue::Kind::text_key) d.add(texts->find(v.text));
            }
        }
        const auto keys = table->keys();
        for (std::size_t k = 0; k < keys.size(); ++k) {
            // Positions in the head of the key's columns, in key order; this relies on each key
            // column being in the head.
            std::vector<std::size_t> at;
            for (const auto column : keys[k].columns) {
                at.push_back(
                    static_cast<std::size_t>(std::find(head.begin(), head.end(), column) - head.begin()));
            }
            if (at.empty()) continue;
            for (std::size_t i = 0; i < table->size(); ++i) {
                std::vector<std::string> values;
                for (const auto h : at) {
                    if (auto v = key_text(table->cell(i, h))) values.push_back(std::move(*v));
                }
                // A cell without a key form leaves the list short, and a lookup needs one value
                // for each column of the key.
                if (values.size() != at.size()) continue;
                // The views point into `values`, which has to stay alive and unchanged until the
                // lookup is done.
                const std::vector<std::string_view> views(values.begin(), values.end());
                for (const auto row : table->find_row_indices(k, views)) d.add_number(row);
            }
            // One value per key column for a lookup meant to miss, so the path without a match is
            // read as well. The array covers keys of up to two columns; a longer key needs more
            // entries, because `first` may not ask for more than there are.
            const std::string_view none[] = {"-2147483648", "2147483647"};
            d.add_number(table->find_row_indices(k, std::span(none).first(at.size())).size());
        }
        if (texts) d.add(texts->name());
    }
    d.add_number(data.memory_bytes());
}

// The typed lookups of the goods catalogue: by row number, by id, by group,
// by family, and the texts of its text columns.
void read_goods(const GameData& data, Digest& d) {
    const GoodsTable& goods = data.table<Goods>();
    // The range goes one past the rows on both sides: with 10 rows it asks for 0 to 11, so the
    // refusals are hashed with the hits.
    for (std::size_t n = 0; n <= goods.size() + 1; ++n) d.add_number(goods.row(n) != nullptr);
    for (const Goods& g : goods.rows()) {
        const Goods* found = goods.find(g.gid);
        // 0 stands for an id that was not found.
        d.add_number(found ? goods.number_of(*found) : 0);
        for (const Goods& member : goods.group<&Goods::group>(g.group)) d.add_number(goods.number_of(member));
        for (const TextRef* ref : {&g.name, &g.description, &g.incorrect_use_msg, &g.use_succ_tip}) {
            d.add(goods.text(*ref));
        }
        d.add(goods.text_by_id("name", g.gid));
        d.add(goods_icon_path(g.gid));
    }
    d.add_number(goods.find(-1) != nullptr);
    for (const GoodsFamily family : kGoodsFamilies) {
        for (const Goods& g : goods_of_family(goods, family)) d.add_number(static_cast<std::uint64_t>(g.gid));
    }
}

// Every text of the language through each way of asking for it.
void read_texts(const GameData& data, Digest& d) {
    const Texts& texts = data.texts();
    for (const auto& table : texts.tables()) {
        for (const TextEntry& e : table->entries()) {
            d.add(texts.find(table->name(), e.key));
            // The third value itself looks like a placeholder, so the digest also covers how
            // filled-in text is treated.
            d.add(fill_placeholders(e.text, {"5", "x", "{1}"}));
            d.add(shown_form(e.text));
        }
        d.add(texts.find(table->name(), "no_such_key"));
    }
    if (const TextTable* ui = texts.table(kUiTextTable)) {
        for (const TextEntry& e : ui->entries()) d.add(texts.ui(e.key));
    }
    if (const TextTable* errors = texts.table(kErrorTextTable)) {
        for (const TextEntry& e : errors->entries()) d.add(texts.error_message(e.key));
    }
    for (const std::string_view id : kUpdateTextIds) d.add(texts.update_text(id));
    const auto contact = texts.contact_message("Pixel 7", "DE", "1.0.3");
    d.add_number(contact.has_value());
    if (contact) d.add(*contact);
    d.add(texts.error_message(error_code_name("BUILDING", 10)));

    const Settings& s = data.settings();
    // A missing index becomes -1, which turns into the largest 64-bit value and cannot be mistaken
    // for an ordinary index.
    d.add_number(static_cast<std::uint64_t>(s.server_index().value_or(-1)));
    d.add_number(s.debug_fps().value_or(true));
    d.add(s.zem_channel());
    d.add(to_string(data.language()));
}

// One complete pass. The three parts feed the same digest, so their order is part of the result.
std::uint64_t read_everything(const GameData& data) {
    Digest d;
    read_tables(data, d);
    read_goods(data, d);
    read_texts(data, d);
    return d.value();
}

constexpr unsigned kThreads = 16;

LoadResult load_shipped(Language language, unsigned threads = 0) {
    return GameData::load({.root = GAMEDATA_RES_DIR, .language = language, .threads = threads});
}

TEST(ConcurrentReaders, EveryLookupFromManyThreadsAtOnce) {
    const LoadResult loaded = load_shipped(Language::de);
    ASSERT_TRUE(loaded) << to_string(loaded.diagnostics.front());
    const GameData& data = *loaded.data;
    const std::uint64_t expected = read_everything(data);

    std::latch start(kThreads);
    // Each thread writes only its own two slots, 2t and 2t + 1, and the vector is never resized
    // while they run, so no lock is needed.
    std::vector<std::uint64_t> seen(kThreads * 2);
    std::vector<std::thread> readers;
    for (unsigned t = 0; t < kThreads; ++t) {
        // `t` is copied because the loop changes it while threads start; the rest is captured by
        // reference and outlives them, as they are joined below.
        readers.emplace_back([&, t] {
            start.arrive_and_wait();  // all threads read at the same time
            seen[2 * t] = read_everything(data);
            seen[2 * t + 1] = read_everything(data);
        });
    }
    // The joins must come before `seen` is read: they make the threads' writes visible here.
    for (auto& r : readers) r.join();
    for (const auto s : seen) EXPECT_EQ(s, expected);
}

TEST(ConcurrentReaders, DataSetsLoadSideBySide) {
    // Loads share nothing: several at once, each on its own threads, give
    // what a load on one thread gives.
    const LoadResult alone = load_shipped(Language::en, 1);
    ASSERT_TRUE(alone) << to_string(alone.diagnostics.front());
    const std::uint64_t expected = read_everything(*alone.data);

    // With four threads asked for in each load, up to sixteen loading threads can overlap.
    constexpr unsigned kLoads = 4;
    std::latch start(kLoads);
    std::vector<std::uint64_t> seen(kLoads);
    std::vector<std::thread> loaders;
    for (unsigned t = 0; t < kLoads; ++t) {
        loaders.emplace_back([&, t] {
            start.arrive_and_wait();
            const LoadResult result = load_shipped(Language::en, 4);
            // A failed load leaves 0, which does not match the expected digest, so the failure
            // shows in the comparison after the joins.
            seen[t] = result ? read_everything(*result.data) : 0;
        });
    }
    for (auto& l : loaders) l.join();
    for (const auto s : seen) EXPECT_EQ(s, expected);
}

}  // namespace
}  // namespace gamedata
