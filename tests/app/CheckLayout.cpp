// Checks the layout of tree dumps (the app's --dump-tree or a script's
// dump-tree step), the lobby bars' entries among it:
//   check_layout [--allowances FILE --run NAME [--size WxH]] DUMP [DUMP...]
// Prints each fault (see LayoutCheck.h) that the run's allowances in FILE
// (a scenario folder's layout-allowances.jsonl; those limited to a screen
// size when the dumps are of that size) do not cover, and exits 1
// when there is one, 2 when a dump or the allowances cannot be read.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "app/checks/LayoutAllowances.h"
#include "app/checks/LayoutCheck.h"

int main(int argc, char** argv) {
    std::vector<LayoutAllowance> allowances;
    int first = 1;
    if (argc >= 5 && std::string(argv[1]) == "--allowances" && std::string(argv[3]) == "--run") {
        std::ifstream in(argv[2]);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        first = 5;
        std::string size;
        if (argc >= 7 && std::string(argv[5]) == "--size") {
            size = argv[6];
            first = 7;
        }
        std::vector<std::string> errors;
        allowances = parseLayoutAllowances(text, argv[4], size, errors);
        for (const auto& error : errors) std::fprintf(stderr, "check_layout: %s: %s\n", argv[2], error.c_str());
        if (!in || !errors.empty()) return 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: check_layout [--allowances FILE --run NAME [--size WxH]] DUMP [DUMP...]\n");
        return 2;
    }
    int status = 0;
    for (int i = first; i < argc; ++i) {
        std::ifstream in(argv[i]);
        const auto dump = nlohmann::json::parse(in, nullptr, false);
        if (dump.is_discarded()) {
            std::fprintf(stderr, "check_layout: %s is not a tree dump\n", argv[i]);
            return 2;
        }
        for (const auto& fault : notAllowed(layoutFaults(dump), allowances)) {
            std::fprintf(stderr, "%s: layout fault: %s\n", argv[i], describe(fault).c_str());
            status = 1;
        }
    }
    return status;
}
