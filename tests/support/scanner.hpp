#pragma once

// Runs the readers of a test through each way of finding their way through
// a file, and puts the default back afterwards.

#include "gamedata/core/scan.hpp"

namespace gamedata::testing {

using detail::Scanner;

inline constexpr Scanner kScanners[] = {Scanner::checked, Scanner::portable, Scanner::sse2};

struct UseScanner {
    explicit UseScanner(Scanner s) { detail::use_scanner(s); }
    ~UseScanner() { detail::use_scanner(detail::has_sse2() ? Scanner::sse2 : Scanner::portable); }
    UseScanner(const UseScanner&) = delete;
    UseScanner& operator=(const UseScanner&) = delete;
};

}  // namespace gamedata::testing
