#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "gamedata/core/diagnostic.hpp"

namespace gamedata {

// The bytes of one data file, read once, or the file itself, opened, for a
// reader that takes it in pieces (FilePieces). The buffer is ours: parsers
// may rewrite it in place (text escapes only ever shrink), the file is never
// written.
class FileBuffer {
public:
    FileBuffer() = default;
    FileBuffer(std::unique_ptr<char[]> bytes, std::size_t size) : bytes_(std::move(bytes)), size_(size) {}
    FileBuffer(FileBuffer&& other) noexcept;
    FileBuffer& operator=(FileBuffer&& other) noexcept;
    ~FileBuffer();

    [[nodiscard]] char* data() noexcept { return bytes_.get(); }
    [[nodiscard]] const char* data() const noexcept { return bytes_.get(); }
    // The file's size, read or not.
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    // The bytes read; empty for an opened file.
    [[nodiscard]] std::string_view view() const noexcept { return {bytes_.get(), bytes_ ? size_ : 0}; }
    // The descriptor of an opened file whose bytes are not read yet, or -1.
    [[nodiscard]] int descriptor() const noexcept { return descriptor_; }

private:
    friend bool open_file_at(int folder, const char* path, FileBuffer& out, DiagnosticSink& sink,
                             std::size_t max_bytes);
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    int descriptor_ = -1;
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

// The same checks, but the file is only opened: its reader takes it in
// pieces. `max_bytes` is for tools and benchmarks that read larger files.
bool open_file(const std::filesystem::path& path, FileBuffer& out, DiagnosticSink& sink,
               std::size_t max_bytes = kMaxDataFileBytes);

// A folder of data files, held open so that each of its files is opened by
// its name rather than by walking the whole path again.
class DataFolder {
public:
    DataFolder() = default;
    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    ~DataFolder();

    [[nodiscard]] int descriptor() const noexcept { return descriptor_; }

private:
    friend bool open_folder_at(int parent, const char* path, DataFolder& out, DiagnosticSink& sink);
    int descriptor_ = -1;
};

// Opens the folder `path`, or `path` within `parent`. Reports a folder that
// is missing, a file in its place or one that cannot be opened to `sink` and
// returns false.
bool open_folder(const std::filesystem::path& path, DataFolder& out, DiagnosticSink& sink);
bool open_folder(const DataFolder& parent, std::string_view path, DataFolder& out, DiagnosticSink& sink);

// read_file and open_file for the file `name` of `folder`.
bool read_file(const DataFolder& folder, std::string_view name, FileBuffer& out, DiagnosticSink& sink);
bool open_file(const DataFolder& folder, std::string_view name, FileBuffer& out, DiagnosticSink& sink,
               std::size_t max_bytes = kMaxDataFileBytes);

// The text of a file in pieces of whole lines, each at most kPieceBytes
// unless one line is longer, read through one buffer: however large the
// file, the reader holds one piece, and the piece stays in the processor's
// cache. A file read whole is one piece.
class FilePieces {
public:
    static constexpr std::size_t kPieceBytes = std::size_t{256} << 10;

    FilePieces(const FileBuffer& file, DiagnosticSink& sink);
    FilePieces(const FilePieces&) = delete;
    FilePieces& operator=(const FilePieces&) = delete;

    // The next piece, which ends with a line feed unless it is the last, and
    // holds at least `lines` lines unless the file ends first; the previous
    // piece is gone. False at the end of the file or after a read failure,
    // which is reported.
    bool next(std::string_view& piece, std::size_t lines = 1);
    // Up to `count` bytes at the end of the file, read aside.
    [[nodiscard]] std::string_view tail(std::size_t count);

private:
    bool fill();

    const FileBuffer& file_;
    DiagnosticSink& sink_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t filled_ = 0;  // bytes in the buffer
    std::size_t handed_ = 0;  // of them, handed out in the last piece
    std::size_t read_ = 0;    // bytes of the file read so far
    std::size_t moved_ = 0;   // bytes handed out and moved out of the buffer
    bool done_ = false;
    std::string tail_;
};

}  // namespace gamedata
