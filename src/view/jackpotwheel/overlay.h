#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/factory/base-overlay.h"
#include "src/view/jackpotwheel/components/wheelEffects.h"

class JackpotWheelCollect;
class OverlayRegistry;
namespace kit {
class TextObject;
}

// The jackpot wheel the player has won: a wheel of chip amounts under the
// jackpot's title. After an intro it spins by itself onto the won amount;
// 1800 ms after the stop the win panel collects the win and closes the
// overlay. Only the device back key leaves earlier, collecting nothing.
class JackpotWheelOverlay : public BaseOverlay {
public:
    static constexpr std::int64_t kSpinAtMs = 2500;
    static constexpr std::int64_t kSpinMs = 7500;
    static constexpr std::int64_t kPanelAfterStopMs = 1800;
    static constexpr std::int64_t kTitleCountMs = 2400;
    static constexpr int kTurns = 4;
    static constexpr int kMaxJitter = 8;

    struct Field {
        double amount = 0;
        bool isJackpot = false;
        int id = 0;  // the position in the wheel, from 1
    };
    // One field per wheel entry (entries that are not numbers count as 0);
    // fields equal to the jackpot amount (numeric text too) are jackpots.
    static std::vector<Field> fieldsOf(const nlohmann::json& record);
    // The last position whose amount equals the won amount; 0 for none.
    static int targetOf(const std::vector<Field>& fields, const nlohmann::json& record);
    // Where the wheel comes to rest: the target on top, jitter degrees off.
    static double restRotation(int fieldCount, int target, int jitter);

    void init(const OverlayParams& params) override;
    void destroy() override;

    const std::vector<Field>& fields() const { return fields_; }
    int target() const { return target_; }
    int jitter() const { return jitter_; }
    const std::shared_ptr<engine::Group>& wheel() const { return wheel_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& fieldViews() const { return fieldViews_; }
    const std::shared_ptr<kit::TextObject>& titleAmount() const { return titleAmount_; }
    const std::shared_ptr<JackpotWheelCollect>& panel() const { return panel_; }
    bool isJoker() const { return joker_; }
    // The decoration (tests read these).
    const std::vector<std::shared_ptr<engine::DisplayObject>>& spotlights() const { return spotlights_; }
    const std::array<std::shared_ptr<engine::DisplayObject>, 2>& frameLights() const { return frameLights_; }
    // The neon ring's two electric rings, then the spin button's effect.
    std::vector<std::shared_ptr<wheeleffects::Electric>> effects() const;

private:
    void build();
    void glowIn(std::size_t field, std::int64_t time, std::int64_t delay);
    void spin();
    void onStopped();
    void showPanel();
    void collect();
    bool isShowing(std::uint64_t showing) const { return showing == showing_ && !isDestroyed(); }

    std::vector<Field> fields_;
    std::vector<std::shared_ptr<engine::DisplayObject>> fieldViews_, glosses_;
    std::shared_ptr<engine::Group> wheel_, border_;
    std::shared_ptr<kit::TextObject> titleAmount_;
    std::shared_ptr<JackpotWheelCollect> panel_;
    std::vector<std::shared_ptr<engine::DisplayObject>> spotlights_;
    std::array<std::shared_ptr<engine::DisplayObject>, 2> frameLights_;
    std::vector<std::shared_ptr<wheeleffects::Electric>> ringEffects_;
    std::shared_ptr<wheeleffects::Electric> buttonEffect_;
    std::uint64_t showing_ = 0;
    int target_ = 0;
    int jitter_ = 0;
    bool joker_ = false;
};

// The wheel under its module path.
void registerJackpotWheelOverlay(OverlayRegistry& registry);
