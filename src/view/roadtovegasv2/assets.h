#pragma once

#include <string>

// A picture or sound of the second generation's pack: "roadtovegasv2", the
// edition's prefix, then `path` ("/challenge/ico_star").
std::string roadToVegasV2Asset(const std::string& path);
