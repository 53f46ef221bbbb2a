#pragma once

// Runs the command-line tool of this build, as a shell would, and captures
// what it printed.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata::testing {

struct CliRun {
    int exit_code = -1;  // -1 when the tool did not end by exiting
    std::string out;
    std::string err;
};

struct CliPlace {
    // The working directory; empty for the test's own.
    std::filesystem::path directory = {};
    // Where standard output goes, as a shell redirection (`>/dev/full`,
    // `>&-`); empty to capture it.
    std::string stdout_redirect = {};
};

inline std::string shell_quoted(std::string_view s) {
    std::string out = "'";
    for (const char c : s) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

inline std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The build system names the tool; a test that needs it fails without it.
inline CliRun run_cli(const std::vector<std::string>& args, const CliPlace& place = {}) {
    namespace fs = std::filesystem;
    const fs::path tool = GAMEDATA_CLI;
    if (!fs::is_regular_file(tool)) {
        ADD_FAILURE() << "the command-line tool is not at " << tool;
        return {};
    }
    static std::atomic<int> counter{0};
    const fs::path capture = fs::temp_directory_path() /
                             ("gamedata-cli-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    const fs::path out = capture.string() + ".out";
    const fs::path err = capture.string() + ".err";
    std::string command;
    if (!place.directory.empty()) command = "cd " + shell_quoted(place.directory.string()) + " && ";
    command += shell_quoted(tool.string());
    for (const auto& a : args) command += " " + shell_quoted(a);
    command +=
        place.stdout_redirect.empty() ? " >" + shell_quoted(out.string()) : " " + place.stdout_redirect;
    command += " 2>" + shell_quoted(err.string());
    const int status = std::system(command.c_str());
    CliRun run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = file_bytes(out);
    run.err = file_bytes(err);
    std::error_code ec;
    fs::remove(out, ec);
    fs::remove(err, ec);
    return run;
}

}  // namespace gamedata::testing
