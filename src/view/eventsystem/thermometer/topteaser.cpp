/*
 * Fills the teaser from the manager's record along two listener paths: each load runs update(),
 * which redraws texts and icon, and each change notification runs updateMinbet(), which refreshes
 * the base class's parts. init() clears what an earlier run left, lets the base build the view and
 * then registers both listeners. The texts for count and degree come into being only in
 * backgroundArrived(), so update() tests for them before use. Both listeners hold the teaser
 * weakly and take themselves off once it or its view is gone.
 */
#include "src/view/eventsystem/thermometer/topteaser.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/connectionManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/thermometer/views/tabs/temperatureBlock.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;
using thermometerview::valueText;

namespace {

constexpr double kIconX = -20, kIconY = -7, kCountY = 12.5, kDegreeX = 17;

std::string degrees() { return valueText(thermometerEventManager->getCurrentTemperature()) + "°"; }

// Asks the manager on every call and keeps nothing, so a newly loaded record's minimum counts from
// the next call on.
std::optional<double> thermometerMinBet() { return jsonvalues::toNumber(thermometerEventManager->getMinBet()); }

// Each teaser's own suffix for its listener tags.
std::string nextTagSuffix() {
    // The count runs across all teasers of the process: the first init() gets "#1", the next "#2",
    // also when the same teaser is initialised again.
    static unsigned long counter = 0;
    return "#" + std::to_string(++counter);
}

}  // namespace

// Holds the function and not a number, so this static object can be built before there is a
// manager or a record to ask.
const LegacyTopTeaser::Member ThermometerTopTeaser::kMember{.reportsFailure = false,
                                                            .minBetNotice = true,
                                                            .minBet = &thermometerMinBet};

ThermometerTopTeaser::ThermometerTopTeaser() : LegacyTopTeaser(kMember) {}

ThermometerTopTeaser::~ThermometerTopTeaser() { stopListening(); }

// Can be called repeatedly: the cleared tags turn a second call into a no-op. The exists() tests
// matter when a teaser outlives a manager, as can happen at shutdown.
void ThermometerTopTeaser::stopListening() {
    if (!managerTag_.empty() && thermometerEventManager.exists())
        thermometerEventManager->removeEventListener(managerTag_);
    if (!changeTag_.empty() && connectionManager.exists()) connectionManager->removeUpdateListener(changeTag_);
    managerTag_.clear();
    changeTag_.clear();
}

std::shared_ptr<engine::Group> ThermometerTopTeaser::init(const json& record, const std::string& eventId,
                                                          LegacyTeaserFrame frame) {
    // The old listeners must go before new tags overwrite the old ones, or nothing would know the
    // names to remove them by. The resets below make update() build its parts anew in the new
    // view.
    stopListening();
    count_.reset();
    degree_.reset();
    city_.reset();
    overlayDegree_.reset();
    icon_.reset();
    overlay_.reset();
    iconValue_.clear();
    // The frame hears of the view at once, not when the background is in.
    auto callback = std::exchange(frame.callback, {});
    // The frame goes on without its callback, which was taken out above. It is called at the end
    // of this method instead, once the listeners are in place.
    auto view = LegacyTopTeaser::init(record, eventId, std::move(frame));

    const std::string suffix = nextTagSuffix();
    managerTag_ = "topteaser" + suffix;
    changeTag_ = "topteaser-thermometer" + suffix;
    std::weak_ptr<LegacyTopTeaser> weak = weak_from_this();
    // The tag is captured by copy because the listener still needs it when the teaser, and
    // managerTag_ with it, no longer exists.
    thermometerEventManager->addEventListener(managerTag_, [weak, tag = managerTag_] {
        auto self = std::static_pointer_cast<ThermometerTopTeaser>(weak.lock());
        if (!self) return thermometerEventManager->removeEventListener(tag);
        self->update();
    });
    connectionManager->addUpdateListener(changeTag_, [weak, tag = changeTag_](const changedInfo&) {
        auto self = std::static_pointer_cast<ThermometerTopTeaser>(weak.lock());
        if (!self) return connectionManager->removeUpdateListener(tag);
        self->updateMinbet();
    });
    if (callback) callback(view, false);
    return view;
}

// Also true before init() has produced a view.
bool ThermometerTopTeaser::gone() const { return !view() || view()->isRemoved(); }

void ThermometerTopTeaser::backgroundArrived() {
    count_ = kit::Utils::createTextOption(content().get(),
                                          {.text = "0", .size = 11, .font = UiManager::getBoldFont(), .color = "FFFFFF",
                                           .x = kIconX, .y = kCountY, .shadowColor = std::string("000000"),
                                           .shadowAlpha = 0.8});
    count_->group()->setName("thermometer.topteaser.count");
    degree_ = kit::Utils::createTextOption(content().get(),
                                           {.text = "0°", .size = 12, .font = UiManager::getBoldFont(),
                                            .color = "FFFFFF", .x = kDegreeX, .shadowColor = std::string("000000"),
                                            .shadowAlpha = 0.8});
    degree_->group()->setName("thermometer.topteaser.degree");
    // The record may have loaded before the background did, so the new texts are filled now
    // instead of at the next load.
    update();
}

void ThermometerTopTeaser::update() {
    if (gone()) {
        if (!managerTag_.empty()) thermometerEventManager->removeEventListener(managerTag_);
        return;
    }
    // Without a record the teaser waits for the next load.
    if (thermometerEventManager->getData().is_null()) return;
    const json lottery = thermometerEventManager->getActiveLottery();
    if (kit::_isset(lottery) && count_ && degree_) {
        count_->setText(
            kit::Utils::formatNumber(thermometerEventManager->getLotCount(jr::field(lottery, "temperature"))));
        const std::string value = valueText(jr::field(lottery, "value"));
        // The icon is made anew only when the lottery's value changes. A value text of "20" gives
        // the picture "/icons/ico_20_on" in the pack; a reload with "20" again keeps the present
        // image.
        if (!icon_ || value != iconValue_) {
            if (icon_) icon_->removeSelf();
            icon_ = kit::_newImg(content(), std::string(ThermometerEventManager::kPack) + "/icons/ico_" + value + "_on");
            icon_->setScale(0.5, 0.5);
            icon_->setPosition(kIconX, kIconY);
            iconValue_ = value;
            // The new image was inserted last and would otherwise cover the overlay.
            if (overlay_) overlay_->toFront();
        }
        // This is the current temperature, while the count above belongs to the lottery's own
        // "temperature" field; the two may differ.
        degree_->setText(degrees());
        return;
    }
    if (!overlay_) {
        // Once; it stays for the teaser's life.
        overlay_ = kit::_newGrp(content());
        overlay_->setName("thermometer.topteaser.overlay");
        kit::_newImg(overlay_, std::string(ThermometerEventManager::kPack) + "/topteaser_overlay");
        city_ = kit::Utils::createTextOption(overlay_.get(), {.size = 8, .font = UiManager::getBoldFont(),
                                                              .color = "FFFFFF", .y = -9,
                                                              .shadowColor = std::string("cc790c"), .maxWidth = 50});
        city_->group()->setName("thermometer.topteaser.city");
        overlayDegree_ = kit::Utils::createTextOption(
            overlay_.get(), {.size = 18, .font = UiManager::getBoldFont(), .color = "FFFFFF", .y = 5,
                             .shadowColor = std::string("cc790c")});
    }
    city_->setText(valueText(thermometerEventManager->getCity()));
    overlayDegree_->setText(degrees());
}

// Like update(), it drops its own listener once the view is gone and leaves the teaser as it is
// while there is no record.
void ThermometerTopTeaser::updateMinbet() {
    if (gone()) {
        if (!changeTag_.empty()) connectionManager->removeUpdateListener(changeTag_);
        return;
    }
    if (thermometerEventManager->getData().is_null()) return;
    updateParts();
}

// Empty until the background is in; the overlay's text below is likewise empty until an overlay
// has been built.
std::string ThermometerTopTeaser::degreeText() const { return degree_ ? degree_->text() : std::string(); }
std::string ThermometerTopTeaser::overlayDegreeText() const {
    return overlayDegree_ ? overlayDegree_->text() : std::string();
}
