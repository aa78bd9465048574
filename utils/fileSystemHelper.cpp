/*
 * Thin wrappers over the engine's file service that turn an empty path away before it gets there.
 */
#include "utils/fileSystemHelper.h"

#include <filesystem>
#include <system_error>

namespace FileSystemHelper {

bool checkFileExists(std::string_view path, engine::BaseDir folder) {
    if (path.empty()) return false;
    auto full = engine::files().pathFor(path, folder);
    if (!full) return false;
    // The error code overload reports a failed query as false instead of throwing; a directory
    // also gives false.
    std::error_code ec;
    return std::filesystem::is_regular_file(*full, ec);
}

void deleteDirectory(std::string_view folderPath, engine::BaseDir folder) {
    if (folderPath.empty()) return;
    engine::files().removeTree(folderPath, folder);
}

std::optional<std::string> getFileInfo(std::string_view path, engine::BaseDir folder) {
    if (path.empty()) return std::nullopt;
    return engine::files().read(path, folder);
}

}  // namespace FileSystemHelper
