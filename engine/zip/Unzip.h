#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine::zip {

struct [[nodiscard]] UnzipResult {
    bool isError = false;
    std::vector<std::string> names;  // the files unpacked, as named in the archive
    std::string reason;              // why it failed
};

using UnzipListener = std::function<void(const UnzipResult&)>;

// The entry names of an archive, in its order; nothing (logged) when it
// cannot be opened.
std::optional<std::vector<std::string>> entryNames(const std::filesystem::path& archive);

// Unpacks `archive` into `destination` (made when missing), keeping the
// archive's folders: all of it, or only `entries` (names as in the archive;
// one that is not there fails the unpack). An entry that is absolute, steps
// out with "..", is a link or a special file, or would land outside the
// destination fails the whole archive, and nothing of it is written. Files
// already in the destination are replaced by the archive's.
UnzipResult unzipNow(const std::filesystem::path& archive, const std::filesystem::path& destination,
                     const std::optional<std::vector<std::string>>& entries = std::nullopt);

// The same, with the result delivered to `listener` on the event loop's next
// frame. Returns the delivery timer, which the caller may cancel.
Handle unzip(const std::filesystem::path& archive, const std::filesystem::path& destination,
             std::optional<std::vector<std::string>> entries, UnzipListener listener);

}  // namespace engine::zip
