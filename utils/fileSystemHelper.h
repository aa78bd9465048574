#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/files/FileSystem.h"

// Questions about files that the asset, pack and sound code ask. Nothing
// here keeps state or fails: a missing folder, a missing file or a path that
// would leave its folder all answer "no".
namespace FileSystemHelper {

// Whether a file of that relative path exists in the folder.
bool checkFileExists(std::string_view path, engine::BaseDir folder);

// Removes the folder with everything in it (a replaced pack's folder).
void deleteDirectory(std::string_view folderPath, engine::BaseDir folder = engine::BaseDir::Temporary);

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> getFileInfo(std::string_view path, engine::BaseDir folder);

}  // namespace FileSystemHelper
