/*
 * Shows the real-money lobby's welcome layer and stores whether it should appear again. Everything
 * is laid out from the centre of the overlay's content group, and a tap on the box or its label
 * goes through toggle, which updates the picture and the stored setting together.
 */
#include "src/view/scenes/lobby/realmoneyinfo.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Globals.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {
constexpr double kContentY = -28, kHeadlineFromTop = 22, kButtonFromBottom = 30, kBoxInset = 30;
constexpr double kLabelSize = 10, kLabelWidth = 100;
}  // namespace

void RealMoneyInfoOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    // The overlay starts unticked and stores nothing here; the setting changes only with a tap.
    ticked_ = false;
    const double w = _screenWidth(), h = _screenHeight();
    // The locale is part of two image names, so each language needs its own content picture and
    // headline.
    const std::string locale = localizationManager->getLocaleShort();
    auto& view = content();

    _newImg(view, "real-vuzidi/background")->setName("realmoneyinfo.background");
    _newImg(view, "real-vuzidi/infolayer/img_content_" + locale)->setY(kContentY);
    auto headline = _newImg(view, "real-vuzidi/infolayer/headline_" + locale);
    headline->setAnchor(0.5, 0);
    headline->setY(-h / 2 + kHeadlineFromTop);

    box_ = _newGrp(view);
    box_->setName(kBox);
    // On a screen of 480 x 320 the box stands at (-210, 130), which is 30 in from the left and
    // bottom edges.
    box_->setPosition(-w / 2 + kBoxInset, h / 2 - kBoxInset);
    _newImg(box_, "real-vuzidi/infolayer/checkmark_bg");
    tick_ = _newImg(box_, "real-vuzidi/infolayer/checkmark_ico");
    tick_->setVisible(false);
    Utils::createTextOption(box_.get(), {.text = S_("journeyv2.intro_dont_show_tut"),
                                         .size = kLabelSize,
                                         .font = UiManager::getBoldFont(),
                                         .color = {"ffffff"},
                                         .x = 18,
                                         .maxAreaWidth = kLabelWidth,
                                         .align = "left",
                                         .anchorX = 0});
    // The view goes before this overlay lets its box go.
    box_->addTapListener([this](const engine::TapEvent&) {
        toggle();
        return true;
    });

    button_ = Interface::createPositiveButton(view.get(), S_("favorites.button"), [this] {
        if (!isDestroyed()) close();
    });
    button_.view->setName(kButton);
    button_.view->setY(h / 2 - kButtonFromBottom);

    Utils::bounce(view);
    Utils::bounce(button_.view, 0.5);
}

void RealMoneyInfoOverlay::toggle() {
    // tick_ is null after destroy, so a late tap must end here.
    if (isDestroyed()) return;
    soundManager->playSFX("click1");
    ticked_ = !ticked_;
    tick_->setVisible(ticked_);
    // The setting means "show the layer", the opposite of the tick: ticking stores false, and a
    // second tap stores true again.
    dataManager->setLocalConfigValue(RealVuzidiManager::kInfoLayerSetting, !ticked_);
}

// Lets go of the parts first and leaves the rest of the teardown to the base class.
void RealMoneyInfoOverlay::destroy() {
    box_.reset();
    tick_.reset();
    button_ = {};
    BaseOverlay::destroy();
}

void registerRealMoneyInfoOverlay(OverlayRegistry& registry) {
    registry.add(RealMoneyInfoOverlay::kName, [] { return std::make_shared<RealMoneyInfoOverlay>(); });
}
