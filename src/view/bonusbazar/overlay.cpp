/*
 * Builds the bazar panel from the manager's theme, item count and rewards, and runs the one-way
 * step from the tiles to the received screen. init resets the state of a showing and calls
 * createLayer, which fills tiles_ and both groups. A tap on an active button goes through claim to
 * the manager, whose answer reaches onClaimed and swaps the groups with switchGroup. A position in
 * tiles_ links a button to its data, so the vector must keep its order while a showing lasts.
 * destroy cancels tweens_ and drops showing_, which turns late answers away.
 */
#include "src/view/bonusbazar/overlay.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace jr = engine::json;
namespace ease = engine::easing;

namespace {

constexpr const char* kContext = "bonus bazar overlay";
constexpr const char* kGlowOrange = "ff7800";
constexpr const char* kDarkGlow = "000000";
constexpr const char* kLockedLabel = "3c0009";
constexpr double kTileY = 30;
constexpr double kCounterY = -98;
constexpr double kTextBoxWidth = 129;

// Bold white numbers and received texts with the orange glow.
kit::TextOption glowing(std::string text, double size, double y = 0) {
    return {.text = std::move(text), .size = size, .font = FNT->bold(), .color = "FFFFFF", .y = y,
            .glowColor = kGlowOrange, .glowSize = 6, .glowStrength = 0.8};
}

}  // namespace

void BonusBazarOverlay::init(const OverlayParams& params) {
    // The frame's init first: it destroys a view still present, and with it
    // what that showing had.
    BaseOverlay::init(params);
    theme_ = bonusBazarManager->getTheme();
    tweens_ = TweenGroup::create();
    claimed_ = false;
    // createLayer takes a tile's position from tiles_.size(), so entries left from an earlier
    // showing would shift the new tiles and use up the limit of three.
    tiles_.clear();
    itemAmount_.reset();
    // The number is not read, the object's lifetime is what counts: claim keeps a weak pointer to
    // it, which expires once destroy or the next init lets go of it.
    showing_ = std::make_shared<int>(0);
    if (auto darkener = getDarkener()) darkener->setName("bonusbazar.background");
    // The theme is the folder part of the picture paths that image() puts together, so it is
    // checked before the first picture is asked for.
    if (kit::isSafeAssetPath(theme_)) {
        createLayer();
    } else {
        engine::log::warn(std::string(kContext) + ": the theme \"" + theme_ + "\" names no pack folder; nothing to show");
        // The close button is made in createLayer, which did not run, so a tap on the background
        // has to be the way out.
        enableBackgroundTapClose();
    }
    present();
}

void BonusBazarOverlay::destroy() {
    // tweens_ is null until the first init, hence the test. showing_ is dropped before the base
    // tears the view down, so an answer that comes in from here on finds it expired.
    if (tweens_) tweens_->cancelAll();
    showing_.reset();
    BaseOverlay::destroy();
}

void BonusBazarOverlay::createLayer() {
    auto& content = *this->content();
    content.insert(kit::_newImg(image("bg")));
    auto logo = kit::_newImg(image("logo/logo_" + localizationManager->getLocaleShort()));
    logo->setY(-135);
    content.insert(logo);
    // Measured from the content's middle: on a 960 x 640 screen right is 450 and top is -290, 30
    // inside the corner.
    const double right = kit::_screenWidth() / 2 - 30, top = -kit::_screenHeight() / 2 + 30;
    auto close = kit::_newImg(image("close_btn"));
    close->setName("bonusbazar.close");
    close->setPosition(right, top);
    close->addTapListener([this](const engine::TapEvent&) {
        // The close asks the busy question: a claim under way keeps the bazar.
        if (!isDestroyed()) uiManager->closeByPlayer();
        return true;
    });
    content.insert(close);
    auto info = kit::_newImg(image("info_btn"));
    info->setName("bonusbazar.info");
    info->setPosition(right - 45, top);
    info->addTapListener([this](const engine::TapEvent&) {
        if (!isDestroyed()) openHelp();
        return true;
    });
    content.insert(info);

    tileGroup_ = kit::_newGrp(this->content());
    receivedGroup_ = kit::_newGrp(this->content());
    // The received group waits one screen width to the left until switchGroup("2") slides it to x
    // 0.
    receivedGroup_->setX(-kit::_screenWidth());

    // The item counter: plate, count and icon come in one after another.
    auto counter = kit::_newGrp(tileGroup_);
    counter->setY(kCounterY);
    auto plate = kit::_newImg(counter, image("heart_amount_bg"));
    plate->setXScale(0.01);
    tweens_->to(plate, {.xScale = 1, .timeMs = 700, .delayMs = 150, .easing = ease::outQuart});
    updateItemAmounts(bonusBazarManager->getCollectedItems(), *counter, true);
    auto icon = kit::_newImg(counter, image("heart_icon"));
    icon->setX(-plate->width() / 2);
    icon->setScale(0.01, 0.01);
    tweens_->to(icon, {.xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 450, .easing = ease::outQuart});

    // The tiles of the rewards there are, the first three at most.
    const json& rewards = bonusBazarManager->getRewards();
    const auto items = bonusBazarManager->getCollectedItems();
    // Indexed by tile position, so the middle fills first, then the left, then the right: one tile
    // stands at 0, a second at -158, a third at 158.
    const double place[kMostTiles] = {0, -kTileSpacing, kTileSpacing};
    if (rewards.is_array()) {
        std::size_t beyond = 0;
        for (const json& reward : rewards) {
            if (!reward.is_object()) continue;
            // A tile whose price or value is out of range would read "0" on a
            // locked tile or "-2 hours": it is left out before the tiles count.
            const auto held = [&reward](const char* key) -> std::optional<double> {
                // A number goes through the range check, and an empty result from it makes the
                // loop skip the whole reward.
                const json& v = jr::field(reward, key);
                if (!v.is_number()) return jr::getNumber(reward, key, 0, kContext);  // missing: 0, as before
                return jr::numberInRange(v.get<double>(), jr::range::kAmount, std::string("bonus bazar:") + key);
            };
            const auto price = held("costs"), value = held("value");
            if (!price || !value) continue;
            // The limit is tested after the checks above, so beyond counts usable rewards alone:
            // five good ones and a broken one give three tiles and a count of 2.
            if (static_cast<int>(tiles_.size()) == kMostTiles) {
                ++beyond;
                continue;
            }
            TileData data;
            data.price = *price;
            data.rewardId = jr::field(reward, "rewardId");
            data.rewardSlug = bonusbazar::rewardKey(reward);
            data.value = *value;
            data.texts = bonusbazar::getRewardTexts(data.rewardSlug, data.value);
            // Read before the push, so it is the index the new entry gets.
            const int position = static_cast<int>(tiles_.size());
            tiles_.push_back(std::move(data));
            // The test includes equality: with 20 items a price of 20 is claimable and 21 is
            // locked. The reference to tiles_.back() is used during this call alone, so later
            // growth of the vector does not matter.
            auto tile = createRewardBox(tiles_.back(), position, tiles_.back().price <= static_cast<double>(items));
            tile->setScale(0.4, 0.2);
            tile->setY(kTileY);
            tweens_->to(tile, {.xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 150, .easing = ease::outQuart});
            // Runs beside the tween above on another property: the tile grows from 150 to 550 ms
            // and slides out of the middle from 300 to 700 ms.
            tweens_->to(tile, {.x = place[position], .timeMs = 400, .delayMs = 300, .easing = ease::outBounce});
        }
        if (beyond > 0)
            engine::log::warn(fmt::format("bonus bazar: {} rewards beyond the {} tiles the panel holds were left out",
                                          beyond, kMostTiles));
    }
    kit::Utils::bounce(this->content());
}

std::shared_ptr<engine::Group> BonusBazarOverlay::createRewardBox(const TileData& data, int position, bool claimable) {
    auto tile = kit::_newGrp(tileGroup_);
    // Names count from 1 and positions from 0: position 0 is "bonusbazar.tile.1".
    const std::string name = "bonusbazar.tile." + std::to_string(position + 1);
    tile->setName(name);
    kit::_newImg(tile, image("item_tile_bg"));
    auto picture = rewardPicture(data.texts, *tile);
    picture->setScale(0.85, 0.85);
    picture->setY(-8);
    for (const auto& [text, size, y] : {std::tuple{data.texts.title, 12.0, -72.0}, {data.texts.subtitle, 10.0, -55.0}}) {
        kit::Utils::createTextOption(tile.get(), {.text = text, .size = size, .font = FNT->regular(), .color = "FFFFFF",
                                                  .y = y, .glowColor = kDarkGlow, .glowSize = 4, .glowStrength = 0.8,
                                                  .maxHeight = 18, .maxAreaWidth = kTextBoxWidth});
    }
    auto priceIcon = kit::_newImg(tile, image("heart_icon"));
    priceIcon->setScale(0.8, 0.8);
    priceIcon->setPosition(-14, 42);
    // The price is held as a double, already range-checked in createLayer. Going through
    // wholeNumber makes the label read "20" and not "20.000000".
    auto price = glowing(std::to_string(jr::wholeNumber(data.price, 0, jr::range::kAmount, "bonus bazar:costs")), 16, 42);
    price.x = 10;
    kit::Utils::createTextOption(tile.get(), price);

    auto button = kit::_newGrp(tile);
    button->setName(name + ".claim");
    button->setY(72);
    kit::_newImg(button, image(claimable ? "cta_btn_activ" : "cta_btn_inactiv"));
    kit::Utils::createTextOption(button.get(), {.text = kit::S_("bonusbazar.claim_text"), .size = 13,
                                                .font = FNT->bold(), .color = claimable ? "FFFFFF" : kLockedLabel,
                                                // A locked label moves right of the lock.
                                                .x = claimable ? 0.0 : 6.0, .maxWidth = claimable ? 84.0 : 72.0});
    if (!claimable) {
        auto lock = kit::_newImg(button, image("lock_icon"));
        lock->setName(name + ".lock");
        // On the button's left end, inside its rounded edge and clear of the label.
        lock->setX(-36);
        // A locked button answers the tap itself and never reaches claim.
        button->addTapListener([](const engine::TapEvent&) { return true; });
        return tile;
    }
    // Captures the position and not the TileData reference, which would dangle if tiles_ grew
    // after this tile was made.
    button->addTapListener([this, position](const engine::TapEvent&) {
        if (!isDestroyed()) claim(position);
        return true;
    });
    return tile;
}

std::shared_ptr<engine::DisplayObject> BonusBazarOverlay::rewardPicture(const bonusbazar::RewardTexts& texts,
                                                                        engine::Group& parent) const {
    // The empty group accepts the callers' setScale and setY just as a picture does, so neither
    // needs a special case.
    if (texts.picture.empty()) return kit::_newGrp(&parent);
    return kit::_newImg(&parent, image("rewards/" + texts.picture));
}

void BonusBazarOverlay::updateItemAmounts(std::int64_t amount, engine::Group& container, bool fadeIn) {
    // The old text goes first, so a second call replaces the number where it would otherwise draw
    // over it. Without fadeIn the new one is visible at once.
    if (itemAmount_) itemAmount_->group()->removeSelf();
    itemAmount_ = kit::Utils::createTextOption(&container, glowing(std::to_string(amount), 18));
    itemAmount_->group()->setName("bonusbazar.items");
    if (!fadeIn) return;
    itemAmount_->group()->setAlpha(0);
    tweens_->to(itemAmount_->group(), {.alpha = 1, .timeMs = 400, .delayMs = 400});
}

void BonusBazarOverlay::claim(int position) {
    // claimed_ turns true when an answer arrives, not when a claim is sent, so a second tap before
    // the answer passes this test and reaches the manager again.
    if (claimed_ || position < 0 || position >= static_cast<int>(tiles_.size())) return;
    auto& tile = tiles_[static_cast<std::size_t>(position)];
    // Worked out afresh from the stored key and value; onClaimed later hands these texts to the
    // received screen.
    tile.texts = bonusbazar::getRewardTexts(tile.rewardSlug, tile.value);
    const std::weak_ptr<int> showing = showing_;
    bonusBazarManager->claimReward(*tile.rewardId, [this, showing, position](const json&) {
        // The order matters. If the overlay is gone, showing has expired with it and the test
        // stops before touching this. If the overlay was initialised again, isDestroyed() alone
        // could not tell that the answer belongs to the earlier showing, and the position would
        // point into the new tiles.
        if (showing.expired() || isDestroyed()) return;
        onClaimed(position);
    });
}

void BonusBazarOverlay::onClaimed(int position) {
    // A second answer (a claim allowed again after the guard's window) finds
    // the received screen already shown.
    if (claimed_) return;
    claimed_ = true;
    // The tiles start to leave, the received group is filled while it is still off the screen, and
    // then it slides in. Closing by a background tap is enabled once the reward is on its way.
    switchGroup("1");
    createRewardGroup(tiles_[static_cast<std::size_t>(position)].texts);
    switchGroup("2");
    enableBackgroundTapClose();
    connectionManager->makeHeartbeat();
}

void BonusBazarOverlay::createRewardGroup(const bonusbazar::RewardTexts& texts) {
    auto& group = *receivedGroup_;
    auto receive = kit::Utils::createTextOption(&group, glowing(kit::S_("bonusbazar.you_receive_text"), 18, -92));
    receive->group()->setName("bonusbazar.you_receive_text");
    kit::Utils::createTextOption(&group, glowing(texts.title, 26, -62));
    kit::Utils::createTextOption(&group, glowing(texts.subtitle, 20, -36));
    auto picture = rewardPicture(texts, group);
    picture->setY(32);
    picture->setScale(0.01, 0.01);
    tweens_->to(picture, {.xScale = 1.3, .yScale = 1.3, .timeMs = 400, .delayMs = 450, .easing = ease::outQuart});
    auto next = kit::Utils::createTextOption(&group, glowing(kit::S_("bonusbazar.tab_to_continue_text"), 14,
                                                             kit::_screenHeight() / 2 + 20));
    // On a 640 high screen the line rises from y 340, below the edge, to 280. It starts at 850 ms,
    // just when the picture's 450 ms delay and 400 ms growth are over.
    tweens_->to(next->group(), {.y = kit::_screenHeight() / 2 - 40, .timeMs = 400, .delayMs = 850,
                                .easing = ease::outQuart});
}

void BonusBazarOverlay::switchGroup(const std::string& layerId) {
    // "1" means the tiles going out, and any other id the received group coming in. The group is
    // null when createLayer did not run.
    const auto& group = layerId == "1" ? tileGroup_ : receivedGroup_;
    if (!group) return;
    // Ends a slide still under way on this group, so that two tweens do not both set its x.
    tweens_->cancel(group);
    const bool away = layerId == "1";
    // The tiles leave for good once a reward is claimed: hidden once off the
    // screen, their buttons are out of reach there too.
    tweens_->to(group, {.x = away ? -kit::_screenWidth() : 0.0, .timeMs = 600, .easing = ease::outQuart,
                        .onComplete = [away](engine::DisplayObject& moved) {
                            if (away) moved.setVisible(false);
                        }});
}

void BonusBazarOverlay::openHelp() {
    const auto help = eventManager->getInfoTeaserBySlug(theme_);
    // Without a help record the bazar stays open.
    if (!help.record) return;
    // Record and slug are copied into locals before the overlay is hidden, and no member is used
    // after that, so the last call does not depend on this showing.
    const json record = *help.record;
    const std::string eventSlug = help.eventSlug;
    uiManager->hideOverlay();
    teaserManager->openInfoTeaser(record, eventSlug, {}, true);
}

void registerBonusBazarOverlay(OverlayRegistry& registry) {
    // The lambda makes a new overlay on each call, so two calls share no tiles or claim state.
    registry.add(BonusBazarOverlay::kName, [] { return std::make_shared<BonusBazarOverlay>(); });
}
