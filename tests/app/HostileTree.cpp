// Checks the tree dumps of a hostile replay for numbers no player should see:
//   hostile_tree DUMP [DUMP...]
// A visible text holding a number of more than 15 digits (thousands
// separators allowed between them), "-9223372036854775808" or "-2147483648"
// is printed as a fault; exits 1 when there is one, 2 when a dump cannot be
// read.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

constexpr std::size_t kMostDigits = 15;

// The longest run of digits in `text`, one separator ('.', ',', ''', ' ')
// allowed between two digits.
std::size_t longestNumber(const std::string& text) {
    std::size_t best = 0, run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            best = std::max(best, ++run);
            continue;
        }
        const bool separator = c == '.' || c == ',' || c == '\'' || c == ' ';
        const bool between = separator && run > 0 && i + 1 < text.size() &&
                             std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!between) run = 0;
    }
    return best;
}

int check(const nlohmann::json& node, const std::string& file, const std::string& path) {
    if (!node.is_object() || node.value("visible", true) == false) return 0;
    const std::string name = node.value("name", "");
    const std::string here = path + "/" + (name.empty() ? node.value("type", "?") : name);
    int faults = 0;
    if (const auto text = node.find("text"); text != node.end() && text->is_string()) {
        const auto& shown = text->get_ref<const std::string&>();
        const bool wrapped = shown.find("-9223372036854775808") != std::string::npos ||
                             shown.find("-2147483648") != std::string::npos;
        if (wrapped || longestNumber(shown) > kMostDigits) {
            std::fprintf(stderr, "%s: %s shows \"%.80s\"%s\n", file.c_str(), here.c_str(), shown.c_str(),
                         shown.size() > 80 ? "..." : "");
            ++faults;
        }
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const auto& child : *children) faults += check(child, file, here);
    }
    return faults;
}

}  // namespace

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
        faults += check(dump, argv[i], "");
    }
    return faults > 0 ? 1 : 0;
}
