#pragma once

#include <string>
#include <unordered_map>

// The text mapping: text group -> key -> source text.
using TextMapping = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;
// A translation catalogue: source text -> translated text.
using TextCatalogue = std::unordered_map<std::string, std::string>;
