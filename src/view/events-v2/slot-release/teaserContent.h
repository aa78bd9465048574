#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

// The release block the slot-release teasers show over their picture: the
// next release's thumbnail and date, or the latest release when none is
// ahead. Null when there are no releases. Chosen when called; a teaser
// moves on to a later release only when it loads again.
std::shared_ptr<engine::Group> createTeaserContent();

// The release the block shows (null when there is none).
nlohmann::json chosenRelease();
