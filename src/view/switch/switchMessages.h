#pragma once

#include <string>

// The switch layer's message for a short locale; any locale without its own
// text gets the first one.
std::string switchLayerMessage(const std::string& shortLocale);
