#include "gamedata/core/file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace gamedata {

bool read_file(const std::filesystem::path& path, FileBuffer& out, DiagnosticSink& sink) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        sink.report_file("expected a data file, but there is none");
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        sink.report_file("expected a regular file, found a directory or special file");
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        sink.report_file(std::string("cannot open for reading: ") + std::strerror(errno));
        return false;
    }
    std::string error;
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    if (std::fseek(file, 0, SEEK_END) != 0) {
        error = "cannot seek";
    } else if (const long end = std::ftell(file); end < 0) {
        error = "cannot tell its size";
    } else {
        size = static_cast<std::size_t>(end);
        std::rewind(file);
        // One spare byte so that parsers may look one past the end safely.
        bytes = std::make_unique<char[]>(size + 1);
        if (size != 0 && std::fread(bytes.get(), 1, size, file) != size) error = "read failed";
        bytes[size] = '\0';
    }
    std::fclose(file);
    if (!error.empty()) {
        sink.report_file(error);
        return false;
    }
    out = FileBuffer(std::move(bytes), size);
    return true;
}

}  // namespace gamedata
