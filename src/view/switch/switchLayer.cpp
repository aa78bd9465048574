/*
 * Puts a full-screen layer on the stage's top layer that invites the player to another app, with
 * the player's chip and joker amounts on it. It is built once, its parts fly or fade in, and a
 * repeating timer keeps it in front of whatever is added later. A tap on the layer opens the store
 * page, while the help button opens support. Both handlers are reached through the global
 * switchLayer, which must therefore hold this object while the layer stands.
 */
#include "src/view/switch/switchLayer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/transition/Transition.h"
#include "src/manager/assetManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/gameManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/view/switch/switchMessages.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

engine::Global<SwitchLayer> switchLayer;

namespace {

// Far enough out that parts starting here come in from beyond the screen's edge.
constexpr double kOffscreen = 2000;
// Where the parts stand around the centre: the headline on top, the message
// under it, the apps on the left, the amounts on the right, the button below;
// apart, so that no text runs into a picture or another text.
constexpr double kHeadlineY = -125, kMessageY = -78, kMessageWidth = 460, kPartsY = 22, kAppsX = -130,
                 kBadgesX = 150, kButtonY = 118;

// The short number form of an amount; empty when it is not one.
std::string amountText(const nlohmann::json& amount) {
    auto number = jsonvalues::toNumber(amount);
    if (!number) {
        if (!amount.is_null()) engine::log::warn("switch layer: an amount that is not a number; not shown");
        return {};
    }
    return kit::Utils::formatNumber2(*number);
}

}  // namespace

SwitchLayer::SwitchLayer() = default;

// The front timer repeats without end, so it has to be cancelled here.
SwitchLayer::~SwitchLayer() { engine::runtime().cancelTimer(frontTimer_); }

void SwitchLayer::showLayer(const nlohmann::json& chips, const nlohmann::json& joker) {
    // Later calls change nothing: the first amounts stay, and the block on offers is not renewed.
    if (alreadyShown) return;
    offerManager->offerHardBlockSeconds(kOfferBlockSeconds, "appswitch");
    alreadyShown = true;
    chipsShown = amountText(chips);
    jokerShown = amountText(joker);
    const std::string locale = localizationManager->getLocaleShort();

    view_ = engine::Group::create(engine::stage().topLayer().get());
    view_->setName("switchlayer");
    // The group's origin is the screen centre, so the positions below are offsets from it.
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    view_->setHitTestable(true);
    // Returning true ends the touch here, so nothing under the layer reacts to it.
    view_->addTouchListener([](const engine::TouchEvent&) { return true; });
    view_->addTapListener([](const engine::TapEvent&) {
        switchLayer->onLayerTap();
        return true;
    });
    auto* group = view_.get();
    assetManager->getImageRectAdd(group, "switch/bg");
    // A picture that could not be made is left out and the rest of the layer still appears.
    if (auto apps = assetManager->getImageRectAdd(group, "switch/apps")) {
        apps->setPosition(kAppsX, kPartsY);
        // A from-transition starts at the given values and ends at the current ones, so each part
        // gets its final place first.
        engine::transition::from(apps, {.alpha = 0, .xScale = 0.5, .yScale = 0.5, .timeMs = 500});
    }
    auto badges = engine::Group::create(group);
    badges->setPosition(kBadgesX, kPartsY);
    assetManager->getImageRectAdd(badges.get(), "switch/badges");
    // Offsets within the badges group: each label stands 20 below its figure, -34 and -14 for
    // chips, 16 and 36 for jokers. The labels appear even when a figure is missing.
    if (!chipsShown.empty()) kit::Utils::createTextOption(badges.get(), {.text = chipsShown, .size = 18, .y = -34});
    kit::Utils::createTextOption(badges.get(), {.text = kit::S_("profile.stats_chips"), .size = 12, .y = -14});
    if (!jokerShown.empty()) kit::Utils::createTextOption(badges.get(), {.text = jokerShown, .size = 18, .y = 16});
    kit::Utils::createTextOption(badges.get(), {.text = kit::S_("ftue.joker"), .size = 12, .y = 36});
    engine::transition::from(badges, {.x = kOffscreen, .timeMs = 500, .delayMs = 200});
    if (auto message = kit::Utils::createTextOption(group, {.text = switchLayerMessage(locale), .size = 12, .y = kMessageY, .maxAreaWidth = kMessageWidth})) {
        engine::transition::from(message->group(), {.alpha = 0, .timeMs = 700});
    }
    // The short locale is part of the picture's name: "de" gives "switch/btn-de".
    if (auto button = assetManager->getImageRectAdd(group, "switch/btn-" + locale)) {
        button->setY(kButtonY);
        engine::transition::from(button, {.y = kOffscreen, .timeMs = 700});
    }
    if (auto headline = assetManager->getImageRectAdd(group, "switch/headline-" + locale)) {
        headline->setY(kHeadlineY);
        engine::transition::from(headline, {.y = -kOffscreen, .timeMs = 700});
    }
    auto help = kit::Interface::createImageButton(group, "splashscreen/help_btn2", [] { switchLayer->onHelpTap(); });
    help.view->setName("switchlayer.help");
    // 40 points in from the right and bottom edges: a 480 by 320 layout gives 200 and 120.
    help.view->setPosition(layoutManager->getWidth() / 2 - 40, layoutManager->getHeight() / 2 - 40);
    engine::transition::from(help.view, {.xScale = 0.01, .yScale = 0.01, .timeMs = 300, .delayMs = 1200});

    // The timer holds the group weakly, so it does not keep a removed layer alive.
    std::weak_ptr<engine::Group> weak = view_;
    frontTimer_ = engine::runtime().performWithDelay(
        1,
        [weak](const engine::TimerEvent&) {
            if (auto layer = weak.lock()) layer->toFront();
        },
        0);
}

void SwitchLayer::onHelpTap() { gameManager->openHelpSupport(); }

// The layer stays up after this, so a player who comes back can tap it again.
void SwitchLayer::onLayerTap() { engine::platform::urls().openURL(kStorePage); }
