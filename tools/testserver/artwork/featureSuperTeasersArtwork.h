#pragma once

#include <filesystem>

namespace artwork {

// The feature cards' pictures under "events2/<slug>/": the biggest win's
// translated background, the ball drop's background, info button and bug,
// the risky bar's background, info button and field symbols.
bool drawFeatureSuperTeasersContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
