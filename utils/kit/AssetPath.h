#pragma once

#include <string_view>

namespace kit {

// Whether an asset or content path may build a file path or address. Parts
// of such paths come from the server (reward types, theme folders, slugs),
// so only plain names pass: segments of [A-Za-z0-9_-]+ separated by single
// "/", the last one optionally with one extension (".png"). Empty paths,
// "..", absolute paths, blanks, "\\", "%" and the like are refused.
bool isSafeAssetPath(std::string_view path);

}  // namespace kit
