/*
 * Builds the animated temperature display and supplies the title and value helpers for the
 * thermometer pages. temperatureBlock reads city and temperature once from the event manager,
 * passes both through valueText and returns the text objects, so a later change has to be written
 * by the caller. Its tweens run in the caller's group and end when that group is cancelled.
 */
#include "src/view/eventsystem/thermometer/views/tabs/temperatureBlock.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace thermometerview {

std::string valueText(const nlohmann::json& value) {
    // A value of more than 15 digits is no value to show.
    constexpr std::int64_t kNone = INT64_MIN;
    // The JSON readers look values up by key, so the bare value is wrapped in a record first.
    const nlohmann::json record = {{"value", value}};
    if (value.is_string()) return engine::json::getString(record, "value", "", "thermometer", engine::json::kTextLimit);
    const auto n = engine::json::getInt(record, "value", kNone, "thermometer", engine::json::range::kSignedAmount);
    // The fallback is a number no amount reaches, which keeps a real 0 apart from a rejected
    // value: 0 gives "0", an object gives "".
    return n == kNone ? std::string() : std::to_string(n);
}

std::shared_ptr<kit::TextObject> pageTitle(engine::Group& parent, const std::string& slug, double x, double y) {
    return kit::Utils::createTextOption(&parent, {.text = kit::Utils::toUpper(kit::S_(slug)), .size = 10,
                                                  .font = UiManager::getBoldFont(), .color = "FFFFFF", .x = x, .y = y,
                                                  .shadowColor = std::string("1a1a1a"), .shadowAlpha = 0.8});
}

TemperatureBlock temperatureBlock(engine::Group& parent, TweenGroup& tweens) {
    TemperatureBlock block;
    block.group = kit::_newGrp(&parent);
    block.group->setName("thermometer.temperature");
    pageTitle(*block.group, "thermometerevent.term_currenttemp", 0, -70);
    auto rays = kit::_newImg(block.group, "thermometerevent/position_rays");
    rays->setScale(0.5, 0.5);
    // outBack runs a little past the target before settling, so the rays briefly grow beyond full
    // size.
    tweens.to(rays, {.xScale = 1, .yScale = 1, .timeMs = 600, .easing = engine::easing::outBack});
    auto thermometer = kit::_newImg(block.group, "thermometerevent/position_thermometer");
    thermometer->setPosition(-45, 10);
    // Rising from its foot.
    thermometer->setAnchorY(1);
    // With the anchor at the foot, y now means the lower edge. Half the height is added to keep
    // the picture centred on 10: at a height of 100, y becomes 60 and the foot stays there while
    // the scale grows.
    thermometer->setY(10 + thermometer->height() / 2);
    thermometer->setYScale(0.001);
    tweens.to(thermometer, {.yScale = 1, .timeMs = 600, .easing = engine::easing::outBack});
    block.city = kit::Utils::createTextOption(
        block.group.get(), {.text = kit::Utils::toUpper(valueText(thermometerEventManager->getCity())), .size = 18,
                            .font = UiManager::getBoldFont(), .color = "FFFFFF", .x = 10, .y = -28, .maxWidth = 75});
    block.city->group()->setName("thermometer.city");
    // The sign is appended whatever valueText returns, so an unknown temperature shows "°" alone.
    block.temperature = kit::Utils::createTextOption(
        block.group.get(), {.text = valueText(thermometerEventManager->getCurrentTemperature()) + "°", .size = 44,
                            .font = UiManager::getBoldFont(), .color = "FFFFFF", .x = 10, .y = 10});
    block.temperature->group()->setName("thermometer.degrees");
    return block;
}

}  // namespace thermometerview
