#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Forward.h"
#include "src/view/ui/effects/EffectGroup.h"

// Coins springing from a display object one after another, in the object's
// parent. The effect keeps itself until its last coin has flown and then
// ends by itself; its caller may drop it at once, or end it early with
// destroy(). It also ends when the parent goes.
class SpawnCoinFlow : public EffectGroup, public std::enable_shared_from_this<SpawnCoinFlow> {
public:
    static constexpr std::int64_t kSpawnMs = 1000;

    struct DataVo {
        std::weak_ptr<engine::DisplayObject> object;
        double dx = 0, dy = 0;  // the start's offset from the object
        int count = 0;
        double spread = 0;      // the width the coins start over and the height they rise
    };
    static DataVo createDataVo(const std::shared_ptr<engine::DisplayObject>& object, double dx, double dy, int count,
                               double spread);
    static std::shared_ptr<SpawnCoinFlow> create(DataVo data);
    explicit SpawnCoinFlow(DataVo data) : data_(std::move(data)) {}

    // Starts the coins; nothing when the object or its parent is gone.
    void init();

private:
    DataVo data_;
    bool started_ = false;
};
