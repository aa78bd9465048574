#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The current-temperature block of the overview's pages: its title, the
// rays growing from half size, the thermometer rising from its foot, the
// city upper-cased and the temperature with "°".
namespace thermometerview {

// A number of the record as shown (whole degrees), a text as it stands, ""
// for anything else.
std::string valueText(const nlohmann::json& value);

struct TemperatureBlock {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<kit::TextObject> city, temperature;
};
TemperatureBlock temperatureBlock(engine::Group& parent, TweenGroup& tweens);

// A page title: upper case, bold 10, white over a dark shadow.
std::shared_ptr<kit::TextObject> pageTitle(engine::Group& parent, const std::string& slug, double x, double y);

}  // namespace thermometerview
