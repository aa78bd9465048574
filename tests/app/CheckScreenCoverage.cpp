// Fails for a screen the app lists that no scripted run shows:
//   check_screen_coverage LIST ALLOWANCES RUNS_FOLDER
// LIST is what `glimmora --list-screens` printed, ALLOWANCES the allowance
// file, and every trace.jsonl under RUNS_FOLDER a run's trace.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/checks/ScreenCoverage.h"

namespace {

// Gives nullopt only when the file cannot be opened. An empty file counts as read, so an empty
// LIST ends in "lists no screen" with exit 1, not 2.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: check_screen_coverage LIST ALLOWANCES RUNS_FOLDER\n");
        return 2;
    }
    const auto list = readFile(argv[1]);
    const auto allowanceText = readFile(argv[2]);
    if (!list || !allowanceText) {
        std::fprintf(stderr, "check_screen_coverage: cannot read %s\n", !list ? argv[1] : argv[2]);
        return 2;
    }
    std::vector<std::string> listed;
    std::istringstream lines(*list);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) listed.push_back(line);
    // With nothing listed nothing could be missing, so an empty list fails here before it reaches
    // the coverage.
    if (listed.empty()) {
        std::fprintf(stderr, "check_screen_coverage: %s lists no screen\n", argv[1]);
        return 1;
    }
    std::vector<std::string> errors;
    const auto allowances = parseScreenAllowances(*allowanceText, errors);
    for (const auto& e : errors) std::fprintf(stderr, "%s: %s\n", argv[2], e.c_str());
    // All bad allowance lines are printed before the exit, so one run names them all.
    if (!errors.empty()) return 1;

    std::set<std::string> shown;
    int traces = 0;
    std::error_code ec;
    // The error_code forms keep a missing folder from throwing: the loop does not run, traces
    // stays 0 and the message below reports it.
    for (auto it = std::filesystem::recursive_directory_iterator(argv[3], ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() != "trace.jsonl") continue;
        if (auto trace = readFile(it->path())) {
            // The set gathers the screens of all runs, so a screen needs to be shown by just one
            // of them.
            addShownScreens(*trace, shown);
            ++traces;
        }
    }
    if (traces == 0) {
        std::fprintf(stderr, "check_screen_coverage: no run's trace under %s\n", argv[3]);
        return 1;
    }
    const auto coverage = screenCoverage(listed, shown, allowances);
    std::printf("%s(from %d traces)\n", describe(coverage).c_str(), traces);
    return coverage.ok() ? 0 : 1;
}
