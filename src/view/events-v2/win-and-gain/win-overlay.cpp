#include "src/view/events-v2/win-and-gain/win-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/TextKit.h"

void WinAndGainWinOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    present();
    const auto& group = content();
    if (!group) return;
    const std::string slug = engine::json::getString(params.data(), "rewardlayer_slug", "", kModule);
    auto plate = engine::Rect::create(group.get(), 0, 0, 360, 160);
    plate->setName("winandgain.plate");
    plate->setFillColor(0.1, 0.1, 0.2);
    plate->setHitTestable(true);
    plate->addTapListener([this](const engine::TapEvent&) {
        close();
        return true;
    });
    auto name = kit::Utils::createTextOption(group.get(), {.text = slug, .size = 22, .font = "Lato-Bold",
                                                           .maxWidth = 330});
    name->group()->setName("winandgain.rewardlayer");
}

void registerWinAndGainOverlay(OverlayRegistry& registry) {
    registry.add(WinAndGainWinOverlay::kModule, [] { return std::make_shared<WinAndGainWinOverlay>(); });
}
