#pragma once

#include <filesystem>

namespace artwork {

// Draws the payment bar's pictures, the shop bottom bar and the pictures of
// the after-purchase layers under `res`, the resource folder's assets/res.
// False when one could not be written.
bool drawPaymentBarArtwork(const std::filesystem::path& res);

}  // namespace artwork
