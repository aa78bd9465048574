/*
 * Turns raw pack names into their cleaned form and tests that form. Cleaning removes separators
 * only, so its result can still be empty or hold other characters until the test has passed.
 */
#include "src/manager/assetpacks/PackNames.h"

#include "engine/unicode/CaseMapping.h"

namespace packs {

std::string cleanupName(std::string_view name) {
    std::string kept;
    kept.reserve(name.size());
    for (char c : name) {
        if (c != '-' && c != '_' && c != ' ') kept.push_back(c);
    }
    return engine::unicode::toLower(kept, "");
}

bool isUsablePackName(std::string_view cleanedName) {
    if (cleanedName.empty()) return false;
    for (char c : cleanedName) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace packs
