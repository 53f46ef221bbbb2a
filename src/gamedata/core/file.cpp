#include "gamedata/core/file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace gamedata {

// Three system calls for a file that is there (open, fstat, read) besides
// the close: the load reads a hundred small files, so each one counts.
bool read_file(const std::filesystem::path& path, FileBuffer& out, DiagnosticSink& sink) {
    // Non-blocking, so that a FIFO in place of a file is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            sink.report_file("expected a data file, but there is none");
        } else {
            sink.report_file(std::string("cannot open for reading: ") + std::strerror(error));
        }
        return false;
    }
    struct ::stat status {};
    std::string error;
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    if (::fstat(fd, &status) != 0) {
        error = std::string("cannot tell its size: ") + std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        error = "expected a regular file, found a directory or special file";
    } else {
        size = static_cast<std::size_t>(status.st_size);
        // One spare byte so that parsers may look one past the end safely.
        bytes = std::make_unique_for_overwrite<char[]>(size + 1);
        std::size_t done = 0;
        while (done < size) {
            const ::ssize_t n = ::read(fd, bytes.get() + done, size - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (done != size) error = "read failed";
        bytes[size] = '\0';
    }
    ::close(fd);
    if (!error.empty()) {
        sink.report_file(error);
        return false;
    }
    out = FileBuffer(std::move(bytes), size);
    return true;
}

}  // namespace gamedata
