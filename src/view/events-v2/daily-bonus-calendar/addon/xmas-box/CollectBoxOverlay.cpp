/*
 * Shows a won gift box as an overlay and walks through it in one direction: closed box, opening,
 * rewards in turn, collect button. init reads the rewards and builds the first stage, a tap leads
 * to openBox, and that replaces the stage and starts showReward, which calls itself by timer until
 * showCollect ends the row. The flags opened_ and collected_ let the two taps count once. stage_
 * is shared by these steps and is swapped during opening, so later steps must build into the
 * current one.
 */
#include "src/view/events-v2/daily-bonus-calendar/addon/xmas-box/CollectBoxOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Property.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/CalendarText.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/xmas18/DecoStar.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using engine::Prop;
using nlohmann::json;

namespace dbc {

namespace {

// Keeps the banner inside the screen in makeStage. With a screen 640 high and a plate of 80, the
// banner's centre may go no higher than -320 + 40 + 4 = -276. A card of 400 puts it at -200, on
// the card's edge; a card of 600 would ask for -300 and gets -276.
constexpr double kBannerMargin = 4;
// The timers are named so that a later step can stop them: opening stops the shaking, the next
// reward stops the ray, and a chips reward stops the wobble.
constexpr const char* kShakeTimer = "giftshake";
constexpr const char* kRayTimer = "ray";
constexpr const char* kWobbleTimer = "transform";
constexpr std::int64_t kRayTurnMs = 5000;
// Negative y is upwards, and showReward takes the smaller of two values. A picture 80 high gives
// -40 - 21 = -61, so the label stays at -70; one 200 high gives -121 and lifts the label there.
constexpr double kLabelY = -70, kLabelGap = 21;  // the reward label above its picture
constexpr double kCollectY = 92;

// The object test has to come first, because value() of nlohmann json throws on anything but an
// object. A missing type or one that is not a string gives an empty text.
std::string boxRewardType(const json& reward) {
    return reward.is_object() && reward.value("type", json()).is_string() ? reward["type"].get<std::string>() : "";
}

// The amount as text for the translated labels. An amount that is missing or sent as a string
// gives an empty text, not "0"; numberOf below gives 0 in the same case.
std::string boxRewardAmount(const json& reward) {
    const auto& amount = reward.is_object() ? reward.value("amount", json()) : json();
    return amount.is_number() ? std::to_string(engine::json::wholeNumber(amount.get<double>(), 0, engine::json::range::kAmount, "xmas box:amount")) : "";
}

double numberOf(const json& reward) {
    const auto& amount = reward.is_object() ? reward.value("amount", json()) : json();
    return amount.is_number() ? amount.get<double>() : 0;
}

std::string boxFont() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getThemeFont() : kit::TextOption{}.font;
}

// The picture of a reward; empty for a type that would not make a safe name.
std::string pictureOf(const std::string& type, bool& onRay) {
    // Set before any return, so the caller gets a definite answer for unknown types too.
    onRay = type == "Tombola" || type == "QuilloStars";
    if (type == "Tombola") return themeImage("addon/xmas-box/tombola_reward");
    if (type == "QuilloStars") return themeImage("addon/xmas-box/winter_reward");
    std::string name = "calendar/buy_layer/reward_" + type;
    if (type == "LoyaltyPoints") {
        if (dataManager->isSorvaneApp()) name += "_zk";
        else if (dataManager->isTolvaneApp()) name += "_tolvane";
    }
    // The type comes out of the item's record and becomes part of a file name, hence the check
    // before use. An empty type is caught separately, since the name would otherwise be just the
    // bare prefix. The refusal is logged and the reward is still shown, without its picture.
    if (type.empty() || !kit::isSafeAssetPath(name)) {
        engine::log::warn("dbc: the gift box has no picture for the reward type \"" + type + "\"");
        return {};
    }
    return themeImage(name);
}

}  // namespace

std::string CollectBoxOverlay::rewardLabel(const json& reward) {
    const std::string type = boxRewardType(reward);
    const std::string amount = boxRewardAmount(reward);
    if (type == "Chips") return kit::S_("rewards.reward_short_chips", {{"amount", kit::Utils::formatNumber(numberOf(reward))}});
    // The ticket label is fixed at one and does not read the amount.
    if (type == "Raffle" || type == "RaffleTicket") return "1x " + calendarText("quillo_ticket");
    if (type == "XpBooster" || type == "Premium") {
        // The amount is in seconds and is cut to full hours: 7199 gives 1 and the singular text,
        // 7200 gives 2 and the plural. Anything under two hours, a missing amount included, reads
        // as one hour.
        const auto hours = engine::json::wholeNumber(std::floor(numberOf(reward) / 3600), 0, engine::json::range::kSeconds);
        return hours < 2 ? kit::S_("rewards.reward_short_hour") : kit::S_("rewards.reward_short_hours", {{"hours", hours}});
    }
    if (type == "Tombola") return kit::S_("rewards.reward_short_tombola", {{"amount", amount}});
    if (type == "QuilloStars") return kit::S_("rewards.reward_short_quillostars", {{"amount", amount}});
    if (type == "LoyaltyPoints") return kit::S_("rewards.reward_short_loyaltypoints", {{"amount", amount}});
    if (type == "TreasureCards") return kit::S_("rewards.reward_short_treasure_cards", {{"amount", amount}});
    if (type == "MatchThree") return kit::S_("rewards.reward_short_match_three", {{"amount", amount}});
    return {};
}

// Builds a card with stars and a headline banner, adds it to the overlay's content and returns it.
// It neither stores the stage nor removes the previous one; that is left to the caller.
// headlineRoom is the width kept free on the plate beside the text.
std::shared_ptr<engine::Group> CollectBoxOverlay::makeStage(const std::string& headlineKey, double headlineRoom) {
    auto stage = kit::_newGrp();
    addToContent(stage);
    auto card = kit::_newImg(stage, themeImage("calendar/buy_layer/layer_bg"));
    const double w = card->width(), h = card->height();
    // Offsets from the middle of the card, paired by index with the sizes below. Both arrays and
    // the loop limit have to change together.
    const std::pair<double, double> places[] = {{-w / 2, -h / 4}, {-w / 2 + 10, h / 5}, {w / 2 - 10, h / 2 - 20}};
    const double sizes[] = {1, 0.6, 0.9};
    for (int i = 0; i < 3; ++i) {
        auto star = makeDecoStar(tweenGroup(), sizes[i]);
        star->setPosition(places[i].first, places[i].second);
        stage->insert(star);
    }
    auto banner = kit::_newGrp(stage);
    auto plate = kit::_newImg(banner, themeImage("headline_banner_layer"));
    // On the card's top edge, but never cut by the screen's: a card as tall
    // as the screen pushes the banner down onto it.
    banner->setY(std::max(-h / 2, -layoutManager->getHeight() / 2 + plate->height() / 2 + kBannerMargin));
    kit::TextOption title;
    title.text = calendarText(headlineKey);
    title.font = boxFont();
    title.size = 25;
    title.color = "4b2e00";
    title.shadowColor = "ffffff";
    // The limit is set just when some width remains: a plate of 300 with a room of 40 gives 260. A
    // plate narrower than the room would give a negative width, so the text then keeps its
    // default.
    if (plate->width() > headlineRoom) title.maxWidth = plate->width() - headlineRoom;
    kit::Utils::createTextOption(banner.get(), title);
    kit::Anim::bounce(stage, 1.5);
    return stage;
}

// Must run on an object already owned by a shared_ptr, because weak_from_this is used for the tap;
// the factory at the end of the file sees to that.
void CollectBoxOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    const auto& item = params.data().value("item", json::object());
    const auto& inside = item.is_object() ? item.value("winningItems", json::array()) : json::array();
    // If the item or its list is missing or of another type, rewards_ remains the empty array. The
    // box can still be opened and goes straight to the collect button.
    if (inside.is_array()) rewards_ = inside;

    stage_ = makeStage("addon_winterpresent_title", 40);
    sparks_ = std::make_shared<ParticleEffects>(tweenGroup());
    stage_->insert(sparks_->view());
    sparks_->spawnRing(70, 0, 10, {themeImage("spark1"), themeImage("spark2")}, "bloom", 0.8);
    sparks_->startAnimations();

    // The order of the two pictures matters: openBox takes child 0 as the bottom and child 1 as
    // the lid.
    auto box = kit::_newGrp();
    auto bottom = kit::_newImg(box, themeImage("calendar/buy_layer/reward_gift_bottom"));
    // The lid sits on the box's top edge, as on the calendar's own gift, which draws from the same pictures.
    kit::_newImg(box, themeImage("calendar/buy_layer/reward_gift_top"))->setY(-bottom->height() / 2);
    auto weak = std::weak_ptr<Overlay>(weak_from_this());
    // The tap holds a weak pointer, since the button is itself owned by the overlay and a strong
    // one would form a cycle that keeps both alive.
    auto made = kit::Interface::createTouchButton(stage_.get(), box, [weak] {
        if (auto self = std::static_pointer_cast<CollectBoxOverlay>(weak.lock())) self->openBox();
    });
    gift_ = made.view;
    gift_->setName("collectbox.gift");
    gift_->setY(20);
    tweenGroup()->timerId(
        kShakeTimer, kShakeMs,
        [this] {
            kit::Anim::rotaShake(gift_);
            kit::Anim::hover(gift_);
        },
        0);
    present();
}

void CollectBoxOverlay::openBox() {
    if (opened_ || isDestroyed()) return;
    // Set before anything is animated, so a second tap during the opening cannot start a second
    // row of rewards.
    opened_ = true;
    tweenGroup()->stopIdTimer(kShakeTimer);
    kit::Anim::hover(gift_);
    // Looks for the box inside the touch button's view. If the view is built differently, the
    // lid's flight is skipped, while the timer below still leads on to the rewards.
    if (const auto& box = gift_->numChildren() ? std::dynamic_pointer_cast<engine::Group>(gift_->child(0)) : nullptr;
        box && box->numChildren() > 1) {
        auto lid = box->child(1);
        kit::Anim::fadeInFlash(box->child(0));
        kit::Anim::fadeInFlash(lid);
        tweenGroup()->to(lid, {.y = lid->y() - 30, .alpha = 0.0, .rotation = 10.0, .timeMs = kOpenMs,
                               .easing = engine::easing::inQuad});
    }
    // Waits as long as the lid takes to fly off. The whole first stage then goes, box and headline
    // with it, and the sparks are destroyed ahead of the group they sit in.
    tweenGroup()->timer(kOpenMs, [this] {
        if (sparks_) sparks_->destroy();
        sparks_.reset();
        stage_->removeSelf();
        stage_ = makeStage("your_reward", 30);
        showReward(0);
    });
}

void CollectBoxOverlay::showReward(std::size_t index) {
    // With five rewards in the box, indexes 0, 1 and 2 are shown and the rest are passed over.
    // With none, the first call already ends in showCollect.
    const std::size_t count = std::min(rewards_.size(), kMostRewards);
    if (index >= count) return showCollect();
    // The ray belongs to the previous reward, so its timer and flag are cleared before it is known
    // whether this one has a ray.
    tweenGroup()->stopIdTimer(kRayTimer);
    rayTurning_ = false;
    const json& reward = rewards_[index];
    const std::string type = boxRewardType(reward);
    auto shown = kit::_newGrp(stage_);
    bool onRay = false;
    shownPicture_ = pictureOf(type, onRay);
    if (onRay) {
        auto ray = kit::_newImg(shown, themeImage("addon/xmas-box/ray"));
        std::weak_ptr<engine::DisplayObject> weakRay = ray;
        // A turn takes exactly one timer period and starts from the rotation reached, so the ray
        // goes from 0 to 360, then on to 720, without jumping back. The first turn is started by
        // hand, as the timer waits a full period.
        auto turn = [this, weakRay] {
            if (auto r = weakRay.lock()) tweenGroup()->to(r, {.rotation = r->rotation() + 360, .timeMs = kRayTurnMs});
        };
        turn();
        tweenGroup()->timerId(kRayTimer, kRayTurnMs, turn, 0);
        rayTurning_ = true;
    }
    auto picture = kit::_newImg(shown, shownPicture_);
    if (type != "Chips") {
        std::weak_ptr<engine::DisplayObject> weakPicture = picture;
        // Two tweens bend the picture's corners one after the other, the second delayed by the
        // length of the first. With t at most 1000 both are done within the 2000 ms period: t =
        // 900 ends at 1800 and rests for 200. A longer t would let the next round run into this
        // one. The factor m, from 0.7 to 1.3, varies the strength.
        auto wobble = [this, weakPicture] {
            auto p = weakPicture.lock();
            if (!p) return;
            const auto t = kit::_random(800, 1000);
            const double m = static_cast<double>(kit::_random(7, 13)) / 10;
            tweenGroup()->to(p, {.more = {{Prop::CornerX2, 0}, {Prop::CornerY2, -5 * m}, {Prop::CornerX3, 8 * m},
                                          {Prop::CornerY3, 12 * m}, {Prop::CornerX4, 15 * m}, {Prop::CornerY4, -15 * m}},
                                 .timeMs = t, .easing = engine::easing::inOutQuad});
            tweenGroup()->to(p, {.more = {{Prop::CornerX1, -10 * m}, {Prop::CornerY1, -10 * m}, {Prop::CornerX2, -14 * m},
                                          {Prop::CornerY2, 20 * m}, {Prop::CornerX3, -7 * m}, {Prop::CornerY3, 0},
                                          {Prop::CornerX4, 0}, {Prop::CornerY4, 0}},
                                 .timeMs = t, .delayMs = t, .easing = engine::easing::inOutQuad});
        };
        wobble();
        tweenGroup()->timerId(kWobbleTimer, 2000, wobble, 0);
    } else {
        // A wobble timer left by the reward before would otherwise go on beside the chips.
        tweenGroup()->stopIdTimer(kWobbleTimer);
    }
    shownLabel_ = rewardLabel(reward);
    kit::TextOption label;
    label.text = shownLabel_;
    label.font = boxFont();
    label.size = 26;
    label.color = "FFFFFF";
    label.shadowColor = "ef6d17";
    label.glowColor = "ef6d17";
    label.maxWidth = 200;
    // Above the picture, whatever its height.
    label.y = std::min(kLabelY, picture ? -picture->height() / 2 - kLabelGap : kLabelY);
    auto text = kit::Utils::createTextOption(shown.get(), label);
    kit::Anim::bounce(picture, 1.4);
    kit::Anim::flash(picture, 0.8);
    kit::Anim::bounce(text->group(), 0.2);
    reward_ = shown;
    shown_ = index + 1;
    // The last reward gets no leaving timer, so it stays on the card above the collect button.
    if (index + 1 >= count) return showCollect();
    // The next reward starts together with the leaving of this one, so for kLeaveMs both are on
    // the stage. That is why the timer keeps its own pointer to the group: reward_ already means
    // the newer one by then.
    tweenGroup()->timer(kShowMs, [this, shown, index] {
        tweenGroup()->to(shown, {.y = shown->y() - 100, .alpha = 0.0, .timeMs = kLeaveMs, .easing = engine::easing::inBack});
        showReward(index + 1);
    });
}

void CollectBoxOverlay::showCollect() {
    // One button per overlay, whichever of the two paths in showReward arrives here.
    if (collectButton_) return;
    auto make = calendarModules().find<modules::ThemedButtonMake>("components.theme.ConfirmButtonClass");
    auto weak = std::weak_ptr<Overlay>(weak_from_this());
    auto onCollect = [weak] {
        if (auto self = std::static_pointer_cast<CollectBoxOverlay>(weak.lock())) self->collect();
    };
    // The theme's registered confirm button is preferred; a theme without one gets the general
    // button with the same text and action.
    std::shared_ptr<CalendarButton> button =
        make ? make(tweenGroup(), stage_.get(), calendarText("collect"), onCollect, {}, std::nullopt)
             : makeConfirmButton(tweenGroup(), stage_.get(), calendarText("collect"), onCollect);
    collectButton_ = button->view();
    collectButton_->setName("collectbox.collect");
    // Below the reward, wholly on the card and clear of its bottom rim.
    collectButton_->setY(kCollectY);
    kit::Anim::bounce(collectButton_, 1.5);
    // The button object is kept beside its view because destroy has to end it explicitly.
    collect_ = std::move(button);
}

void CollectBoxOverlay::collect() {
    // One use of the item and one heartbeat, however often it is tapped.
    if (collected_ || isDestroyed()) return;
    collected_ = true;
    const std::string slug = params().data().value("slug", json()).is_string() ? params().data()["slug"].get<std::string>() : "";
    // Holds the overlay weakly, as the answer may come after it was closed by other means. In that
    // case closing is skipped, but the heartbeat is still sent.
    auto done = [weak = std::weak_ptr<Overlay>(weak_from_this())] {
        if (auto self = std::static_pointer_cast<CollectBoxOverlay>(weak.lock()); self && !self->isDestroyed()) {
            self->close();
        }
        if (connectionManager.exists()) connectionManager->makeHeartbeat();
    };
    // Using the item is a spend: the box stays until its answer, then goes.
    if (!slug.empty() && inventoryManager->useActiveItem(slug, json::object(), [done](bool, const json&) { done(); })) {
        return;
    }
    done();
}

// The base goes first, and the test above it makes repeated calls harmless. sparks_ is already
// empty if the box was opened, hence the check.
void CollectBoxOverlay::destroy() {
    if (isDestroyed()) return;
    BaseOverlay::destroy();
    if (collect_) collect_->destroy();
    collect_.reset();
    if (sparks_) sparks_->destroy();
    sparks_.reset();
}

void registerCollectBoxOverlay(OverlayRegistry& overlays) {
    overlays.add(CollectBoxOverlay::kPath, [] { return std::make_shared<CollectBoxOverlay>(); });
}

}  // namespace dbc
