#include "src/view/events-v2/win-and-gain/win-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

void WinAndGainWinOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    present();
    const auto& group = content();
    if (!group) return;
    // The layer of the event's reward; its name is the server's slug, which a
    // player never reads.
    const std::string slug = engine::json::getString(params.data(), "rewardlayer_slug", "", kModule);
    auto layer = kit::_newGrp(group);
    layer->setName("winandgain.rewardlayer");
    auto plate = engine::Rect::create(layer.get(), 0, 0, 360, 160);
    plate->setName("winandgain.plate");
    plate->setFillColor(0.1, 0.1, 0.2);
    plate->setHitTestable(true);
    plate->addTapListener([this](const engine::TapEvent&) {
        close();
        return true;
    });
    auto title = kit::Utils::createTextOption(layer.get(), {.text = kit::S_("winandgain.title"), .size = 26,
                                                            .font = "Lato-Bold", .y = -20, .maxWidth = 330});
    title->group()->setName("winandgain.title." + slug);
    kit::Utils::createTextOption(layer.get(), {.text = kit::S_("winandgain.continue"), .size = 14,
                                               .font = "Lato-Regular", .y = 40, .maxWidth = 330});
}

void registerWinAndGainOverlay(OverlayRegistry& registry) {
    registry.add(WinAndGainWinOverlay::kModule, [] { return std::make_shared<WinAndGainWinOverlay>(); });
}
