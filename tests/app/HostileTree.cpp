// Checks the tree dumps of a hostile replay for values no player should see:
//   hostile_tree DUMP [DUMP...]
// Each visible text that breaks the rule of shown values (app/checks/ShownValues.h:
// a number in exponent form, "nan" or "inf", a formatted number below zero,
// more than 15 digits in a row, an integer's minimum) is printed as a fault;
// exits 1 when there is one, 2 when a dump cannot be read.
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/checks/ShownValues.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: hostile_tree DUMP [DUMP...]\n");
        return 2;
    }
    int faults = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        const auto dump = nlohmann::json::parse(in, nullptr, false);
        if (dump.is_discarded()) {
            std::fprintf(stderr, "hostile_tree: %s is not a tree dump\n", argv[i]);
            return 2;
        }
        for (const auto& finding : shownValueFaults(dump)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], describe(finding).c_str());
            ++faults;
        }
    }
    return faults > 0 ? 1 : 0;
}
