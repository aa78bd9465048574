/*
 * Holds what the scenario's overlays have in common: the bouncing close button and the
 * registration of each overlay under its module name, with a factory that makes a new instance per
 * call.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/overlays/spinCupOverlays.h"

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

std::shared_ptr<engine::Group> addSpinCupCloseButton(BaseOverlay& overlay,
                                                     const std::shared_ptr<engine::DisplayObject>& face) {
    // The tap handler keeps a plain reference, so the button must not outlive its overlay.
    auto button = kit::TouchGroupButton::create(face, [&overlay] { overlay.close(); })->view();
    button->setName("spincup.overlay.close");
    button->setPosition(kit::_screenWidth() / 2 - 30, -kit::_screenHeight() / 2 + 30);
    overlay.addToContent(button);
    // The weak pointer keeps the endless timer from holding the button alive; once it is gone, a
    // bounce does nothing.
    const auto bounce = [weak = std::weak_ptr<engine::Group>(button)] {
        if (auto held = weak.lock()) kit::Anim::bounce(held, 0.7);
    };
    overlay.tweenGroup()->timer(SpinCupHelpOverlay::kBounceMs, bounce, -1, true);
    return button;
}

void registerSpinCupOverlays(OverlayRegistry& registry) {
    registry.add(SpinCupWinOverlay::kModule, [] { return std::make_shared<SpinCupWinOverlay>(); });
    registry.add(SpinCupHelpOverlay::kModule, [] { return std::make_shared<SpinCupHelpOverlay>(); });
    registry.add(SpinCupShopInfoOverlay::kModule, [] { return std::make_shared<SpinCupShopInfoOverlay>(); });
}
