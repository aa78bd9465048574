/*
 * Draws a tower icon that advertises a prize, with two sets of lights flashing in turn and a
 * pulsing play badge. init builds everything once, and createFullDisplay itself starts the light
 * chain and the pulse, which don't wait for the icon to come into view. The tower can be shown
 * from a picture in the app's resources until the remote one arrives; towerArrived then makes the
 * exchange. Layer order matters throughout: jackpot group, tower, then the top group.
 */
#include "src/view/scenes/lobby/gameIconPrizepot.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/scenes/lobby/jackpotIconKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {

constexpr double kTopLower = 30;  // the top group sits this much lower
constexpr double kTowerRaise = 7;
constexpr double kFrameLightX = 44, kFrameLightY = -92;
// The title stands in the middle of the display, clear of its frame; the
// prize stands on the display's top edge, not over its frame; the play badge
// between the display and the tower's foot, on neither's frame.
constexpr double kDisplayY = 16, kPrizeY = -16, kTitleY = kDisplayY, kPlayY = 50;
constexpr double kPrizepotFreeSpinsY = 100;
constexpr double kPrizepotCorner = -50;
constexpr double kPrizeSize = 105, kPrizeScale = 0.9, kTitleWidth = 100, kTitleSize = 10;
constexpr std::int64_t kHiddenRetryMs = 1000;

}  // namespace

// The private Key leaves this as the way in for outside code, so a shared_ptr owns the icon before
// weak_from_this is used.
std::shared_ptr<GameIconPrizepot> GameIconPrizepot::create(const nlohmann::json& game) {
    return std::make_shared<GameIconPrizepot>(Key{}, game);
}

std::shared_ptr<LobbyItem> newGameIconPrizepot(const nlohmann::json& game) { return GameIconPrizepot::create(game); }

GameIconPrizepot::GameIconPrizepot(Key, const nlohmann::json& game)
    : GameIconBase(game, lockrule::Icon::SecondGeneration) {
    longTouch_ = false;
}

std::string GameIconPrizepot::towerPath() const {
    return "games-live/" + slug_ + "/jackpot_tower" + localePart(*record_) + assetManager->getImageSuffix() + ".png";
}

// ready guards against a second call, which would draw all the groups again and start a second
// pulse and light chain.
void GameIconPrizepot::init() {
    GameIconBase::init();
    if (!content_ || ready) return;
    createFullDisplay(0);
    ready = true;
}

void GameIconPrizepot::createFullDisplay(int) {
    jackpotGrp_ = _newGrp(content_);
    jackpotGrp_->setName("lobby.jackpot.group");
    top_ = _newGrp(content_);
    top_->setY(kTopLower);

    // The tower pictures lie above the jackpot group, under the top group.
    resourceTower_ =
        jackpotkit::resourcePicture(slug_, "jackpot_tower" + localePart(*record_), kTowerWidth, kTowerHeight);
    // The app may have no such picture, in which case the pointer is null and the remote tower's
    // group is inserted further down instead.
    if (resourceTower_) {
        resourceTower_->setY(-kTowerRaise);
        content_->insert(1, resourceTower_);
    }

    _newImg(jackpotGrp_, "jackpot/triple_jackpot_bottom");
    for (const char* name : {"jackpot/light_01", "jackpot/light_02"}) {
        auto left = _newImg(jackpotGrp_, name);
        auto right = _newImg(jackpotGrp_, name);
        left->setPosition(-kFrameLightX, kFrameLightY);
        right->setPosition(kFrameLightX, kFrameLightY);
        right->setXScale(-1);
        // The first pass finds phaseA_ empty and fills it with the light_01 pair; the second puts
        // the light_02 pair into phaseB_. This assigns whole lists, so the display lights can only
        // be appended after the loop.
        auto& phase = phaseA_.empty() ? phaseA_ : phaseB_;
        phase = {left, right};
    }
    for (const auto& light : phaseB_) light->setAlpha(0);

    _newImg(top_, "lobby/prizepot_display")->setY(kDisplayY);
    auto displayLight1 = _newImg(top_, "lobby/prizepot_lights_01");
    auto displayLight2 = _newImg(top_, "lobby/prizepot_lights_02");
    displayLight1->setY(kDisplayY);
    displayLight2->setY(kDisplayY);
    // The numbering crosses over: the display's second light flashes with the frame's first pair,
    // and its first light with the frame's second pair.
    phaseA_.push_back(displayLight2);
    phaseB_.push_back(displayLight1);

    const auto& jackpot = jackpotkit::jackpotAt(*record_, 0);
    prize_ = RemoteSourceImage::create(
        {.url = "prizes/" + engine::json::getString(jackpot, "prize", {}, "GameRecord") + "/prize_small" +
                assetManager->getImageSuffix() + ".png",
         .width = kPrizeSize,
         .height = kPrizeSize,
         .fromContentServer = true});
    prize_->getDisplayGroup()->setScale(kPrizeScale, kPrizeScale);
    prize_->getDisplayGroup()->setY(kPrizeY);
    // The group is inserted right away, so the prize's place among the layers is fixed before its
    // picture arrives, and the title added next lies above it.
    top_->insert(prize_->getDisplayGroup());
    auto title = jackpotkit::goldText(top_, engine::json::getString(jackpot, "prizeTitle", {}, "GameRecord"),
                                      uiManager->getLEDFont(), kTitleSize, kTitleWidth);
    title->group()->setName("lobby.jackpot.prizeTitle");
    title->group()->setY(kTitleY);

    const auto [own, publisher] = drawFreeSpins(content_, kPrizepotFreeSpinsY);
    lightStep();
    // top_ already sits 30 lower, so that is taken off again: -50 - 30 = -80 inside top_, which is
    // -50 in content_.
    drawCornerBadge(top_, own + publisher, kPrizepotCorner, kPrizepotCorner - kTopLower);

    play_ = _newImg(top_, "lobby/play_btn");
    play_->setY(kPlayY);
    pulse();

    createLock();

    std::weak_ptr<GameIconBase> weak = weak_from_this();
    tower_ = RemoteSourceImage::create({.url = towerPath(),
                                        .width = kTowerWidth,
                                        .height = kTowerHeight,
                                        .onLoaded =
                                            [weak](RemoteSourceImage&) {
                                                // The cast holds because the weak pointer was taken
                                                // from this very object. Holding it weakly lets the
                                                // icon go while the tower is still loading.
                                                if (auto self = alive(weak))
                                                    static_cast<GameIconPrizepot&>(*self).towerArrived();
                                            },
                                        .fromContentServer = true});
    tower_->getDisplayGroup()->setY(-kTowerRaise);
    // Without the app's own tower picture the remote one takes its place at once.
    if (!resourceTower_) content_->insert(1, tower_->getDisplayGroup());

    // The button goes above the tower, then the top group above the button, and the badges last.
    button_->view()->toFront();
    top_->toFront();
    raiseBadges();
}

// If there was no resource picture, the remote group has been in place since the display was drawn
// and only the order is renewed. Otherwise the old picture leaves first and the new one takes over
// index 1, just above the jackpot group.
void GameIconPrizepot::towerArrived() {
    if (resourceTower_) {
        resourceTower_->removeSelf();
        resourceTower_ = nullptr;
        content_->insert(1, tower_->getDisplayGroup());
    }
    top_->toFront();
    raiseBadges();
}

// Hidden content only delays the step by a second. phaseANext_ isn't flipped then, so the two sets
// keep alternating once the content shows again.
void GameIconPrizepot::lightStep() {
    if (removed_) return;
    if (!content_->isVisible()) {
        scheduleLightStep(kHiddenRetryMs);
        return;
    }
    jackpotkit::flash(*tween_, phaseANext_ ? phaseA_ : phaseB_);
    phaseANext_ = !phaseANext_;
    scheduleLightStep(jackpotkit::kLightStepMs);
}

void GameIconPrizepot::pulse() {
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    const bool shrink = play_->xScale() > 0.81;
    tween_->to(play_, {.xScale = shrink ? 0.8 : 0.9,
                       .yScale = shrink ? 0.8 : 0.9,
                       .timeMs = shrink ? 1000 : 500,
                       .onComplete = [weak](engine::DisplayObject&) {
                           if (auto self = alive(weak)) static_cast<GameIconPrizepot&>(*self).pulse();
                       }});
}

// Both pictures are null if init stopped before drawing, hence the checks below.
void GameIconPrizepot::removeSelf() {
    if (removed_) return;
    GameIconBase::removeSelf();
    // Pictures that arrive later are dropped.
    if (tower_) tower_->destroy();
    if (prize_) prize_->destroy();
}
