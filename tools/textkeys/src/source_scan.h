#pragma once

#include <string>
#include <vector>

#include "rules.h"

namespace textkeys {

// One text the code asks for, where it asks.
struct Request {
    // candidate: a slug-shaped literal outside any lookup call, a slug when its
    // group is a text group.
    enum class Kind { slug, source_text, built_prefix, no_group, candidate };
    Kind kind;
    std::string text;
    std::string where;  // "path:line"
};

// The requests of one C++ file: the string literals passed as the slug
// argument of a lookup or wrapper call, and the two-part slug-shaped literals
// elsewhere as candidates (constants, tables, a screen's own text helpers),
// except names given to setName and timers.
std::vector<Request> scanSource(const std::string& code, const std::string& relativePath, const Rules& rules);

// The group of a slug as the lookup reads it ("golden-hour.x" gives "golden_hour"), empty when none.
std::string groupOf(const std::string& slug);

}  // namespace textkeys
