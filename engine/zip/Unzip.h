#pragma once

#include <cstdint>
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

// What one archive may unpack to. The bytes are counted as they are written,
// since an archive's headers can lie about its sizes.
struct UnzipLimits {
    std::uint64_t maxTotalBytes = 512ULL * 1024 * 1024;
    std::uint64_t maxEntries = 10000;
    // Bytes written for each byte of the archive file.
    std::uint64_t maxRatio = 200;
};

// Unpacks `archive` into `destination` (made when missing), keeping the
// archive's folders: all of it, or only `entries` (names as in the archive;
// one that is not there fails the unpack). An entry that is absolute, steps
// out with "..", is a link or a special file, or would land outside the
// destination fails the whole archive, and nothing of it is written. So does
// an archive beyond `limits`; what it wrote so far is removed. Files already
// in the destination are replaced by the archive's.
UnzipResult unzipNow(const std::filesystem::path& archive, const std::filesystem::path& destination,
                     const std::optional<std::vector<std::string>>& entries = std::nullopt,
                     const UnzipLimits& limits = {});

// The same on a worker thread (one archive after the other, in the order
// asked), with the result delivered to `listener` on the event loop once the
// unpacking is done, never from inside unzip(). The loop counts an unpacking
// as pending I/O. Returns a handle for cancel().
Handle unzip(const std::filesystem::path& archive, const std::filesystem::path& destination,
             std::optional<std::vector<std::string>> entries, UnzipListener listener, UnzipLimits limits = {});

// Drops the delivery of an unpacking; the files it writes stay. False when
// it was delivered already.
bool cancel(Handle unpacking);

}  // namespace engine::zip
