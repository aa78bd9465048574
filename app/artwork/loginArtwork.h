#pragma once

#include <filesystem>

namespace artwork {

// Draws the pictures of the login and account screens (fallback and banned
// login, switch user, e-mail registration, data protection, account
// deletion) under `res`, the resource folder's assets/res. False when one
// could not be written.
bool drawLoginArtwork(const std::filesystem::path& res);

}  // namespace artwork
