/*
 * Cuts a text into numbered lines without copying it and tests JSON fields for filled strings.
 */
#include "app/checks/JsonLines.h"

#include <nlohmann/json.hpp>

void forEachJsonLine(std::string_view text, const std::function<void(std::string_view line, int number)>& fn) {
    int number = 0;
    while (!text.empty()) {
        const std::size_t cut = text.find('\n');
        const std::string_view line = text.substr(0, cut);
        // Blank lines count too: "a\n\nb\n" calls `fn` with 1 and 3, and the final newline adds no
        // fourth line.
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
        ++number;
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) fn(line, number);
    }
}

bool hasNonEmptyString(const nlohmann::json& entry, const char* key) {
    const auto at = entry.find(key);
    return at != entry.end() && at->is_string() && !at->get_ref<const std::string&>().empty();
}
