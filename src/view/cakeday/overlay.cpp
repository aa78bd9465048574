#include "src/view/cakeday/overlay.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kSloganY = -68;
}  // namespace

void CakeDayOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    present();
}

void CakeDayOverlay::present() {
    BaseOverlay::present();
    const auto& group = content();
    if (!group) return;
    kit::_newImg(group, "cakeday/bg");
    // Touches on the middle stop there: neither a tap nor a sideways drag
    // reaches the background, which would close the overlay. It lies under
    // the slogan, which takes its own taps.
    auto area = engine::Rect::create(group.get(), 0, 0, 400, 200);
    area->setName("cakeday.area");
    area->setAlpha(0);
    area->setHitTestable(true);
    area->addTouchListener([](const engine::TouchEvent&) { return true; });
    area->addTapListener([](const engine::TapEvent&) { return true; });
    const auto& theme = PJPManagerClass::THEMEWHITE;
    auto slogan = kit::Utils::createTextOption(group.get(), {.text = kit::S_("pjp.slogan"), .size = 40,
                                                             .font = "Lato-Bold", .color = theme.textColor1,
                                                             .shadowColor = theme.textShadow1, .shadowSizeX = 0,
                                                             .shadowSizeY = 1, .maxAreaWidth = 300});
    slogan->group()->setName("cakeday.slogan");
    // Above the cake and its candles, where the white text reads on the sky.
    slogan->group()->setY(kSloganY);
    slogan->group()->addTapListener([](const engine::TapEvent&) { return true; });
    auto collect = kit::Interface::createPositiveButton(group.get(), kit::Utils::toUpper(kit::S_("minibar.collect")),
                                                        [] {});
    collect.view->setName("cakeday.collect");
    collect.view->setY(110);
    kit::Utils::bounce(group);
    kit::Utils::bounce(collect.view, 0.5);
}

void registerCakeDayOverlay(OverlayRegistry& registry) {
    registry.add(CakeDayOverlay::kModule, [] { return std::make_shared<CakeDayOverlay>(); });
}
