#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;

namespace channelrace::slot {

// The race lobby choice before a slot game: three lobbies with their prizes
// and bet ranges, each with a start button, a button to play without a race
// and a close button that starts nothing. The choice is reported through
// the parameter "onSelect" (a lobby key, or nothing), then the layer closes.
class LobbySelectLayer : public BaseOverlay {
public:
    using OnSelect = std::function<void(std::optional<std::string>)>;
    static constexpr const char* kModule = "src.view.events-v2.slot-race.lobby-select-layer";

    void init(const OverlayParams& params) override;
    void destroy() override;

    // The lobby keys that got a box, left to right.
    const std::vector<std::string>& boxes() const { return boxes_; }

private:
    void addBox(engine::Group& content, const std::string& key, int style, double x);
    void choose(std::optional<std::string> lobby);

    OnSelect onSelect_;
    std::vector<std::string> boxes_;
    bool chosen_ = false;
};

void registerSlotRaceLayers(OverlayRegistry& registry);

}  // namespace channelrace::slot
