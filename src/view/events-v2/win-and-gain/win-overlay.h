#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
struct BulkImageList;

// The win-and-gain reward: the event's reward layer, the picture of its
// folder ({rewardlayer_slug}, "events/<slug>/bg.png"), with the
// congratulation over it; a tap anywhere closes it through the screen
// manager, so its opener's hide callback runs. Until the picture is in, or
// when it cannot load, a plain plate stands in its place.
class WinAndGainWinOverlay final : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.win-and-gain.win-overlay";

    void init(const OverlayParams& params) override;
    void destroy() override;

private:
    void loadLayer(const std::string& slug);

    std::shared_ptr<engine::Group> layer_;
    std::shared_ptr<engine::Rect> plate_;
    std::shared_ptr<BulkImageList> pictures_;
};

void registerWinAndGainOverlay(OverlayRegistry& registry);
