#pragma once

#include <string>
#include <vector>

namespace kit {

// One placeholder value of a text: numbers are inserted in decimal, text as
// it stands. Callers format amounts before passing them.
struct TextParam {
    std::string name;
    std::string value;

    TextParam(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    TextParam(std::string n, const char* v) : name(std::move(n)), value(v ? v : "") {}
    TextParam(std::string n, int v) : name(std::move(n)), value(std::to_string(v)) {}
    TextParam(std::string n, long v) : name(std::move(n)), value(std::to_string(v)) {}
    TextParam(std::string n, long long v) : name(std::move(n)), value(std::to_string(v)) {}
    TextParam(std::string n, unsigned v) : name(std::move(n)), value(std::to_string(v)) {}
    TextParam(std::string n, unsigned long v) : name(std::move(n)), value(std::to_string(v)) {}
    TextParam(std::string n, unsigned long long v) : name(std::move(n)), value(std::to_string(v)) {}
    TextParam(std::string n, double v);
};

using TextParams = std::vector<TextParam>;

// Fills "{{name}}", then "{name}", for every parameter, then deletes every
// backslash; with no parameters the text comes back unchanged.
std::string fillPlaceholders(std::string text, const TextParams& params);

}  // namespace kit
