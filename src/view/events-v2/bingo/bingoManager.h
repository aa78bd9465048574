#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// Bingo, made when its event first starts it. Until it is built each call
// is recorded and logged.
class BingoManager : public RecordedCalls {
public:
    BingoManager() : RecordedCalls("bingoManager") {}
    void init(const nlohmann::json& outputData);
    void reset();
    // Opened by a teaser action; recorded until the feature is built.
    void showGame() { record("showGame"); }
};

extern engine::Global<BingoManager> bingoManager;
