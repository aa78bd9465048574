/*
 * Shows a clock and a charge count that refresh themselves. init resets the texts and hands the
 * base an adjusted record; once the background is in, backgroundArrived makes both texts and
 * starts tick, which writes them and sets a timer for its next run. The chain ends when tick finds
 * the view or the clock gone.
 */
#include "src/view/eventsystem/insuranceactive/topteaser.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {
constexpr const char* kContext = "insurance topteaser";
// The clock low on the left, the count on the right.
constexpr double kClockX = -8, kClockY = 12, kAmountX = 24, kAmountY = 0;
}  // namespace

InsuranceTopTeaser::InsuranceTopTeaser()
    : LegacyTopTeaser({.image = "topteaser_badge_bg",
                       .width = 75,
                       .height = 41.5,
                       .reportsFailure = false,
                       .backgroundOnArrival = true}) {}

std::shared_ptr<engine::Group> InsuranceTopTeaser::init(const json& record, const std::string& eventId,
                                                        LegacyTeaserFrame frame) {
    // With the clock gone, a tick still pending from an earlier view ends itself if it fires
    // before the new background is in.
    clock_.reset();
    amount_.reset();
    // The badge lives in the insurance's own folder, whatever the record's slug.
    json own = record.is_object() ? record : json::object();
    own["slug"] = "insuranceactive";
    return LegacyTopTeaser::init(own, eventId, std::move(frame));
}


void InsuranceTopTeaser::backgroundArrived() {
    const json& place = jr::getObject(jr::getObject(params(), "config", kContext), "countdown", kContext);
    // Without the countdown settings no texts are made and no tick is started.
    if (!place.is_object()) return;
    const std::string colour = jr::getString(place, "color", "#FFFFFF", kContext);
    clock_ = legacyteaser::textPair(*content(), kClockX, kClockY, 9, colour, false);
    clock_->group()->setName("legacyteaser.countdown");
    amount_ = legacyteaser::textPair(*content(), kAmountX, kAmountY, 12, colour, false);
    amount_->group()->setName("legacyteaser.amount");
    tick();
}

void InsuranceTopTeaser::tick() {
    if (!view() || view()->isRemoved() || !clock_ || !event().is_object()) return;
    const json& item = inventoryManager->getActiveItem("insurance");
    const auto charge = jsonvalues::toNumber(jr::field(item, "charge"));
    // Rounded down, so the last fraction of a second counts as over: an end at 1000 leaves 59 at
    // server time 940.5 and 0 at 999.5.
    const double left = std::floor(jr::getNumber(event(), "end", 0, kContext) - dataManager->getServerTime());
    const bool running = left > 0;
    // Run out, it reads as expired; beyond ten years the end is broken and reads the same.
    clock_->setText(legacyteaser::countdownText(running ? jr::wholeNumber(left, 0, jr::range::kSeconds, "insurance:end") : 0));
    amount_->setText(running ? kit::Utils::formatNumber(charge.value_or(0)) : "0");
    std::weak_ptr<LegacyTopTeaser> weak = weak_from_this();
    // The weak handle keeps a pending timer from holding the teaser alive.
    tweens()->timer(running ? kTickMs : kExpiredTickMs, [weak] {
        if (auto self = std::static_pointer_cast<InsuranceTopTeaser>(weak.lock())) self->tick();
    });
}
