#include "gamedata/core/file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "gamedata/core/pages.hpp"

namespace gamedata {
namespace {

// strerror may share one buffer between threads; strerror_r does not. The
// C library has two forms of it: the GNU one returns the text, the POSIX one
// fills the buffer and returns 0.
[[maybe_unused]] std::string error_text(const char* text, const char*) {
    return text;
}
[[maybe_unused]] std::string error_text(int failed, const char* buffer) {
    return failed == 0 ? std::string(buffer) : std::string("error");
}
std::string error_text(int error) {
    char buffer[256] = {};
    return error_text(::strerror_r(error, buffer, sizeof buffer), buffer);
}

// Closes the descriptor however the read ends, an allocation failure included.
class Descriptor {
public:
    explicit Descriptor(int fd) noexcept : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const noexcept { return fd_; }
    int release() noexcept { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Reads up to `count` bytes at `at` (or from the current position when
// `at` is negative), retrying interrupted reads; the number read, or -1.
::ssize_t read_fully(int fd, char* into, std::size_t count, ::off_t at) {
    std::size_t done = 0;
    while (done < count) {
        const ::ssize_t n = at < 0 ? ::read(fd, into + done, count - done)
                                   : ::pread(fd, into + done, count - done, at + static_cast<::off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<::ssize_t>(done);
}

// Calls `use` with `name` as a C string: on the stack while it is short, as
// the names of data files are.
template <class Use>
bool with_c_string(std::string_view name, Use use) {
    char stack[256];
    if (name.size() < sizeof stack) {
        std::memcpy(stack, name.data(), name.size());
        stack[name.size()] = '\0';
        return use(static_cast<const char*>(stack));
    }
    const std::string heap(name);
    return use(heap.c_str());
}

std::string ended_early(std::size_t done, std::size_t size) {
    return "read failed: the file ended after " + std::to_string(done) + " of " + std::to_string(size) +
           " bytes";
}

}  // namespace

FileBuffer::FileBuffer(FileBuffer&& other) noexcept
    : bytes_(std::move(other.bytes_)),
      size_(other.size_),
      descriptor_(std::exchange(other.descriptor_, -1)) {}

FileBuffer& FileBuffer::operator=(FileBuffer&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        bytes_ = std::move(other.bytes_);
        size_ = other.size_;
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileBuffer::~FileBuffer() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

DataFolder::DataFolder(DataFolder&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

DataFolder::~DataFolder() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

// `parent` is a folder's descriptor or AT_FDCWD.
bool open_folder_at(int parent, const char* path, DataFolder& out, DiagnosticSink& sink) {
#if defined(O_PATH)
    // Only to open files within: no right to list the folder is needed.
    constexpr int kFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
    const int fd = ::openat(parent, path, kFlags);
    if (fd >= 0) {
        out = DataFolder();
        out.descriptor_ = fd;
        return true;
    }
    const int error = errno;
    struct ::stat status {};
    if (error == ENOTDIR && ::fstatat(parent, path, &status, 0) == 0) {
        sink.report_file("expected a data directory, found a file");
    } else if (error == ENOENT || error == ENOTDIR) {
        // ENOTDIR too when a file stands in place of a folder above it.
        sink.report_file("expected a data directory, but there is none");
    } else {
        sink.report_file("expected a data directory, but it cannot be read: " + error_text(error));
    }
    return false;
}

bool open_folder(const std::filesystem::path& path, DataFolder& out, DiagnosticSink& sink) {
    return open_folder_at(AT_FDCWD, path.c_str(), out, sink);
}

bool open_folder(const DataFolder& parent, std::string_view path, DataFolder& out, DiagnosticSink& sink) {
    return with_c_string(path,
                         [&](const char* p) { return open_folder_at(parent.descriptor(), p, out, sink); });
}

// Two system calls for a file that is there (open, fstat) besides the close:
// the load reads a hundred small files, so each one counts. `folder` is a
// folder's descriptor or AT_FDCWD.
bool open_file_at(int folder, const char* path, FileBuffer& out, DiagnosticSink& sink,
                  std::size_t max_bytes) {
    // Non-blocking, so that a FIFO in place of a file is refused rather than waited on.
    Descriptor fd(::openat(folder, path, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            sink.report_file("expected a data file, but there is none");
        } else {
            sink.report_file("cannot open for reading: " + error_text(error));
        }
        return false;
    }
    struct ::stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        sink.report_file("cannot tell its size: " + error_text(errno));
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        sink.report_file("expected a regular file, found a directory or special file");
        return false;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > max_bytes) {
        sink.report_file("expected a data file of at most " + std::to_string(max_bytes) + " bytes, found " +
                         std::to_string(status.st_size) + " bytes");
        return false;
    }
    out = FileBuffer();
    out.size_ = static_cast<std::size_t>(status.st_size);
    out.descriptor_ = fd.release();
    return true;
}

bool open_file(const std::filesystem::path& path, FileBuffer& out, DiagnosticSink& sink,
               std::size_t max_bytes) {
    return open_file_at(AT_FDCWD, path.c_str(), out, sink, max_bytes);
}

bool open_file(const DataFolder& folder, std::string_view name, FileBuffer& out, DiagnosticSink& sink,
               std::size_t max_bytes) {
    return with_c_string(
        name, [&](const char* p) { return open_file_at(folder.descriptor(), p, out, sink, max_bytes); });
}

namespace {

// Reads the opened `file` whole into `out`.
bool read_opened(FileBuffer& file, FileBuffer& out, DiagnosticSink& sink) {
    const std::size_t size = file.size();
    // One spare byte so that parsers may look one past the end safely.
    auto bytes = std::make_unique_for_overwrite<char[]>(size + 1);
    detail::prefer_huge_pages(bytes.get(), size + 1);
    const ::ssize_t done = read_fully(file.descriptor(), bytes.get(), size, -1);
    if (done < 0) {
        sink.report_file("read failed: " + error_text(errno));
        return false;
    }
    if (static_cast<std::size_t>(done) != size) {
        sink.report_file(ended_early(static_cast<std::size_t>(done), size));
        return false;
    }
    bytes[size] = '\0';
    out = FileBuffer(std::move(bytes), size);
    return true;
}

}  // namespace

bool read_file(const std::filesystem::path& path, FileBuffer& out, DiagnosticSink& sink) {
    FileBuffer file;
    return open_file(path, file, sink) && read_opened(file, out, sink);
}

bool read_file(const DataFolder& folder, std::string_view name, FileBuffer& out, DiagnosticSink& sink) {
    FileBuffer file;
    return open_file(folder, name, file, sink) && read_opened(file, out, sink);
}

FilePieces::FilePieces(const FileBuffer& file, DiagnosticSink& sink) : file_(file), sink_(sink) {}

bool FilePieces::next(std::string_view& piece, std::size_t lines) {
    if (file_.descriptor() < 0) {
        // Read whole: one piece.
        if (done_) return false;
        done_ = true;
        piece = file_.view();
        return true;
    }
    // The rest of the last fill, after the piece handed out, moves to the front.
    if (handed_ != 0) std::memmove(buffer_.get(), buffer_.get() + handed_, filled_ - handed_);
    moved_ += handed_;
    filled_ -= handed_;
    handed_ = 0;
    for (;;) {
        if (read_ == file_.size()) {
            // The file is read: what is left is the last piece.
            if (filled_ == 0) return false;
            handed_ = filled_;
            piece = std::string_view(buffer_.get(), handed_);
            return true;
        }
        if (filled_ < capacity_) {
            if (!fill()) return false;
            continue;
        }
        // The buffer is full: hand out its whole lines, if there are enough.
        std::size_t feeds = 0;
        for (const char* p = buffer_.get(); filled_ != 0 && feeds < lines; ++p, ++feeds) {
            p = static_cast<const char*>(
                std::memchr(p, '\n', filled_ - static_cast<std::size_t>(p - buffer_.get())));
            if (p == nullptr) break;
        }
        if (feeds == lines) {
            for (std::size_t i = filled_; i > 0; --i) {
                if (buffer_[i - 1] == '\n') {
                    handed_ = i;
                    piece = std::string_view(buffer_.get(), handed_);
                    return true;
                }
            }
        }
        // One line longer than the buffer (or no buffer yet): a larger one
        // takes it.
        if (!fill()) return false;
    }
}

bool FilePieces::fill() {
    const std::size_t size = file_.size();
    if (filled_ == capacity_) {
        // The first buffer, or a larger one for a long line.
        const std::size_t wanted = capacity_ == 0 ? std::min(size, kPieceBytes) : capacity_ * 2;
        const std::size_t capacity = std::max<std::size_t>(wanted, 1);
        auto larger = std::make_unique_for_overwrite<char[]>(capacity + 1);
        if (filled_ != 0) std::memcpy(larger.get(), buffer_.get(), filled_);
        buffer_ = std::move(larger);
        capacity_ = capacity;
    }
    const std::size_t count = std::min(capacity_ - filled_, size - read_);
    const ::ssize_t n = read_fully(file_.descriptor(), buffer_.get() + filled_, count, -1);
    if (n < 0) {
        sink_.report_file("read failed: " + error_text(errno));
        return false;
    }
    filled_ += static_cast<std::size_t>(n);
    read_ += static_cast<std::size_t>(n);
    if (static_cast<std::size_t>(n) != count) {
        sink_.report_file(ended_early(read_, size));
        return false;
    }
    buffer_[filled_] = '\0';
    return true;
}

std::string_view FilePieces::tail(std::size_t count) {
    const std::size_t size = file_.size();
    count = std::min(count, size);
    if (file_.descriptor() < 0) return file_.view().substr(size - count);
    // The whole file in the buffer, as for most: no second read.
    if (read_ == size && moved_ == 0) return std::string_view(buffer_.get() + filled_ - count, count);
    tail_.resize(count);
    const ::ssize_t n =
        read_fully(file_.descriptor(), tail_.data(), count, static_cast<::off_t>(size - count));
    if (n != static_cast<::ssize_t>(count)) return {};
    return tail_;
}

}  // namespace gamedata
