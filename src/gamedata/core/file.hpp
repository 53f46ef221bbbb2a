#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "gamedata/core/diagnostic.hpp"

namespace gamedata {

// The bytes of one data file, read once. The buffer is ours: parsers may
// rewrite it in place (text escapes only ever shrink), the file is never
// written.
class FileBuffer {
public:
    FileBuffer() = default;
    FileBuffer(std::unique_ptr<char[]> bytes, std::size_t size) : bytes_(std::move(bytes)), size_(size) {}

    [[nodiscard]] char* data() noexcept { return bytes_.get(); }
    [[nodiscard]] const char* data() const noexcept { return bytes_.get(); }
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] std::string_view view() const noexcept { return {bytes_.get(), size_}; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
};

// The largest data file that a load reads: over two thousand times the
// largest shipped table and room for tables of several hundred thousand
// rows. A larger file is refused before any of it is read, so that a damaged or
// foreign file cannot take the memory of its size.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{256} << 20;  // 256 MiB

// Opens `path` read-only and reads it whole. Reports a missing file, a
// directory, a file above kMaxDataFileBytes or any read failure to `sink`
// and returns false. Safe to call from several threads at once.
bool read_file(const std::filesystem::path& path, FileBuffer& out, DiagnosticSink& sink);

}  // namespace gamedata
