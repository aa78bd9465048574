#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/files/FileSystem.h"

// The one fixture of a fuzz process: a private temporary data folder
// (removed at exit), the repository's assets as the resource folder and a
// quiet log (GLIMMORA_FUZZ_LOG=1 prints it). A target calls begin() first for
// every input: the app is reset and the data folder emptied, so no input
// sees what an earlier one left behind. The app is reset again when the
// input's scope ends, so no manager is alive when the process exits (the
// engine's own statics may be gone before a manager's destructor runs).
namespace fuzz {

struct [[nodiscard]] Input {
    ~Input();
};
Input begin();
const std::filesystem::path& dataDir();

// The input as text, and split into lines on '\n' (the targets that take a
// sequence of frames or records read one per line).
std::string_view text(const std::uint8_t* data, std::size_t size);
std::vector<std::string_view> lines(std::string_view text);

// Writes a file of the input into one of the app's folders.
void put(std::string_view name, std::string_view bytes, engine::BaseDir folder);
// Writes a resource file: the first call of an input makes the resource
// folder "resources" inside the data folder (emptied with it), so the
// repository's assets are never written and the app sees only these files.
void putResource(std::string_view name, std::string_view bytes);

}  // namespace fuzz
