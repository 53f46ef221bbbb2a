#include "gamedata/core/file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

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

private:
    int fd_;
};

}  // namespace

// Three system calls for a file that is there (open, fstat, read) besides
// the close: the load reads a hundred small files, so each one counts.
bool read_file(const std::filesystem::path& path, FileBuffer& out, DiagnosticSink& sink) {
    // Non-blocking, so that a FIFO in place of a file is refused rather than waited on.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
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
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxDataFileBytes) {
        sink.report_file("expected a data file of at most " + std::to_string(kMaxDataFileBytes) +
                         " bytes, found " + std::to_string(status.st_size) + " bytes");
        return false;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // One spare byte so that parsers may look one past the end safely.
    auto bytes = std::make_unique_for_overwrite<char[]>(size + 1);
    std::size_t done = 0;
    while (done < size) {
        const ::ssize_t n = ::read(fd.get(), bytes.get() + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            sink.report_file("read failed: " + error_text(errno));
            return false;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done != size) {
        sink.report_file("read failed: the file ended after " + std::to_string(done) + " of " +
                         std::to_string(size) + " bytes");
        return false;
    }
    bytes[size] = '\0';
    out = FileBuffer(std::move(bytes), size);
    return true;
}

}  // namespace gamedata
