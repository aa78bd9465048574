#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

// The big chip rain over the whole screen for a collected bonus: its title,
// the amount counting up on its counter picture, the loyalty bonus when the
// record has one, and chips falling. onComplete runs exactly once: when the
// rain has ended, or when it is cut short by finish().
class BigChipRain {
public:
    static constexpr const char* kName = "mainbar.chiprain";
    static constexpr std::int64_t kDurationMs = 3000;

    BigChipRain(const nlohmann::json& params, std::function<void()> onComplete);
    ~BigChipRain();
    BigChipRain(const BigChipRain&) = delete;
    BigChipRain& operator=(const BigChipRain&) = delete;

    // Ends the rain at once; nothing after the first call.
    void finish();
    bool isFinished() const { return !view_; }

private:
    void build(const nlohmann::json& params);

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    std::function<void()> onComplete_;
};
