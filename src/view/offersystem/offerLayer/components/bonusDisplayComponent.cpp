/*
 * Builds a badge and a drawer that show three bonus fractions as percentages. The fractions travel
 * as init params; start() reads them back and loads the pictures, and once these are there build()
 * lays out the masked drawer, puts the badge over it, hooks up the tap and starts the sparkles.
 * From then on toggleDrawer() just animates the alpha and vertical scale of a drawer that already
 * exists. Until build() has run, and again after destroy(), drawer_ is null and a toggle does
 * nothing.
 */
#include "src/view/offersystem/offerLayer/components/bonusDisplayComponent.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {
constexpr const char* kFolder = "offers/badge_bonus/";
// Shared by the badge's title and sum, so the two lines stay parallel.
constexpr double kTilt = -16;
// Slightly above 0, because a scale of exactly 0 flattens the drawer into a transform that cannot
// be inverted.
constexpr double kClosedScale = 0.01;
// The drawer hangs below the badge, its rows clear of the badge's lower tip
// (45 below the centre); the mask is centred on it.
constexpr double kDrawerMiddle = 92;
// Headers stand at 58, 84 and 110, each value 11 below its header; the total follows at 58 + 78 -
// 2 = 134 and its label at 146.
constexpr double kRowsTop = 58, kRowStep = 26;

std::string plusPercent(double fraction) { return "+" + kit::Utils::formatPercent(fraction); }

// Anything that is not a number reads as 0, which addRow() then shows as "no bonus".
double shareOf(const nlohmann::json& params, const char* key) {
    const auto& value = engine::json::field(params, key);
    return value.is_number() ? value.get<double>() : 0.0;
}
}  // namespace

std::shared_ptr<BonusDisplayComponent> BonusDisplayComponent::create(const Multipliers& multipliers) {
    auto badge = std::make_shared<BonusDisplayComponent>();
    // start() reads the same three keys back, so a key renamed here alone would turn that bonus
    // into 0.
    badge->init({{"user", multipliers.user}, {"event", multipliers.event}, {"loyalty", multipliers.loyalty}});
    return badge;
}

void BonusDisplayComponent::start() {
    // The badge is made with its three bonuses as its params.
    m_ = {shareOf(params(), "user"), shareOf(params(), "event"), shareOf(params(), "loyalty")};
    list_ = BulkImageList::create();
    for (const char* name : {"badge_bonus_bg", "badge_bonus_drawer", "badge_bonus_drawer_mask", "badge_bonus_spark1",
                             "badge_bonus_spark2"}) {
        auto& entry = (*list_)[name];
        entry.url = std::string(kFolder) + name + ".png";
        // The mask is the one entry that build() uses as a file, through getMaskAsset(); the
        // others are inserted as display groups.
        entry.isMask = std::string(name) == "badge_bonus_drawer_mask";
    }
    std::weak_ptr<RemoteAssetBaseClass> weak = weak_from_this();
    loadAssets(
        list_,
        [weak](BulkImageList& list) {
            auto self = std::static_pointer_cast<BonusDisplayComponent>(weak.lock());
            if (!self || self->isDestroyed) return;
            self->onAssetsLoaded(list);
            self->build(list);
        },
        [weak](const std::string&) {
            // Nothing is built from here: drawer_ stays null and there is no badge to tap.
            if (auto self = weak.lock()) self->remoteImageLoadFailed = true;
        });
}

void BonusDisplayComponent::build(BulkImageList& list) {
    // A picture that is absent becomes an empty group, so the caller can position the result
    // without a null test.
    auto place = [&](const char* key, engine::Group& parent) -> std::shared_ptr<engine::DisplayObject> {
        auto* entry = list.find(key);
        if (entry && entry->group) {
            parent.insert(entry->group);
            return entry->group;
        }
        return kit::_newGrp(&parent);
    };
    // The mask sits on this outer group and the drawer scales inside it, so the mask keeps its
    // place and size while the drawer opens. Without a usable mask file the drawer is still built,
    // just unclipped.
    auto masked = kit::_newGrp(content);
    if (auto* mask = list.find("badge_bonus_drawer_mask")) {
        if (auto file = mask->getMaskAsset(); file && engine::setMask(*masked, file->fileName, file->directory)) {
            engine::setMaskScale(*masked, assetManager->getMaskSize(), assetManager->getMaskSize());
            engine::setMaskY(*masked, kDrawerMiddle);
        }
    }
    drawer_ = kit::_newGrp(masked);
    drawer_->setName("offer.badge.drawer");
    auto drawerBg = place("badge_bonus_drawer", *drawer_);
    drawerBg->setY(kDrawerMiddle);
    addRow(kRowsTop, "offers.header_user", m_.user);
    addRow(kRowsTop + kRowStep, "offers.header_event", m_.event);
    addRow(kRowsTop + 2 * kRowStep, "offers.header_loyalty", m_.loyalty);
    // The bonuses add up and do not compound: 0.1, 0.25 and 0.05 make 0.4. The drawer and the
    // badge both show this sum.
    const double sum = m_.user + m_.event + m_.loyalty;
    kit::Utils::createTextOption(drawer_.get(), {.text = plusPercent(sum), .size = 12, .font = "Lato-Black",
                                                 .color = kGold, .y = kRowsTop + 3 * kRowStep - 2});
    kit::Utils::createTextOption(drawer_.get(), {.text = kit::S_("offers.total_bonus"), .size = 7, .y = kRowsTop + 3 * kRowStep + 10});
    // The same state that toggleDrawer() closes to, matching drawerOpen_ = false, so the first tap
    // opens the drawer.
    drawer_->setAlpha(0);
    drawer_->setYScale(kClosedScale);

    // Title and sum stand apart enough that their tilted lines do not run into each other.
    auto badge = kit::_newGrp(content);
    badge->setName("offer.badge.button");
    place("badge_bonus_bg", *badge);
    kit::Utils::createTextOption(badge.get(), {.text = kit::S_("offers.your_bonus") + "*", .size = 8,
                                               .font = "Lato-Bold", .y = -11, .rotation = kTilt});
    kit::Utils::createTextOption(badge.get(), {.text = plusPercent(sum), .size = 13, .font = "Lato-Black",
                                               .color = kGold, .y = 9, .rotation = kTilt});
    badge->setHitTestable(true);
    std::weak_ptr<RemoteAssetBaseClass> weak = weak_from_this();
    // The component holds the badge through its content, so a shared pointer in the listener would
    // form a cycle that keeps both alive.
    badge->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = std::static_pointer_cast<BonusDisplayComponent>(weak.lock())) self->toggleDrawer();
        return true;
    });

    // Two pairs of sparkles at opposite corners, the second of each pair turned.
    const struct {
        const char* key;
        double x, y, rotation, alpha;
        std::int64_t everyMs;
    } sparkles[] = {{"badge_bonus_spark1", -28, -20, 0, 1, 1549},  {"badge_bonus_spark1", 28, 20, 180, 1, 1549},
                    {"badge_bonus_spark2", 28, -20, 0, 0.6, 1307}, {"badge_bonus_spark2", -28, 20, 180, 0.6, 1307}};
    // Each picture is needed twice, hence the copies. The periods of 1549 and 1307 ms differ, so
    // the two pairs drift in and out of step instead of blinking together.
    for (const auto& s : sparkles) {
        auto* entry = list.find(s.key);
        auto sparkle = entry ? entry->cloneGroup() : nullptr;
        if (!sparkle) continue;
        badge->insert(sparkle);
        sparkle->setPosition(s.x, s.y);
        sparkle->setRotation(s.rotation);
        twinkle(sparkle, s.alpha, s.everyMs);
    }
}

void BonusDisplayComponent::addRow(double y, const std::string& header, double value) {
    // An exact comparison is enough here, since shareOf() returns a plain 0.0 for a bonus that is
    // not given.
    const bool none = value == 0;
    kit::Utils::createTextOption(drawer_.get(), {.text = kit::S_(header), .size = 8, .font = "Lato-Bold",
                                                 .color = none ? kDimmed : kGold, .y = y});
    if (none) {
        kit::Utils::createTextOption(drawer_.get(), {.text = kit::S_("offers.desc_nobonus"), .size = 7,
                                                     .color = kDimmed, .y = y + 11});
    } else {
        auto glow = kit::Utils::createGlowTextOption(
            {.text = plusPercent(value), .size = 10, .font = "Lato-Black", .y = y + 11}, "ffffff", kGold);
        // Unlike the other texts, the glow text is created without a parent and has to be inserted
        // by hand.
        drawer_->insert(glow->group());
    }
}

void BonusDisplayComponent::twinkle(const std::shared_ptr<engine::DisplayObject>& sparkle, double from,
                                    std::int64_t everyMs) {
    sparkle->setAlpha(from);
    std::weak_ptr<engine::DisplayObject> weak = sparkle;
    tweenGroup->timer(everyMs, [weak] {
        // A sparkle begun at 1 goes to 0.6, 1, 0.6; one begun at 0.6 goes to 1, 0.6, 1. Any other
        // starting alpha would jump to 1 at the first tick and then join the same cycle.
        if (auto s = weak.lock()) s->setAlpha(s->alpha() == 1 ? 0.6 : 1);
    }, -1);
}

void BonusDisplayComponent::toggleDrawer() {
    if (!drawer_ || !tweenGroup) return;
    // A quick second tap takes over from wherever the drawer has got to. Left running, the 500 ms
    // opening and the 250 ms closing would both write alpha and yScale.
    tweenGroup->cancel(drawer_);
    // Flips as the animation starts, so isDrawerOpen() tells where the drawer is heading, not what
    // is on screen yet.
    drawerOpen_ = !drawerOpen_;
    if (drawerOpen_) {
        tweenGroup->to(drawer_, {.alpha = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
    } else {
        tweenGroup->to(drawer_, {.alpha = 0, .yScale = kClosedScale, .timeMs = 250, .easing = ease::inQuad});
    }
}

void BonusDisplayComponent::destroy() {
    if (list_) assetManager->destroyBulkList(list_);
    list_.reset();
    // A tap that still arrives after this stops at the null test in toggleDrawer().
    drawer_.reset();
    RemoteAssetBaseClass::destroy();
}
