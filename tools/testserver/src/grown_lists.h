// The entries the hostile mode adds when it grows a list: copies of one entry made distinct (ids,
// names, picture addresses), so a screen cannot pass by showing one row, or one download, for all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace testserver {

// The `k`-th copy (k >= 1) of a list's entry: in it and its inner objects, each id, name and
// picture address made its own; a bare number or text entry made distinct likewise. Inner lists
// stay as they are.
nlohmann::json distinctCopy(const nlohmann::json& entry, std::size_t k);

// A picture address or file name with the `k`-th copy's mark in its last folder ("a/b.png" to
// "a/grown-7/b.png"), and a requested path with such a mark taken out again, so the content folder
// serves the original picture under every copy's address.
std::string markedPicture(std::string_view address, std::size_t k);
std::string withoutCopyMark(std::string_view path);

}  // namespace testserver
