/*
 * Shows the player's result on one screen and ends it with a single button. The constructor reads
 * the numbers from the JSON params, builds the parts from back to front, fills the reward slots,
 * decides with their help whether the button collects or just confirms, and starts the entrance
 * tweens. A tap goes through the service first; after that the parts slide out and a timer calls
 * onFinish_. The layer's own tweens and timers run on the view's tween group.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/SummaryLayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/baseClasses/BaseDisplayClass.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/logo.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Podest.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/TrackAnimationLayer.h"
#include "src/view/ui/components/RewardIcon.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kContext = "derby summary";
constexpr double kBoxAbove = 136, kPlateY = -62, kLogoY = -105, kSlotGapX = 70, kSlotGapY = 44, kSlotsY = 10;
constexpr double kPhotoX = 130, kPhotoY = 30, kPhotoAngle = 10, kPodestX = -150, kPodestAngle = -6;
constexpr double kCheckX = 13, kCheckY = -12;
constexpr double kRaysY = -40, kGrassAbove = 10, kGrassBelow = 30, kButtonAbove = 25, kButtonBelow = 100;
constexpr std::int64_t kRaysDelayMs = 100, kRaysMs = 1000, kTurnMs = 60000, kPhotoMs = 700, kButtonDelayMs = 300;
constexpr std::int64_t kRiseMs = 500, kSlideMs = 500;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

double numberOf(const json& params, const char* key) {
    const json& value = jr::field(params, key);
    return value.is_number() ? value.get<double>() : 0;
}

std::string textOf(const json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

// Whole places print without decimals by way of an integer: 2.0 becomes "2". The 1e15 bound keeps
// the cast to long long in range, and a fraction, a huge value, infinity or NaN goes to
// formatNumber.
std::string placeText(double place) {
    return std::isfinite(place) && std::floor(place) == place && std::abs(place) < 1e15
               ? std::to_string(static_cast<long long>(place))
               : kit::Utils::formatNumber(place);
}

// The player's horse is blue in their own photo, the other one yellow.
derbywin::Polaroid ownPhoto(double place, const std::shared_ptr<TweenGroup>& tweens) {
    if (place == 1) return derbywin::polaroid1st("blue", tweens);
    if (place == 2) return derbywin::polaroid2nd("blue", "yellow", tweens);
    // Both polaroid2nd and polaroid3rd take the second place's colour first, so blue moves to the
    // second argument when the player came third.
    if (place == 3) return derbywin::polaroid3rd("yellow", "blue", tweens);
    // Takes the remaining values too, such as 0 or 5, not just place 4.
    return derbywin::polaroid4th("blue", tweens);
}

// Only these premium-shop themes have their own picture.
std::string currencyKey(const std::string& theme) {
    return theme == "dbcxmas19" || theme == "blackfriday19" ? theme : "horseshoe";
}

}  // namespace

DerbySummaryLayer::DerbySummaryLayer(const json& params, const std::string& premiumShopTheme,
                                     const std::shared_ptr<TweenGroup>& parentTweens, std::function<void()> onFinish)
    : onFinish_(std::move(onFinish)), view_(BaseDisplayClass::create(parentTweens)) {
    view_->setName("derby.win.summary");
    const double place = numberOf(params, "place"), score = numberOf(params, "score"), reward = numberOf(params, "reward");
    const double bottom = derbywin::bottomEdge();
    auto& tweens = *view_->tween;

    // Later children lie on top, so creation order sets the depth: rays, back grass, photo,
    // podium, front grass, box and, last, the button.
    rays_ = kit::_newImg(view_, derbywin::winlayer("rays"));
    rays_->setScale(0.1, 0.1);
    backGrass_ = kit::_newImg(view_, derbywin::winlayer("grass"));
    photo_ = ownPhoto(place, view_->tween);
    view_->insert(photo_.view);
    photo_.view->setScale(0.6, 0.6);
    podest_ = std::make_unique<DerbyPodest>(textOf(dataManager->userField("name")), place, "blue",
                                            dataManager->shownAvatar(), view_->tween);
    view_->insert(podest_->getView());
    podest_->getView()->setPosition(kPodestX, bottom - kBoxAbove / 2);
    podest_->getView()->setRotation(kPodestAngle);
    frontGrass_ = kit::_newImg(view_, derbywin::winlayer("grass"));

    box_ = kit::_newGrp(view_);
    box_->setY(bottom - kBoxAbove);
    kit::_newImg(box_, derbywin::winlayer("rewards_bg"));
    auto plate = kit::_newGrp(box_);
    plate->setY(kPlateY);
    kit::_newImg(plate, derbywin::winlayer("chipamount_bg"));
    if (place == 1) {
        title_ = kit::S_("rivozadiravi2_derby2019.won_title");
        kit::Utils::createTextOption(plate.get(), {.text = title_, .size = 12, .font = "Lato-Black", .y = -12});
        auto amount = kit::_newGrp(plate);
        amount->setY(10);
        kit::_newImg(amount, derbywin::winlayer("chip_amount_bg"));
        amountText_ = kit::Utils::formatNumber(reward);
        auto text = kit::Utils::createTextOption(amount.get(), {.text = amountText_, .size = 14, .font = "Lato-Black",
                                                                .maxWidth = kAmountWidth});
        auto chip = kit::_newImg(amount, "common-v2/ico_chip");
        // A text 60 wide and a chip 20 wide give x = -30 - 20 = -50, so the chip keeps left of the
        // amount and moves outwards as the text grows.
        chip->setX(-text->group()->width() / 2 - chip->width());
    } else {
        const std::string shown = placeText(place);
        title_ = kit::S_("rivozadiravi2_derby2019.place", {{"place", shown}}) + " " + shown;
        kit::Utils::createTextOption(plate.get(), {.text = title_, .size = 14, .font = "Lato-Black"});
    }
    logo_ = std::make_unique<DerbyLogo>(DerbySetup{}, tweens);
    box_->insert(logo_->getView());
    logo_->getView()->setY(kLogoY);
    logo_->animate();

    slotGroup_ = kit::_newGrp(box_);
    slotGroup_->setY(kSlotsY);
    // Has to come before collect_ is worked out, which reads the slots filled here.
    buildSlots(params, score, premiumShopTheme);

    const bool reachedAny = std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.reached; });
    // One reached step is enough to collect, at any place. Without one it takes a positive reward
    // and a place of 1 or less, so a place that was no number and read as 0 counts as well.
    collect_ = reachedAny || (place <= 1 && reward > 0);
    const auto made = kit::Interface::createPositiveButton(
        view_.get(), collect_ ? kit::S_("rivozadiravi2_derby2019.collect_button") : kit::S_("button.ok"),
        [this] { tapButton(); });
    button_ = made.view;
    button_->setName("derby.win.summary.button");
    button_->setY(bottom + kButtonBelow);

    // The entrance.
    kit::Anim::bounce(plate, 1.8);
    kit::Anim::bounce(box_, 1.4);
    tweens.to(rays_, {.y = kRaysY, .xScale = 1, .yScale = 1, .timeMs = kRaysMs, .delayMs = kRaysDelayMs,
                      .easing = engine::easing::outQuad});
    // Two tweens can share rays_ because they change different properties: the one above grows and
    // lifts it, this one adds a turn of 360 degrees over 60 seconds.
    tweens.to(rays_, {.rotation = 360, .relative = true, .timeMs = kTurnMs, .iterations = 0});
    for (const auto& [grass, rest] : {std::pair{backGrass_, bottom - kGrassAbove}, std::pair{frontGrass_, bottom + kGrassBelow}}) {
        // Begins a full grass height below the edge, so the distance of the rise follows the
        // picture's size.
        grass->setY(bottom + grass->height());
        tweens.to(grass, {.y = rest, .timeMs = kRiseMs, .easing = engine::easing::outBack});
    }
    tweens.to(photo_.view, {.x = kPhotoX, .y = kPhotoY, .rotation = kPhotoAngle, .timeMs = kPhotoMs});
    tweens.to(button_, {.y = bottom - kButtonAbove, .timeMs = kRiseMs, .delayMs = kButtonDelayMs,
                        .easing = engine::easing::outBack});
}

// Defined here because the header only forward-declares DerbyPodest and DerbyLogo, and unique_ptr
// needs the complete types to delete them.
DerbySummaryLayer::~DerbySummaryLayer() = default;

// Fills slots_ with kSlots entries whatever the array's length; rewards past the fourth are not
// shown. Slots the score has not reached keep the empty picture and no texts.
void DerbySummaryLayer::buildSlots(const json& params, double score, const std::string& premiumShopTheme) {
    const json& rewards = jr::field(params, "additionalRewards");
    for (int i = 0; i < kSlots; ++i) {
        auto slot = kit::_newGrp(slotGroup_);
        // A two by two grid around the group's centre: slots 0 and 1 at x -35 and 35 with y -22,
        // slots 2 and 3 below them at y 22.
        slot->setPosition((i % 2 == 0 ? -0.5 : 0.5) * kSlotGapX, (i < 2 ? -0.5 : 0.5) * kSlotGapY);
        kit::_newImg(slot, derbywin::winlayer("reward_empty"));
        Slot made;
        // Past the end of the array, or without one, the reward is a null JSON and so counts as
        // not reached.
        const json reward = rewards.is_array() && static_cast<std::size_t>(i) < rewards.size() ? rewards[i] : json();
        // The limit itself counts: with score 100 a step at 100 is reached and one at 101 is not.
        made.reached = reward.is_object() && numberOf(reward, "progress") <= score;
        if (!made.reached) {
            slots_.push_back(std::move(made));
            continue;
        }
        kit::_newImg(slot, derbywin::winlayer("reward_full"));
        const std::string type = lower(jr::getString(reward, "type", "", kContext));
        std::shared_ptr<engine::DisplayObject> icon;
        if (type == "chips") {
            made.icon = derbywin::winlayer("chips_reward");
            made.name = kit::S_("rewards.reward_chips");
            made.amount = kit::Utils::formatNumber(numberOf(reward, "value"));
        } else if (type == "secondarycurrency") {
            // No name is set in this branch, which moves the amount up from y 10 to 7 to fill the
            // gap.
            made.icon = derbywin::winlayer(currencyKey(premiumShopTheme) + "_reward");
            made.amount = kit::Utils::formatNumber(numberOf(reward, "value"));
        } else {
            auto drawn = uiRewardIcon::newRewardIcon(reward);
            made.icon = "reward icon";
            made.name = drawn.title;
            made.amount = drawn.subtitle;
            icon = drawn.icon;
            if (icon) {
                slot->insert(icon);
                icon->setScale(kRewardIconScale, kRewardIconScale);
            }
        }
        if (!icon) icon = kit::_newImg(slot, made.icon);
        // Icon, name and amount stack inside the slot's 38 units, the amount
        // clear of its bottom rim.
        icon->setY(-9);
        if (!made.name.empty()) {
            kit::Utils::createTextOption(slot.get(), {.text = made.name, .size = 8, .y = 2, .maxWidth = kNameWidth});
        }
        kit::Utils::createTextOption(slot.get(), {.text = made.amount, .size = 9, .font = "Lato-Bold",
                                                  .y = made.name.empty() ? 7.0 : 10.0, .maxWidth = kNameWidth});
        // The timer keeps an index, not a reference: later push_back calls can reallocate slots_
        // and leave a reference dangling.
        const std::size_t index = slots_.size();
        slots_.push_back(std::move(made));
        // Check marks follow each other at 200, 250, 300 and 350 ms; an unreached slot leaves its
        // turn empty.
        view_->tween->timer(kCheckBaseMs + kCheckStepMs * i, [this, slot, index] {
            auto check = kit::_newImg(slot, "derby2019/game_ui/vyk_reward_checker");
            // In the slot's top right corner, off the icon and the texts.
            check->setPosition(kCheckX, kCheckY);
            kit::Anim::flash(check);
            kit::Anim::bounce(check);
            slots_[index].check = check;
        });
    }
}

// The first tap only. A collect that could not be sent keeps the summary
// with its button armed.
void DerbySummaryLayer::tapButton() {
    if (tapped_) return;
    if (collect_) {
        if (!Rivozadiravi2->collectReward()) return;
    } else {
        Rivozadiravi2->forceUnknownState();
    }
    tapped_ = true;
    leave();
}

void DerbySummaryLayer::leave() {
    const double below = derbywin::bottomEdge() * 3;
    auto& tweens = *view_->tween;
    const std::pair<std::shared_ptr<engine::DisplayObject>, std::int64_t> parts[] = {
        {button_, 0},   {photo_.view, 300}, {podest_->getView(), 200}, {rays_, 0},
        {backGrass_, 100}, {frontGrass_, 300}, {box_, 100}};
    for (const auto& [part, delay] : parts) {
        // Entrance tweens may still be running when the player taps early; left alone they would
        // work against the slide.
        tweens.cancel(part);
        tweens.to(part, {.y = below, .timeMs = kSlideMs, .delayMs = delay, .easing = engine::easing::inBack});
    }
    // The slowest parts wait 300 ms and slide for 500, which ends at 800, the value of
    // kFinishAfterTapMs; a longer delay or slide has to raise it as well.
    tweens.timer(kFinishAfterTapMs, [this] {
        if (onFinish_) onFinish_();
    });
}
