#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The live events' teasers. Until they are built: a help teaser opens the
// screen kHelpOverlay through the screen manager (a test registers one
// there; with none registered onClose runs at once).
class TeaserManager {
public:
    static constexpr const char* kHelpOverlay = "src.view.events.helpteaser";

    void openInfoTeaser(const nlohmann::json& teaser, const std::string& eventSlug, std::function<void()> onClose);

    std::vector<std::string> openedFor;  // event slugs, tests read it
};

extern engine::Global<TeaserManager> teaserManager;
