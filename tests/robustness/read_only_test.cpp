// The loader only reads: it opens no data file for writing, creates and
// removes nothing, and the files are byte for byte and time for time what
// they were before a load, whether the load succeeds or fails.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "robustness/scratch.hpp"

namespace gamedata {
namespace {

using testing::ScratchData;
namespace fs = std::filesystem;

struct FileState {
    std::string bytes;
    fs::file_time_type written;
    fs::perms perms;
    bool operator==(const FileState&) const = default;
};

std::map<std::string, FileState> snapshot(const fs::path& root) {
    std::map<std::string, FileState> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        if (entry.is_directory()) {
            files[rel + "/"] = {{}, entry.last_write_time(), entry.status().permissions()};
        } else {
            files[rel] = {testing::read_bytes(entry.path()), entry.last_write_time(),
                          entry.status().permissions()};
        }
    }
    return files;
}

TEST(ReadOnly, DataFilesAreUnchangedAfterLoads) {
    const ScratchData data(Language::en, ScratchData::Languages::all);
    const auto before = snapshot(data.root());
    ASSERT_GT(before.size(), 7 * 35u);
    for (const Language language : kLanguages) EXPECT_TRUE(data.load(language)) << to_string(language);
    EXPECT_TRUE(snapshot(data.root()) == before);

    data.write(data.text_path("UILocalizationConfig"), "UILocalizationConfig = {\nbroken\n");
    const auto damaged = snapshot(data.root());
    EXPECT_FALSE(data.load());
    EXPECT_TRUE(snapshot(data.root()) == damaged);
}

// Watches the directories of a data set for every change and for the files
// that were read.
class Watch {
public:
    explicit Watch(const std::vector<fs::path>& dirs) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(fd_, 0) << "inotify: " << errno;
        for (const auto& dir : dirs) {
            const std::uint32_t mask = IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE |
                                       IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_NOWRITE;
            EXPECT_GE(inotify_add_watch(fd_, dir.c_str(), mask), 0) << dir;
        }
    }
    ~Watch() {
        if (fd_ >= 0) ::close(fd_);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    struct Seen {
        std::vector<std::string> changed;  // "<event> <name>"
        std::size_t read = 0;              // files opened for reading only, then closed
    };
    Seen drain() {
        Seen seen;
        alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
        for (;;) {
            const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                const std::string name = e->len ? e->name : "";
                if (e->mask & IN_CLOSE_NOWRITE) {
                    if (!(e->mask & IN_ISDIR)) ++seen.read;
                } else {
                    seen.changed.push_back("event " + std::to_string(e->mask) + " on " + name);
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return seen;
    }

private:
    int fd_;
};

TEST(ReadOnly, TheLoaderOpensNothingForWriting) {
    // Holds also where permissions do not stop a write (as root): a file
    // opened for writing reports IN_CLOSE_WRITE even if nothing is written.
    const ScratchData data;
    Watch watch(
        {data.path("cfg"), data.path("cfg/localization"), data.path(data.text_path("")).parent_path()});
    const LoadResult ok = data.load();
    ASSERT_TRUE(ok) << to_string(ok.diagnostics.front());
    const std::size_t files = ok.data->tables().size() + ok.data->texts().tables().size() + 1;
    auto seen = watch.drain();
    EXPECT_EQ(seen.changed, std::vector<std::string>{});
    EXPECT_GE(seen.read, files);

    // A failed load writes nothing either: no repair, no log beside the data.
    std::string goods = data.read("cfg/cfg_goods");
    goods.resize(goods.size() / 2);
    data.write("cfg/cfg_goods", goods);
    (void)watch.drain();
    EXPECT_FALSE(data.load());
    seen = watch.drain();
    EXPECT_EQ(seen.changed, std::vector<std::string>{});
    EXPECT_GE(seen.read, files);
}

}  // namespace
}  // namespace gamedata
