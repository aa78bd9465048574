/*
 * Fills the placeholders of a text one parameter at a time, in list order, so a value inserted
 * early is itself scanned for the names that come later.
 */
#include "src/manager/localization/TextParams.h"

#include <algorithm>
#include <cstdio>

namespace kit {
namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search resumes behind the inserted value, so a value that contains its own placeholder
    // cannot loop for ever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

TextParam::TextParam(std::string n, double v) : name(std::move(n)) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14g", v);
    value = buffer;
}

std::string fillPlaceholders(std::string text, const TextParams& params) {
    if (params.empty()) return text;
    for (const TextParam& param : params) {
        replaceAll(text, "{{" + param.name + "}}", param.value);
        replaceAll(text, "{" + param.name + "}", param.value);
    }
    text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
    return text;
}

}  // namespace kit
