#pragma once

#include <string_view>

#include "engine/files/FileSystem.h"

namespace engine {

// Writes a file that only the user may read or write (mode 0600), with the
// same atomic replacement and test faults as FileSystem::write. For files
// that hold login state or secrets.
[[nodiscard]] bool writePrivateFile(std::string_view name, std::string_view data, BaseDir base);

}  // namespace engine
