/*
 * Shows the game's door in one of two faces, chosen once in init(): closed with the count of
 * collected cases while the game is running, otherwise open with an invitation to play. The door
 * rises into place and takes taps only after a short delay. A tap moves it out, hides the overlay
 * and, from the open face, runs the onEnterDeal callback the opener passed in. Timers and
 * movements belong to the tween group, but the snow's frame listener does not, so stopSnow() has
 * to remove it on every way out.
 */
#include "src/view/events-v2/deal-or-no-deal/introoverlay.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/files/FileSystem.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"
#include "src/view/offersystem/effects/SnowFlakesClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kDoorWidth = 420, kDoorHeight = 300;

}  // namespace

BriefcaseIntroOverlay::BriefcaseIntroOverlay(const BriefcaseTheme& theme) : theme_(theme) {}

// Covers an overlay dropped without destroy(); after a destroy() the handle is already empty and
// this does nothing.
BriefcaseIntroOverlay::~BriefcaseIntroOverlay() { stopSnow(); }

void BriefcaseIntroOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    pressed_ = false;
    tappable_ = false;
    // The parameter is optional. Without it the function stays empty, and the tap then just closes
    // the door.
    const auto* enter = params.get<std::function<void()>>("onEnterDeal");
    onEnterDeal_ = enter ? *enter : std::function<void()>();
    auto* game = briefcaseGame();
    // Read once and kept, so the face that was drawn and what a tap does agree even if the record
    // changes while the door is open. Without a game the open face is shown.
    running_ = game && game->isStatusRun();
    const std::string folder = theme_.pack + "/introlayer/";
    door_ = engine::Group::create(content().get());
    // The whole door takes taps, not only its drawn parts.
    auto area = engine::Rect::create(door_.get(), 0, 0, kDoorWidth, kDoorHeight);
    area->setVisible(false);
    // The rect draws nothing but still counts for taps, which gives the door a touch area of 420
    // by 300.
    area->setHitTestable(true);
    door_->setName("dealnodeal.intro.door");
    kit::_newImg(door_, folder + "border_bg");
    if (running_) {
        buildRunning(folder);
    } else {
        buildEnter(folder);
    }
    // Added after the doorway's picture and before the border, so the frame lies over the flakes.
    if (theme_.snow) addSnow();
    kit::_newImg(door_, folder + "border");
    // The locale's logo; the English one where the pack has none.
    std::string logo = theme_.pack + "/logo/logo_" + kit::_locale();
    // Image names carry no extension, so the file test adds it. With the locale "de" it looks for
    // logo_de.png and falls back to logo_en.
    if (!engine::files().exists(logo + ".png", engine::BaseDir::Temporary)) logo = theme_.pack + "/logo/logo_en";
    auto logoImage = kit::_newImg(door_, logo);
    // Low enough that the logo's top stays on a 320-unit high screen.
    logoImage->setPosition(0, -113);
    tweenGroup()->timer(7500, [logoImage] { kit::Anim::flash(logoImage); }, 0);
    kit::_newImg(door_, folder + "title_bg")->setPosition(0, -80);

    present();
    // The start pose of the entrance: 500 below its place and fully transparent. The easing then
    // carries the door slightly past 0 before it settles.
    door_->setY(500);
    door_->setAlpha(0);
    tweenGroup()->to(door_, {.y = 0, .alpha = 1, .timeMs = 750, .easing = engine::easing::outBack});
    // The door takes taps after 800 ms; a tap beside it is swallowed by the darkener.
    door_->addTapListener([this](const engine::TapEvent&) {
        // True is returned for an early tap too, so it counts as handled although nothing happens.
        if (tappable_) onTap();
        return true;
    });
    // The entrance lasts 750 ms and taps count from 800 ms, so the closing movement in onTap()
    // does not start while the entrance is still moving the door.
    tweenGroup()->timer(kTapsFromMs, [this] { tappable_ = true; });
}

void BriefcaseIntroOverlay::buildEnter(const std::string& folder) {
    kit::_newImg(door_, folder + "start_state");
    auto arrow = kit::_newImg(door_, folder + "arrow");
    // Its point ends inside the open doorway, whose foot is 82 below the middle.
    arrow->setPosition(0, 52);
    kit::TextOption play;
    play.text = kit::S_(theme_.textGroup + "play_now");
    play.size = 24;
    play.font = UiBlockers::getBoldFont();
    // On the sign's body, which lies above the arrow's centre (its point hangs below).
    play.y = 42;
    auto text = kit::Utils::createGlowTextOption(play, "FFFFFF", "bd49af");
    door_->insert(text->group());
    // The arrow drifts from 52 up to 47 and back in each loop. The text shrinks to 95 percent and
    // back over the same 4000 ms, so the two move in step.
    tweenGroup()->to(arrow, {.y = 47, .timeMs = 4000, .easing = engine::easing::continuousLoop, .iterations = 0});
    tweenGroup()->to(text->group(),
                     {.xScale = 0.95, .yScale = 0.95, .timeMs = 4000, .easing = engine::easing::continuousLoop, .iterations = 0});
}

void BriefcaseIntroOverlay::buildRunning(const std::string& folder) {
    auto* game = briefcaseGame();
    const int amount = game ? game->getCurrentSuitCaseAmount() : 0;
    const int max = game ? game->getMaxSuitCaseAmount() : 0;
    kit::_newImg(door_, folder + "wait_state");
    soundManager->playSFX(theme_.pack + "/sounds/intro_door_close");
    // The whole counter as one string, such as "3/12", for counterText(); on screen it is split
    // into two texts because the halves differ in colour.
    counter_ = std::to_string(amount) + "/" + std::to_string(max);
    kit::TextOption count;
    count.size = 28;
    count.font = FNT->numberCondensed();
    count.text = std::to_string(amount);
    count.color = "da8ff4";
    // The right edge of the amount and the left edge of the second part are pinned to the same x,
    // so they join without a gap however many digits they have.
    count.anchorX = 1;
    auto collected = kit::Utils::createTextOption(door_.get(), count);
    count.text = "/" + std::to_string(max);
    count.color = "FFFFFF";
    count.anchorX = 0;
    auto ofMax = kit::Utils::createTextOption(door_.get(), count);
    // The two parts meet at the slash: moved together so the pair stands
    // centred over the line below it.
    const double shift = (collected->field()->width() - ofMax->field()->width()) / 2;
    // With widths of 20 and 50 the pair spans -20 to 50; the shift of -15 brings it to -35 to 35.
    for (const auto& part : {collected, ofMax}) part->group()->setX(part->group()->x() + shift);
    // With 3 of 12 collected the line asks for 9. An amount above the max is shown as 0, not as a
    // negative number.
    needed_ = kit::S_(theme_.textGroup + "needed_briefcase", {{"amount", std::to_string(std::max(0, max - amount))}});
    kit::TextOption needed;
    needed.text = needed_;
    needed.size = 16;
    needed.font = UiBlockers::getBoldFont();
    needed.width = 375;
    needed.y = 40;
    door_->insert(kit::Utils::createDropShadowText(needed, "000000", 0.5, 2)->group());
    kit::TextOption hint;
    hint.text = kit::S_("upsalewheel.tapcollect");
    hint.size = 12;
    hint.font = UiBlockers::getBoldFont();
    hint.y = 130;
    auto tap = kit::Utils::createDropShadowText(hint, "000000");
    door_->insert(tap->group());
    const auto& shown = tap->group();
    // The hint stays transparent for the first second; after that each loop fades it in and out
    // again.
    shown->setAlpha(0);
    tweenGroup()->timer(1000, [this, shown] {
        tweenGroup()->to(shown, {.alpha = 1, .timeMs = 3000, .easing = engine::easing::continuousLoop, .iterations = 0});
    });
}

void BriefcaseIntroOverlay::addSnow() {
    const double width = layoutManager->getWidth(), height = layoutManager->getHeight();
    snow_ = std::make_shared<SnowFlakesClass>(tweenGroup(), width, height);
    // The settled door has its origin in the middle of the screen, so half the height up puts the
    // snow's origin at the top edge: -160 on a screen 320 high.
    snow_->view()->setY(-height / 2);
    door_->insert(snow_->view());
    // The timer ends with the tween group, so a closing before it starts nothing.
    tweenGroup()->timer(kSnowFromMs, [this] {
        // An existing handle ends it here, so a second listener is not added beside the first.
        if (isDestroyed() || snowFrame_ || !snow_ || !view()) return;
        const auto snow = snow_;
        // The listener holds its own share of the snow, so the frames do not depend on snow_.
        snowFrame_ = engine::runtime().addFrameListener(*view(), [snow](const engine::FrameEvent&) { snow->makeSnow(); });
    });
}

void BriefcaseIntroOverlay::stopSnow() {
    if (snowFrame_) engine::runtime().removeFrameListener(snowFrame_);
    // Emptying the handle makes a repeated call harmless and turns isSnowing() false.
    snowFrame_ = {};
}

void BriefcaseIntroOverlay::onTap() {
    // One tap is enough: further taps during the 500 ms of closing are ignored.
    if (pressed_ || isDestroyed()) return;
    pressed_ = true;
    if (!running_) soundManager->playSFX(theme_.pack + "/sounds/intro_door_open");
    getDarkener()->setAlpha(getDarkener()->alpha());
    tweenGroup()->to(getDarkener(), {.alpha = 0, .timeMs = 300});
    // A closed door passes on an empty function, so its tap leads back out and not to the table.
    const auto enter = running_ ? std::function<void()>() : onEnterDeal_;
    tweenGroup()->to(door_, {.y = -200, .alpha = 0, .timeMs = kCloseMs, .easing = engine::easing::inBack,
                             .onComplete = [this, enter](engine::DisplayObject&) {
                                 if (isDestroyed()) return;
                                 // The close ends this transition: nothing of it is read after.
                                 const auto run = enter;
                                 // Hiding comes before run(), because run() may show the table's
                                 // overlay, and hideOverlay() does not say which overlay it means.
                                 uiManager->hideOverlay();
                                 if (run) run();
                             }});
}

void BriefcaseIntroOverlay::destroy() {
    pressed_ = false;
    stopSnow();
    snow_.reset();
    // The first theme's door sounds end with it; the halloween door runs out over the table.
    if (theme_.introStopsSounds && soundManager.exists()) soundManager->stopAll();
    BaseOverlay::destroy();
}
