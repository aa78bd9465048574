/*
 * Adds a multiplier and a countdown to a top teaser once its background has arrived. init forgets
 * the pieces of the previous record before the base starts over, and backgroundArrived then builds
 * the new ones. The multiplier comes from the event, the countdown's place and colour from the
 * config, and each can be missing without affecting the other.
 */
#include "src/view/eventsystem/payment-multi/topteaser.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kPaymentTeaserContext = "payment-multi topteaser";
constexpr jr::Range kMultiplierRange{1, 1000};
constexpr double kMultiplierY = -4, kShift = 3, kLongScale = 0.8, kLongShiftX = -2;
// The glow copies' outline is wide enough (1.6 at size 16) that the two,
// 3 points apart, join into one halo behind the lettering and its dark
// copy, instead of standing as two pale ghosts of it.
constexpr double kGlowThickness = 2;

std::size_t utf8Length(const std::string& text) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte letter
    // counts once.
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

PaymentMultiTopTeaser::PaymentMultiTopTeaser()
    : LegacyTopTeaser({.width = 75, .height = 41.5, .reportsFailure = false, .backgroundOnArrival = true}) {}

std::shared_ptr<engine::Group> PaymentMultiTopTeaser::init(const json& record, const std::string& eventId,
                                                           LegacyTeaserFrame frame) {
    // Cleared before the base runs, so that a record without a multiplier or countdown does not
    // keep the old ones.
    multiplier_.reset();
    front_.reset();
    clock_.reset();
    return LegacyTopTeaser::init(record, eventId, std::move(frame));
}


void PaymentMultiTopTeaser::backgroundArrived() {
    // A multiplier outside its range (or none) leaves the teaser without one.
    std::string value;
    if (const auto& sent = jr::field(event(), "multiplier"); sent.is_number()) {
        if (const auto held = jr::numberInRange(sent.get<double>(), kMultiplierRange, "payment-multi:multiplier")) {
            // Two decimals, then the trailing zeros go: 2.50 becomes 2.5 and 1.239 becomes 1.24.
            value = fmt::format("{:.2f}", *held);
            while (value.back() == '0') value.pop_back();
            // The point stops the zero stripping, so 10.00 becomes "10." and then "10", not "1".
            if (value.back() == '.') value.pop_back();
        }
    }
    if (!value.empty()) {
        multiplier_ = kit::_newGrp(content());
        multiplier_->setName("legacyteaser.multiplier");
        multiplier_->setY(kMultiplierY);
        const kit::TextOption text{.text = "x" + value, .size = 16, .font = UiManager::getBoldFont()};
        // One glow behind each of the two letterings below, which stand at x 0 and -3.
        for (const double x : {0.0, -kShift}) {
            kit::TextOption glow = text;
            glow.x = x;
            auto outlined =
                kit::Utils::createBorderTextOption(glow, kit::ColorSpec("ecff98"), "ecff98", 1, kGlowThickness);
            outlined->setAlpha(0.5);
            multiplier_->insert(outlined->group());
        }
        // Insertion order is drawing order: glows first, then the dark copy, then the white front
        // text over both.
        kit::TextOption dark = text;
        dark.x = -kShift;
        dark.color = "1e3d47";
        kit::Utils::createTextOption(multiplier_.get(), dark);
        kit::TextOption top = text;
        top.color = "ffffff";
        front_ = kit::Utils::createTextOption(multiplier_.get(), top);
        // Counted without the "x": "3" keeps full size, while "10" or "2.5" is shrunk to 0.8 and
        // moved to x -2, y -3 to make up for its width.
        if (utf8Length(value) > 1) {
            multiplier_->setPosition(kLongShiftX, kMultiplierY + 1);
            multiplier_->setScale(kLongScale, kLongScale);
        }
    }
    const json& place = jr::getObject(jr::getObject(params(), "config", kPaymentTeaserContext), "countdown", kPaymentTeaserContext);
    // Without a countdown object in the config no clock is made and clock_ stays null.
    if (!place.is_object()) return;
    clock_ = legacyteaser::textPair(*content(), jr::getNumber(place, "x", 0, kPaymentTeaserContext),
                                    jr::getNumber(place, "y", 0, kPaymentTeaserContext), 9,
                                    jr::getString(place, "color", "#FFFFFF", kPaymentTeaserContext), false);
    clock_->group()->setName("legacyteaser.countdown");
    // Without an event the clock stays empty.
    if (event().is_object())
        legacyteaser::runCountdown(tweens(), view(), clock_, jr::getNumber(event(), "end", 0, kPaymentTeaserContext));
}
