#pragma once

// A file buffer holding a copy of text in memory, for the fuzz targets and
// the tests that parse text without writing a file.

#include <cstring>
#include <memory>
#include <string_view>

#include "gamedata/core/file.hpp"

namespace gamedata {

// The buffer ends in a NUL past its size, as a buffer read from a file does.
inline FileBuffer buffer_of(std::string_view text) {
    auto bytes = std::make_unique<char[]>(text.size() + 1);
    if (!text.empty()) std::memcpy(bytes.get(), text.data(), text.size());
    bytes[text.size()] = '\0';
    return FileBuffer(std::move(bytes), text.size());
}

}  // namespace gamedata
