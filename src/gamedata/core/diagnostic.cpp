/*
 * Gathers the problems of one file up to a limit while counting all of them, then moves them out
 * in one batch and formats them for display.
 */
#include "gamedata/core/diagnostic.hpp"

#include <utility>

namespace gamedata {

std::string to_string(const Diagnostic& diagnostic) {
    std::string out = diagnostic.file;
    if (diagnostic.line != 0) {
        out += ':';
        out += std::to_string(diagnostic.line);
        out += ':';
        out += std::to_string(diagnostic.column);
    }
    out += ": ";
    out += diagnostic.message;
    return out;
}

void DiagnosticSink::report(std::uint32_t line, std::uint32_t column, std::string message) {
    ++count_;
    const auto kind = line == 0 ? DiagnosticKind::whole_file : DiagnosticKind::at_position;
    // Past the limit the message is dropped but already counted, so failed() still holds.
    if (kept_.size() < limit_) kept_.push_back({file_, line, column, std::move(message), kind});
}

std::size_t DiagnosticSink::flush_to(std::vector<Diagnostic>& out) {
    for (auto& d : kept_) out.push_back(std::move(d));
    // Has to come before the clear: with 53 reported and 50 kept, the note says 3.
    if (count_ > kept_.size()) {
        out.push_back({file_, 0, 0, std::to_string(count_ - kept_.size()) + " further problem(s) not shown",
                       DiagnosticKind::further_problems});
    }
    kept_.clear();
    return std::exchange(count_, 0);
}

}  // namespace gamedata
