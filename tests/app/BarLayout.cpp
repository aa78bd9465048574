// Checks the lobby's bars in tree dumps:
//   bar_layout DUMP [DUMP...]
// Prints each fault (see BarLayoutCheck.h) and exits 1 when there is one, 2
// when a dump cannot be read.
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/app/BarLayoutCheck.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bar_layout DUMP [DUMP...]\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        const auto dump = nlohmann::json::parse(in, nullptr, false);
        if (dump.is_discarded()) {
            std::fprintf(stderr, "bar_layout: %s is not a tree dump\n", argv[i]);
            return 2;
        }
        for (const auto& fault : barLayoutFaults(dump)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], fault.c_str());
            status = 1;
        }
    }
    return status;
}
