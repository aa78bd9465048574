/*
 * Draws the briefcase game's teaser card and its mini version and registers both under the source
 * of each of the three looks. For the card, loadAssets() requests the pictures, onAssetsComplete()
 * builds the layers from them and subscribes to the game, and from then on each notice from the
 * game runs update(). progress_ holds how many cases the card has shown and requestedCases_ how
 * many have pictures; update() drops the difference between progress_ and the game's count. Both
 * classes subscribe with their own address as the key, so they must unsubscribe before they go,
 * which listening_ keeps track of.
 */
#include "src/view/events-v2/deal-or-no-deal/GameViewTeaserClass.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"
#include "src/view/offersystem/effects/SnowFlakesClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

// The slots' shadow numbers run from 1 to this count, with 0 for none. A higher number in a slot
// would make shadows_.at() throw.
constexpr int kShadows = 3;
constexpr int kGlowBalls = 20;
constexpr std::int64_t kSwingMs = 2000;

// There with `there`, back with `back`, and again, until the group stops it.
void swing(const std::shared_ptr<TweenGroup>& tweens, const std::shared_ptr<engine::DisplayObject>& object,
           engine::transition::Params there, engine::transition::Params back) {
    // The callback is stored in a tween of this group, so a strong pointer would let the group
    // keep itself alive.
    std::weak_ptr<TweenGroup> weak = tweens;
    // The lambda copies both parameter sets before onComplete is assigned. The copies therefore
    // carry no earlier callback, and the chain does not nest deeper with each swing.
    there.onComplete = [weak, object, there, back](engine::DisplayObject&) {
        if (auto group = weak.lock()) swing(group, object, back, there);
    };
    tweens->to(object, there);
}

// The pile stands on the door's floor, its lowest cases inside the door's foot.
constexpr double kPileY = 32;

// loadAssets() and buildPile() must use the same key for a case, and ids count from 1.
std::string caseKey(int id) { return "koffer" + std::to_string(id); }

}  // namespace

namespace briefcasecards {

const BriefcaseCardLook& dealnodeal() {
    // The look is static because registerBriefcaseTeasers() stores its address in factories that
    // run later. Slots are listed in the order the cases fill them: case 1 takes the first entry,
    // case 12 the last.
    static const BriefcaseCardLook look{
        "deal-or-no-deal", "dealnodeal.", "da8ff4",
        {{-2, -2, 2, true, 1}, {-2, -12, 1, false, 0}, {25, -11, 8, false, 2}, {-25, -11, 8, false, 3},
         {-24, -20, 7, false, 0}, {23, -20, 7, false, 0}, {-26, -30, 6, false, 0}, {25, -30, 6, false, 0},
         {-27, -40, 5, true, 0}, {24, -40, 5, true, 0}, {25, -49, 4, true, 0}, {28, -60, 3, false, 0}},
        false};
    return look;
}

const BriefcaseCardLook& halloween() {
    // This pile has 13 slots, one more than the first look, so up to 13 cases can be requested for
    // it.
    static const BriefcaseCardLook look{
        "dond-halloween", "dondhalloween.", "aaeb0d",
        {{-2, -2, 2, true, 1}, {0, -12, 1, true, 0}, {-3, -22, 0, false, 0}, {25, -11, 8, false, 2},
         {-25, -11, 8, true, 3}, {-24, -20, 7, false, 0}, {23, -20, 7, false, 0}, {-26, -30, 6, true, 0},
         {29, -30, 6, false, 0}, {-29, -40, 5, true, 0}, {25, -40, 5, true, 0}, {25, -49, 4, false, 0},
         {-28, -50, 3, true, 0}},
        true};
    return look;
}

// The first card under its own source, with snow and a glowing play-now.
const BriefcaseCardLook& winter() {
    // Starting from a copy means that a change to the first look's slots or text group reaches
    // this one too.
    static const BriefcaseCardLook look = [] {
        BriefcaseCardLook l = dealnodeal();
        l.source = "dond-winter";
        l.snow = true;
        l.playNowSize = 14;
        l.playNowGlowHex = "f228ff";
        return l;
    }();
    return look;
}

}  // namespace briefcasecards

GameViewTeaserDealNoDeal::GameViewTeaserDealNoDeal(std::string teaserSlug, GameViewFrameClass* frame,
                                                   const BriefcaseCardLook& look)
    : GameViewBaseClass(std::move(teaserSlug), frame), look_(look) {
    if (auto* game = briefcaseGame()) progress_ = game->getCurrentSuitCaseAmount();
}

// This repeats the release done in destroy() for a card that goes without that call. After
// destroy() listening_ is false, so the listener is not removed twice.
GameViewTeaserDealNoDeal::~GameViewTeaserDealNoDeal() {
    stopSnow();
    if (listening_ && briefcaseGame()) briefcaseGame()->removeListenerCallback(this);
}

std::string GameViewTeaserDealNoDeal::text(const std::string& key) const { return look_.textGroup + key; }

int GameViewTeaserDealNoDeal::casesWanted() const {
    // A needed count above the pile's slots shows only the slots there are.
    auto* game = briefcaseGame();
    // Without a game the count is 0, and the clamp turns a negative one into 0 as well. Because
    // the result never exceeds the number of slots, buildPile() can look up the slot of each
    // requested case.
    const int needed = game ? game->getMaxSuitCaseAmount() : 0;
    return std::clamp(needed, 0, static_cast<int>(look_.slots.size()));
}

// Example: the card was built with no cases requested and the game now needs 10. Since 0 < 10, the
// load is marked as failed, and this must happen before the base call so that it already finds the
// mark. A lower need leaves the card as it is.
void GameViewTeaserDealNoDeal::inView(bool state) {
    // A record that came after the request needs cases that were not asked
    // for; the card is then built afresh, as after a failed load.
    if (state && content() && !remoteImageLoadFailed() && requestedCases_ < casesWanted()) {
        setRemoteImageLoadFailed(true);
    }
    GameViewBaseClass::inView(state);
}

// The keys given here are the ones the build methods look up later, so both sides must change
// together. Pictures shown several times get one numbered key per copy, such as "shadow1" to
// "shadow3" for the same file.
void GameViewTeaserDealNoDeal::loadAssets() {
    if (!ingameFolderIsSafe("briefcase card")) return;
    auto list = BulkImageList::create();
    addIngame(*list, "logo", logoFile());
    addIngame(*list, "bg_count", "bg_count.png");
    addIngame(*list, "btn_info", "info_btn.png");
    addIngame(*list, "bar_fill", "bar_fill.png").cache = false;
    addIngame(*list, "bar_mask", "bar_mask.png").isMask = true;
    addIngame(*list, "bg_mask", "bg_mask.png").isMask = true;
    addIngame(*list, "btn_amount", "bg_amount.png");
    addIngame(*list, "icon_bg_count", "icon_bg_count.png");
    addIngame(*list, "icon_check", "icon_check.png");
    // The count is fixed at the time of the request. buildPile() relies on it, so a need that
    // changes while the pictures load does not make it look for keys that are not in the list.
    requestedCases_ = casesWanted();
    for (int id = 1; id <= requestedCases_; ++id) addIngame(*list, caseKey(id), "koffer.png");
    for (int n = 1; n <= kShadows; ++n) addIngame(*list, "shadow" + std::to_string(n), "shadow.png");
    // buildAtmosphere() and showCollected() branch on the same flag; a picture moved from one
    // branch to the other here must move there too.
    if (look_.torch) {
        addIngame(*list, "torch", "bg_torch.png");
        addIngame(*list, "torch_flame", "bg_torch_flame.png");
        addIngame(*list, "torch_light", "bg_torch_light.png");
        addIngame(*list, "fog", "fog.png");
        for (int n = 1; n <= kGlowBalls; ++n) addIngame(*list, "glow_ball" + std::to_string(n), "glow_ball.png");
    } else {
        addIngame(*list, "lamp", "lamp.png");
    }
    addIngame(*list, "arrow", "arrow.png");
    addIngame(*list, "bg_door_closed", "bg_door_closed.png");
    addIngame(*list, "bg_door_open", "bg_door_open.png");
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

// The order of the build calls is the drawing order, from back to front. The method can run again
// after a reload, so it first drops the old listener and forgets the objects of the earlier build.
void GameViewTeaserDealNoDeal::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    if (!content()) return;
    if (listening_ && briefcaseGame()) briefcaseGame()->removeListenerCallback(this);
    listening_ = false;
    cases_.clear(), shadows_.clear(), glowBalls_.clear();
    // The count is read again because it may have changed between construction and the end of the
    // load.
    progress_ = briefcaseGame() ? briefcaseGame()->getCurrentSuitCaseAmount() : 0;
    content()->setName("gameview.briefcase." + slug);
    // Below the top bar, the info button on the logo's right end, inside the
    // 110 units of the card that the side bar shows.
    auto logoAndInfo = addLogoAndInfo(list, content(), -92);
    logo_ = logoAndInfo.logo;
    info_ = logoAndInfo.info->view();
    info_->setPosition(36, -106);
    if (look_.snow) addSnowflakes();
    buildTaskPlate(list);
    doorOpen_ = placePicture(list, "bg_door_open", *content());
    doorClosed_ = placePicture(list, "bg_door_closed", *content());
    doorOpen_->setY(-6);
    doorClosed_->setY(-6);
    // Without a torch the arrow is built before the lamp and the pile and lies behind them; with a
    // torch it is built after them and lies in front.
    if (!look_.torch) buildArrow(list);
    buildAtmosphere(list);
    buildCounter(list);
    buildPile(list);
    if (look_.torch) buildArrow(list);
    // One case per slot at most, whatever count the server sent.
    const int collected = std::min(progress_, static_cast<int>(look_.slots.size()));
    // A card without a torch lets the collected cases drop in, one with a torch puts them in place
    // directly. If 5 are collected but only 3 pictures were requested, cases 4 and 5 have no
    // object and addBriefCase() passes over them.
    for (int id = 1; id <= collected; ++id) {
        auto item = briefcase(id);
        if (!look_.torch || !item) {
            addBriefCase(id);
            continue;
        }
        // Cases already collected stand in place, without a drop.
        const auto& slot = look_.slots.at(id - 1);
        item->setY(slot.y);
        item->setVisible(true);
        if (slot.shadow) shadows_.at(slot.shadow - 1)->setAlpha(1);
    }
    // The plate was built before the doors and the counter before the pile, so both have to be
    // raised to stay readable.
    plate_->toFront();
    counter_->toFront();
    std::weak_ptr<Teaser> weak = weak_from_this();
    content()->addTapListener([weak](const engine::TapEvent&) {
        auto self = std::static_pointer_cast<GameViewTeaserDealNoDeal>(weak.lock());
        if (self && !self->isDestroyed()) self->onTap();
        return true;
    });
    if (auto* game = briefcaseGame()) {
        game->addListenerCallback(this, [weak] {
            auto self = std::static_pointer_cast<GameViewTeaserDealNoDeal>(weak.lock());
            if (self) self->update();
        });
        listening_ = true;
        // The build leaves both doors visible and the task text empty. If the game already has its
        // data, this first update() settles them without waiting for the next notice.
        if (game->hasData()) update();
    }
}

// The task text starts empty and is filled in by update(). A missing fill picture is tolerated,
// which is why fill_ is tested before it is used.
void GameViewTeaserDealNoDeal::buildTaskPlate(BulkImageList& list) {
    plate_ = kit::_newGrp(content());
    plate_->setY(110);
    auto bg = placePicture(list, "bg_count", *plate_);
    task_ = kit::Utils::createTextOption(plate_.get(), {.text = "",
                                                        .size = 9.5,
                                                        .font = UiBlockers::getBoldFont(),
                                                        .color = "FFFFFF",
                                                        .y = -8,
                                                        .maxWidth = bg->width() - 14});
    auto bar = kit::_newGrp(plate_);
    bar->setY(8);
    if (auto* fill = list.find("bar_fill"); fill && fill->group) {
        fill_ = fill->group;
        bar->insert(fill_);
        // The fill starts half its width to the left, and update() slides it to the place fillX()
        // gives for the progress. The bar is thus moved under its mask, not scaled.
        fill_->setX(-fill_->width() / 2);
    }
    maskFromList(list, "bar_mask", *bar, 0, 0, "briefcase card");
    // With a fill 100 wide the icon's centre lands at -50 + 12 = -38.
    auto icon = placePicture(list, "icon_bg_count", *plate_);
    // On the bar's left end, inside the panel's rim.
    icon->setPosition(-(fill_ ? fill_->width() : 0) / 2 + 12, 8);
    // The check mark lies exactly over the icon and is shown by showCollected() once all cases are
    // there.
    check_ = placePicture(list, "icon_check", *plate_);
    check_->setPosition(icon->x(), icon->y());
}

void GameViewTeaserDealNoDeal::buildArrow(BulkImageList& list) {
    arrow_ = kit::_newGrp(content());
    arrow_->setY(10);
    placePicture(list, "arrow", *arrow_);
    kit::TextOption play{.text = kit::S_(text("play_now")), .size = look_.playNowSize,
                         .font = UiBlockers::getBoldFont(), .color = "FFFFFF"};
    // The text gets either a glow or a black shadow, never both; an empty glow colour selects the
    // shadow.
    if (look_.playNowGlowHex.empty()) {
        play.shadowColor = "000000";
    } else {
        play.glowColor = look_.playNowGlowHex;
    }
    kit::Utils::createTextOption(arrow_.get(), play);
    // The arrow pulses for ever (animateArrow).
    tweenGroup()->to(arrow_, {.xScale = 1.1, .yScale = 1.1, .timeMs = 1000,
                              .easing = engine::easing::continuousLoop, .iterations = 0});
}

// Both variants live in one group that is masked at the end. lamp_ holds the lamp or the torch,
// depending on the look, which showCollected() has to take into account.
void GameViewTeaserDealNoDeal::buildAtmosphere(BulkImageList& list) {
    atmosphere_ = kit::_newGrp(content());
    atmosphere_->setY(-50);
    if (!look_.torch) {
        lamp_ = kit::_newGrp(atmosphere_);
        auto lamp = placePicture(list, "lamp", *lamp_);
        // The pivot lies near the lamp's top, so it swings as if hung there. It starts at -3
        // degrees, the far end of the swing, so the first move already covers the full way to 3.
        lamp->setAnchor(0.5, 0.15);
        lamp->setRotation(-3);
        swing(tweenGroup(), lamp,
              {.rotation = 3, .timeMs = kSwingMs, .easing = engine::easing::inOutQuad},
              {.rotation = -3, .timeMs = kSwingMs, .easing = engine::easing::inOutQuad});
        maskFromList(list, "bg_mask", *atmosphere_, -12, 0, "briefcase card");
        return;
    }
    lamp_ = kit::_newGrp(atmosphere_);
    placePicture(list, "torch", *lamp_);
    animateTorch(list);
    fog_ = placePicture(list, "fog", *atmosphere_);
    // Two independent tweens run on the fog: a sideways drift of 16 seconds each way and an alpha
    // loop with a time of 4 seconds.
    swing(tweenGroup(), fog_, {.x = -5, .timeMs = 16000, .easing = engine::easing::inOutQuad},
          {.x = 5, .timeMs = 16000, .easing = engine::easing::inOutQuad});
    tweenGroup()->to(fog_, {.alpha = 0.6, .timeMs = 4000, .easing = engine::easing::continuousLoop, .iterations = 0});
    for (int n = 1; n <= kGlowBalls; ++n) {
        auto ball = placePicture(list, ("glow_ball" + std::to_string(n)).c_str(), *atmosphere_);
        ball->setPosition(kit::_random(-50, 50), kit::_random(-25, 25));
        ball->setAlpha(0);
        glowBalls_.push_back(ball);
    }
    animateGlowBalls();
    maskFromList(list, "bg_mask", *atmosphere_, -12, -15, "briefcase card");
}

// The light is placed first and so lies behind the flame. Both take the same time each way, so
// they dim and brighten in step.
void GameViewTeaserDealNoDeal::animateTorch(BulkImageList& list) {
    auto light = placePicture(list, "torch_light", *lamp_);
    auto flame = placePicture(list, "torch_flame", *lamp_);
    light->setAlpha(0.5);
    swing(tweenGroup(), light, {.alpha = 0.2, .timeMs = kSwingMs}, {.alpha = 0.5, .timeMs = kSwingMs});
    swing(tweenGroup(), flame, {.alpha = 0.6, .timeMs = kSwingMs}, {.alpha = 1, .timeMs = kSwingMs});
}

// On each tick every ball draws 0 or 1 at random as its next alpha and fades there. The tick is as
// long as the fade, and a ball is moved only while its alpha is 0, so the jump is not seen.
void GameViewTeaserDealNoDeal::animateGlowBalls() {
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timer(kSwingMs, [weak] {
        auto self = std::static_pointer_cast<GameViewTeaserDealNoDeal>(weak.lock());
        if (!self || self->isDestroyed()) return;
        for (const auto& ball : self->glowBalls_) {
            // An unseen ball comes up somewhere else.
            if (ball->alpha() <= 0) ball->setPosition(kit::_random(-50, 50), kit::_random(-25, 25));
            self->tweenGroup()->to(ball, {.alpha = kit::_random(0, 1) ? 1.0 : 0.0, .timeMs = kSwingMs});
        }
    }, 0, true);
}

void GameViewTeaserDealNoDeal::buildCounter(BulkImageList& list) {
    counter_ = kit::_newGrp(content());
    // Its right end inside the side bar's frame.
    counter_->setPosition(24, 65);
    placePicture(list, "btn_amount", *counter_);
    const std::string max = std::to_string(briefcaseGame() ? briefcaseGame()->getMaxSuitCaseAmount() : 0);
    // The collected count is anchored at its right end and the needed count at its left, so both
    // meet at the same point and "7" or "12" sits flush against "/12" without moving it.
    count_ = kit::Utils::createTextOption(counter_.get(), {.text = std::to_string(progress_),
                                                           .size = 14,
                                                           .font = FNT->numberCondensed(),
                                                           .color = look_.countHex,
                                                           .maxWidth = 18,
                                                           .anchorX = 1});
    max_ = kit::Utils::createTextOption(counter_.get(), {.text = "/" + max,
                                                         .size = 14,
                                                         .font = FNT->numberCondensed(),
                                                         .color = "FFFFFF",
                                                         .anchorX = 0});
}

void GameViewTeaserDealNoDeal::buildPile(BulkImageList& list) {
    // The pile stands on the door's threshold: its lowest cases end on the
    // door's lower frame, not over it and the counter below.
    shadowGroup_ = kit::_newGrp(content());
    shadowGroup_->setPosition(0, kPileY + 5);
    // This alpha applies on top of each shadow's own, so a shadow switched to 1 still shows at
    // 0.4.
    shadowGroup_->setAlpha(0.4);
    for (int n = 1; n <= kShadows; ++n) {
        auto shadow = placePicture(list, ("shadow" + std::to_string(n)).c_str(), *shadowGroup_);
        // A shadow takes the position of the slot that carries its number and stays invisible
        // until that slot's case arrives.
        for (const auto& slot : look_.slots) {
            if (slot.shadow == n) shadow->setPosition(slot.x, slot.y);
        }
        shadow->setAlpha(0);
        shadows_.push_back(shadow);
    }
    swing(tweenGroup(), shadowGroup_, {.x = 2, .timeMs = kSwingMs, .easing = engine::easing::inOutQuad},
          {.x = -2, .timeMs = kSwingMs, .easing = engine::easing::inOutQuad});
    pile_ = kit::_newGrp(content());
    pile_->setPosition(0, kPileY);
    // The pile stays hidden until showCollected() decides between it and the open door.
    pile_->setVisible(false);
    // The loop runs to the requested count and not to the game's current need, because only these
    // cases have pictures in the list.
    for (int id = 1; id <= requestedCases_; ++id) {
        const auto& slot = look_.slots.at(id - 1);
        auto item = placePicture(list, caseKey(id).c_str(), *pile_);
        item->setPosition(slot.x, kCaseAboveY);
        // Out of sight above the screen until it drops.
        item->setVisible(false);
        if (slot.mirrored) item->setScale(-1, 1);
        cases_.push_back(item);
    }
    // Lower depths end in front; of two equal ones the higher number behind.
    for (int depth = 0; depth <= 8; ++depth) {
        // Each toBack() puts a case behind those already handled, so depth 8 ends up rearmost. A
        // depth outside 0 to 8 would be skipped and keep its place from the insertion.
        for (std::size_t i = 0; i < cases_.size(); ++i) {
            if (look_.slots.at(i).depth == depth) cases_[i]->toBack();
        }
    }
}

// Ids count from 1 while cases_ counts from 0. Callers must expect null, since more cases can be
// collected than pictures were requested.
std::shared_ptr<engine::DisplayObject> GameViewTeaserDealNoDeal::briefcase(int id) const {
    if (id < 1 || id > static_cast<int>(cases_.size())) return nullptr;
    return cases_[id - 1];
}

void GameViewTeaserDealNoDeal::addBriefCase(int id) {
    auto item = briefcase(id);
    // Only the cases whose pictures were asked for; the rest at a later showing.
    if (!item || isDestroyed()) return;
    const auto& slot = look_.slots.at(id - 1);
    // The shadow appears as soon as the case starts to fall, not when it lands.
    if (slot.shadow) shadows_.at(slot.shadow - 1)->setAlpha(1);
    item->setVisible(true);
    std::weak_ptr<engine::DisplayObject> weak = item;
    tweenGroup()->to(item, {.y = slot.y, .easing = engine::easing::inCubic,
                            .onComplete = [weak](engine::DisplayObject&) {
                                auto landed = weak.lock();
                                if (!landed) return;
                                kit::Anim::flash(landed, 10);
                                kit::Anim::rotaShake(landed, 1, 200);
                            }});
}

// Bar and door are brought up to date first, then the pile. Once all cases are collected the pile
// is put away and the method ends; otherwise only cases not yet shown are dropped.
void GameViewTeaserDealNoDeal::update() {
    if (isDestroyed() || !content()) return;
    auto* game = briefcaseGame();
    if (!game) return;
    const int collected = game->getCurrentSuitCaseAmount();
    const int needed = game->getMaxSuitCaseAmount();
    if (fill_) {
        std::weak_ptr<engine::DisplayObject> fill = fill_;
        tweenGroup()->to(fill_, {.x = fillX(fill_->width(), game->getCurrentProgress()),
                                 .onComplete = [fill](engine::DisplayObject&) {
                                     if (auto f = fill.lock()) kit::Anim::flash(f, 0.4);
                                 }});
    }
    const bool all = collected >= needed;
    showCollected(all);
    const std::string amount = std::to_string(needed);
    if (all) {
        task_->setText(kit::S_(text("collected_amount"), {{"amount", amount}}));
        return reset();
    }
    task_->setText(kit::S_(text("collect_amount"), {{"amount", amount}}));
    if (progress_ >= collected) return;
    const int shown = std::min(collected, static_cast<int>(look_.slots.size()));
    // With 3 shown and 5 collected, cases 4 and 5 drop and the counter reads 5; a second notice
    // with the same count drops none. The loop stops at the number of slots, but progress_ and the
    // counter keep the full count.
    for (int id = progress_ + 1; id <= shown; ++id) addBriefCase(id);
    progress_ = collected;
    count_->setText(std::to_string(collected));
}

// While collecting, the closed door shows with pile and counter; afterwards the open door shows
// with arrow and check mark. The lamp goes with the closed door, whereas the torch stays in both
// states and only its fog and glow balls wait for the open door.
void GameViewTeaserDealNoDeal::showCollected(bool all) {
    doorOpen_->setVisible(all);
    doorClosed_->setVisible(!all);
    check_->setVisible(all);
    arrow_->setVisible(all);
    pile_->setVisible(!all);
    counter_->setVisible(!all);
    if (!look_.torch) {
        lamp_->setVisible(!all);
        return;
    }
    fog_->setVisible(all);
    for (const auto& ball : glowBalls_) ball->setVisible(all);
}

void GameViewTeaserDealNoDeal::reset() {
    for (const auto& item : cases_) {
        // The drop has to be cancelled before the case is moved up, or a tween still running would
        // pull it back down to its slot.
        tweenGroup()->cancel(item);
        item->setY(kCaseAboveY);
        item->setVisible(false);
    }
    for (const auto& shadow : shadows_) shadow->setAlpha(0);
    // Counting from 0 again makes the next update() of an unfinished round drop its cases from the
    // first one on.
    progress_ = 0;
    if (count_) count_->setText("0");
}

std::string GameViewTeaserDealNoDeal::briefcaseTeaserCounterText() const {
    return count_ && max_ ? count_->text() + max_->text() : std::string();
}

std::string GameViewTeaserDealNoDeal::briefcaseTeaserTaskText() const { return task_ ? task_->text() : std::string(); }

void GameViewTeaserDealNoDeal::onTap() { teaserManager->touchOnTeaserSimple("dealnodealevent", ""); }

// A rebuilt card calls this again, so the earlier frame listener and the earlier flakes are
// removed before new ones are made.
void GameViewTeaserDealNoDeal::addSnowflakes() {
    stopSnow();
    if (snowFlakes_) snowFlakes_->view()->removeSelf();
    snowFlakes_ = std::make_shared<SnowFlakesClass>(tweenGroup(), 100, view()->height() - 10);
    const double top = -layoutManager->getHeight() / 2 + 10;
    // On the panel only: flakes drifting past its edges are not drawn, and
    // never stretch the side bar's box past the screen.
    if (auto clip = content() ? clippedToPanel(content()->children().size()) : nullptr) {
        clip->insert(snowFlakes_->view());
        // The content's own offset is taken off, so the snow lands where the other branch puts it:
        // with top at -310 and the content at y 40, the flakes sit at -350.
        snowFlakes_->view()->setPosition(-content()->x(), top - content()->y());
    } else {
        snowFlakes_->view()->setY(top);
        view()->insert(snowFlakes_->view());
    }
    // On the card's tween group: a card destroyed before it starts none.
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timer(kSnowFromMs, [weak] {
        auto self = std::static_pointer_cast<GameViewTeaserDealNoDeal>(weak.lock());
        // If the card is rebuilt before the delay is over, two timers are pending. The first to
        // fire adds the frame listener and the second finds it set and returns.
        if (!self || self->isDestroyed() || self->snowFlakesFraming_ || !self->snowFlakes_) return;
        // The frame listener holds its own copy of the pointer, so these flakes stay alive until
        // stopSnow() removes it.
        const auto snow = self->snowFlakes_;
        self->snowFlakesFraming_ =
            engine::runtime().addFrameListener(*self->view(), [snow](const engine::FrameEvent&) { snow->makeSnow(); });
    });
}

// Clearing the handle makes repeated calls harmless and lets a later timer add a listener again.
void GameViewTeaserDealNoDeal::stopSnow() {
    if (snowFlakesFraming_) engine::runtime().removeFrameListener(snowFlakesFraming_);
    snowFlakesFraming_ = {};
}

// The card's own listeners are released before the base class takes the card down, so no frame or
// game notice reaches a half-destroyed card.
void GameViewTeaserDealNoDeal::destroy() {
    stopSnow();
    if (listening_ && briefcaseGame()) briefcaseGame()->removeListenerCallback(this);
    listening_ = false;
    GameViewBaseClass::destroy();
}

GameViewMiniTeaserDealNoDeal::GameViewMiniTeaserDealNoDeal(std::string teaserSlug, bool countChangesOnly)
    : GameViewMiniBaseClass(std::move(teaserSlug)), countChangesOnly_(countChangesOnly) {}

GameViewMiniTeaserDealNoDeal::~GameViewMiniTeaserDealNoDeal() {
    if (listening_ && briefcaseGame()) briefcaseGame()->removeListenerCallback(this);
}

// A repeated load returns early and does not subscribe twice. The current count is noted before
// subscribing, so cases collected earlier are not announced as new.
void GameViewMiniTeaserDealNoDeal::onAssetsComplete(BulkImageList& list) {
    GameViewMiniBaseClass::onAssetsComplete(list);
    auto* game = briefcaseGame();
    if (!game || listening_) return;
    noted_ = game->getCurrentSuitCaseAmount();
    std::weak_ptr<Teaser> weak = weak_from_this();
    game->addListenerCallback(this, [weak] {
        auto self = std::static_pointer_cast<GameViewMiniTeaserDealNoDeal>(weak.lock());
        if (self) self->update();
    });
    listening_ = true;
}

// An active teaser returns before the count is noted. If it goes from 3 to 4 in that time, the
// first notice after it turns inactive still finds a difference and announces it. Without
// countChangesOnly_ each notice flashes and the badge is left alone.
void GameViewMiniTeaserDealNoDeal::update() {
    auto* game = briefcaseGame();
    if (isDestroyed()) {
        if (listening_ && game) game->removeListenerCallback(this);
        listening_ = false;
        return;
    }
    if (isActive() || !game) return;
    if (countChangesOnly_) {
        const int count = game->getCurrentSuitCaseAmount();
        if (count == noted_) return;
        noted_ = count;
        if (badge()) badge()->setCount(1);
    }
    if (bg()) kit::Anim::flash(bg(), 0.4);
    ++flashes_;
}

void GameViewMiniTeaserDealNoDeal::destroy() {
    if (listening_ && briefcaseGame()) briefcaseGame()->removeListenerCallback(this);
    listening_ = false;
    GameViewMiniBaseClass::destroy();
}

// The factories capture the address of a look, which therefore has to outlive the registry. The
// mini teaser receives the torch flag as its countChangesOnly, so only the look with a torch sets
// the badge and flashes on a changed count alone.
void registerBriefcaseTeasers(TeaserClassRegistry& teasers) {
    for (const BriefcaseCardLook* look :
         {&briefcasecards::dealnodeal(), &briefcasecards::halloween(), &briefcasecards::winter()}) {
        teasers.addGameView(look->source, [look](const std::string& slug, GameViewFrameClass& frame) {
            return std::make_shared<GameViewTeaserDealNoDeal>(slug, &frame, *look);
        });
        teasers.add(look->source, TeaserKind::GameViewMini, [look](const std::string& slug) {
            return std::make_shared<GameViewMiniTeaserDealNoDeal>(slug, look->torch);
        });
    }
}
