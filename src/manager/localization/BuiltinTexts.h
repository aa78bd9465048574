#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The texts built into the app for slugs the text mapping may lack.
namespace builtintexts {

// The built-in text of a slug (after "-" was read as "_"), if it has one.
std::optional<std::string_view> find(std::string_view slug);
std::size_t count();

}  // namespace builtintexts
