#pragma once

#include <filesystem>
#include <string>

namespace engine::net {

// Certificates are always checked, against the system's trusted authorities
// and, when set, the authorities of one more PEM file (a private test server).
// Returns false, keeping the previous setting, when the file holds no
// certificate. An empty path goes back to the system's authorities alone.
bool setExtraCaFile(const std::filesystem::path& pemFile);
// The PEM text of the extra authorities; empty when none.
const std::string& extraCaPem();

}  // namespace engine::net
