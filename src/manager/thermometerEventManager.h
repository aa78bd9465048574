#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The temperature lottery. Until it is built each call is recorded and logged.
class ThermometerEventManager : public RecordedCalls {
public:
    ThermometerEventManager() : RecordedCalls("thermometerEventManager") {}
    void loadEventData(const nlohmann::json& showNotification);
    // The degree notice: a banner, locked in view, with the city, the
    // temperature, the active degree's prize and the minimum bet, when the
    // temperature changed since the last notice, an active degree with a
    // type exists and no temperature banner is on screen.
    void showNotification();

    // The stand-in's state (tests set these).
    struct Degree {
        std::string type;   // "lottery", "payment", "jackpot", ...
        std::string value;  // the prize's value within its kind
    };
    std::optional<Degree> activeDegree;
    std::optional<double> temperature;
    double minBet = 0;
    std::string city;
    std::optional<double> noticedTemperature;  // at the last notice
};

extern engine::Global<ThermometerEventManager> thermometerEventManager;
