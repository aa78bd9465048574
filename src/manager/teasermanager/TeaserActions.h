#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The table of teaser actions: runs the first row named `action` (exact
// match, with case). False when no row has the name. An entry point may
// throw; the router catches it.
bool runTeaserAction(std::string_view action, const std::string& param, const std::string& source);
// Whether a row of the table has the name.
bool hasTeaserAction(std::string_view action);
// How many rows the table has (tests check none is lost).
std::size_t teaserActionCount();
