#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// What a player would find wrong with the lobby's bars in a tree dump (the
// app's --dump-tree or a script's dump-tree step): two entries of the top
// bar, the bottom bar or the side bar covering each other, or an entry
// reaching past the visible screen (as it stands with the stage at rest). An entry is a visible child of a bar
// that carries a name of its own (a bar's bare pictures are named after
// their file and are its backdrop). One line per fault; none when the
// layout holds.
std::vector<std::string> barLayoutFaults(const nlohmann::json& dump);
