#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The channel-socket competition (made while one runs). Until it is built each call is recorded and logged.
class DerbyManager : public RecordedCalls {
public:
    DerbyManager() : RecordedCalls("derby") {}
    void disconnect();
    void showAchievementWon(const nlohmann::json& payload);
    void showMetaAchievementWon(const nlohmann::json& payload);
};

extern engine::Global<DerbyManager> derby;
