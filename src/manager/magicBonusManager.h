#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// The magic bonus wheel. Until it is built this only keeps the bonus record.
class MagicBonusManager {
public:
    // Ignores null; otherwise sets the record's `nextBookIn` to server time
    // plus its `nextBook` seconds (0 when unset) and keeps the record.
    void setBonus(const nlohmann::json& bonusData);
    const nlohmann::json& getBonus() const { return *bonus_; }

private:
    JsonBox bonus_;
};

extern engine::Global<MagicBonusManager> magicBonusManager;
