#pragma once

#include <memory>

#include "engine/display/Forward.h"

// A spinner to put over content that is still loading; it turns until it
// is removed.
std::shared_ptr<engine::Group> LoadingSpinOverlay();
