#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gamedata {

// What a diagnostic is about.
enum class DiagnosticKind : std::uint8_t {
    at_position,       // a line and column of the file
    whole_file,        // the file as a whole: missing, unreadable, not a regular file
    further_problems,  // how many more problems the file has than are listed
};

// One problem found while loading: where it is and what was expected there.
// Line and column count from 1; they are 0 unless the kind is at_position.
struct Diagnostic {
    std::string file;
    std::uint32_t line = 0;
    std::uint32_t column = 0;
    std::string message;
    DiagnosticKind kind = DiagnosticKind::at_position;
};

// "file:line:column: message", or "file: message" for a whole-file problem.
std::string to_string(const Diagnostic& diagnostic);

// Collects the diagnostics of one file; stops keeping them after a limit so
// that a badly damaged file does not flood the report.
class DiagnosticSink {
public:
    explicit DiagnosticSink(std::string file, std::size_t limit = 50)
        : file_(std::move(file)), limit_(limit) {}

    void report(std::uint32_t line, std::uint32_t column, std::string message);
    void report_file(std::string message) { report(0, 0, std::move(message)); }

    [[nodiscard]] bool failed() const noexcept { return count_ != 0; }
    [[nodiscard]] const std::string& file() const noexcept { return file_; }
    // Moves the kept diagnostics (and a note on how many were dropped) to
    // `out`; returns how many problems were reported, kept or not.
    std::size_t flush_to(std::vector<Diagnostic>& out);

private:
    std::string file_;
    std::size_t limit_;
    std::size_t count_ = 0;
    std::vector<Diagnostic> kept_;
};

}  // namespace gamedata
