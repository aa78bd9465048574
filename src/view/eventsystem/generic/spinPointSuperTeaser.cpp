/*
 * Adds a live counter and a tappable area to a teaser built by its base class. completed registers
 * a listener with the scrapbook manager and draws the first value; every later notification comes
 * back through updateParts, which builds the counter when it is missing and otherwise just renews
 * its text. The key in listening_ marks an active registration, and each path that ends it goes by
 * that key. Member values decide the counter's place, its text and what a tap does.
 */
#include "src/view/eventsystem/generic/spinPointSuperTeaser.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kSpinPointTeaserContext = "superteaser-sp";
// In the view's coordinates the area spans x from -110 to 70 and y from 31 to 97.
constexpr double kAreaX = -20, kAreaY = 64, kAreaWidth = 180, kAreaHeight = 66;

}  // namespace

const SpinPointSuperTeaser::Member SpinPointSuperTeaser::kGeneric{
    .options = {.widthBeforeBackground = 212.5, .heightBeforeBackground = std::nullopt, .shadowRight = true},
    .roundCountdown = true};

// The base is initialised before member_, so member.options is read while member is still whole;
// the move comes after.
SpinPointSuperTeaser::SpinPointSuperTeaser(Member member)
    : SuperTeaserBase(member.options), member_(std::move(member)) {}

// Covers an object dropped without onDestroy. Where the listener was already removed, listening_
// is empty and nothing happens.
SpinPointSuperTeaser::~SpinPointSuperTeaser() {
    if (!listening_.empty() && scrapbookEventManager.exists()) scrapbookEventManager->removeUpdateListener(listening_);
}

// Without a key of its own the member uses the record's slug: "spring" gives "spring-superteaser".
std::string SpinPointSuperTeaser::listenerKey() const {
    return member_.listenerKey.empty() ? jr::getString(record(), "slug", {}, kSpinPointTeaserContext) + "-superteaser"
                                       : member_.listenerKey;
}


// Drops any earlier counter so that a new one is built in the current view. The key is stored, so
// removal uses exactly the one registered even if the record changes. The closing call shows a
// value at once instead of waiting for the first update; its zeros are ignored.
void SpinPointSuperTeaser::completed() {
    counter_.reset();
    listening_ = listenerKey();
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    scrapbookEventManager->addUpdateListener(listening_, [weak](double parts, double sum) {
        if (auto self = std::static_pointer_cast<SpinPointSuperTeaser>(weak.lock())) self->updateParts(parts, sum);
    });
    updateParts(0, 0);
}

// Serves only as a signal: both arguments go unused and the text is read afresh. If the view is
// gone, the listener removes itself here.
void SpinPointSuperTeaser::updateParts(double, double) {
    if (!view() || view()->isRemoved()) {
        if (!listening_.empty()) scrapbookEventManager->removeUpdateListener(listening_);
        listening_.clear();
        return;
    }
    const json& cfg = config();
    if (!counter_ && cfg.is_object()) {
        const json& place = jr::getObject(cfg, "counter", kSpinPointTeaserContext);
        // Both coordinates must be set to count as fixed; with only one, position and colour come
        // from the config's counter object.
        const bool fixed = member_.counterX && member_.counterY;
        // The events' copies colour the counter as their countdown.
        const json& colourFrom = fixed ? jr::getObject(cfg, "countdown", kSpinPointTeaserContext) : place;
        counter_ = legacyteaser::textPair(*view(), fixed ? *member_.counterX : jr::getNumber(place, "x", 0, kSpinPointTeaserContext),
                                          fixed ? *member_.counterY : jr::getNumber(place, "y", 0, kSpinPointTeaserContext), member_.counterSize,
                                          jr::getString(colourFrom, "color", "#FFFFFF", kSpinPointTeaserContext), true);
        counter_->group()->setName("legacyteaser.counter");
        auto area = engine::Rect::create(view().get(), kAreaX, kAreaY, kAreaWidth, kAreaHeight);
        area->setName("legacyteaser.counterarea");
        // An invisible shape normally gets no taps, so hit testing is switched on explicitly.
        area->setVisible(false);
        area->setHitTestable(true);
        std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
        area->addTapListener([weak](const engine::TapEvent&) {
            if (auto self = std::static_pointer_cast<SpinPointSuperTeaser>(weak.lock())) self->runInfoTap();
            return true;
        });
        // Stands inside the building branch, so updates do not add a second countdown.
        if (member_.roundCountdown) addRoundCountdown();
    }
    if (counter_)
        counter_->setText(member_.counterText ? member_.counterText()
                                              : kit::Utils::formatNumber(dataManager->getSpinPoints()));
}

// The member's tap kind selects the action; the two leaderboard kinds differ only in the flag they
// pass.
void SpinPointSuperTeaser::infoAction() {
    switch (member_.tap) {
        case Tap::Leaderboard: return legacyteaser::openLeaderboard(record(), false);
        case Tap::LeaderboardWithBoard: return legacyteaser::openLeaderboard(record(), true);
        case Tap::InfoAction: {
            // Without an info button the area does nothing.
            if (!jr::getObject(config(), "infobutton", kSpinPointTeaserContext).is_object()) return;
            return SuperTeaserBase::infoAction();
        }
    }
}

// Emptying listening_ after the removal keeps the destructor from removing the same key again.
void SpinPointSuperTeaser::onDestroy() {
    if (!listening_.empty()) scrapbookEventManager->removeUpdateListener(listening_);
    listening_.clear();
    counter_.reset();
}
