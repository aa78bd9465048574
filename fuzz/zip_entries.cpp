// The zip entry checker: any bytes as an archive to unpack. Whatever the
// archive holds, nothing may land outside the destination folder.
#include <cstdlib>
#include <filesystem>

#include "engine/zip/Unzip.h"
#include "fuzz/FuzzFixture.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    const fs::path& root = fuzz::dataDir();
    fuzz::put("archive.zip", fuzz::text(data, size), engine::BaseDir::Temporary);
    fs::path archive = engine::files().folder(engine::BaseDir::Temporary) / "archive.zip";
    fs::path destination = root / "out" / "unpacked";
    auto result = engine::zip::unzipNow(archive, destination);
    if (result.isError && !result.names.empty()) std::abort();

    // Only the data folder's own three entries may exist next to out/unpacked.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root / "out", ec)) {
        if (entry.path().filename() != "unpacked") std::abort();
    }
    for (const auto& entry : fs::recursive_directory_iterator(destination, ec)) {
        if (entry.is_symlink()) std::abort();
        if (entry.path().filename().string().rfind(".unzip-staging-", 0) == 0) std::abort();  // left behind
    }
    return 0;
}
