#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "src/view/factory/base-overlay.h"
#include "src/view/jackpotwheel/components/BetLayerRecord.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"

class ChooseBetLayer;
class JackpotBetDisplay;
class OverlayRegistry;

// The bet choice before a slot game: the session's suggested bet sizes as
// buttons over the slot's jackpots. The first choice rolls the overlay out,
// closes it and hands the bet to the game start; a touch on the background
// or the close picture rolls it out without a choice, and the back key
// closes it at once: no game starts either way.
class BetOverlay : public BaseOverlay {
public:
    static constexpr std::int64_t kNoSizesCloseMs = 20;
    static constexpr std::int64_t kRollOutDelayMs = 150;
    static constexpr double kDarkness = 0.75;
    // Where the bet layer stands, above the screen's centre line.
    static constexpr double kLayerY = -24;
    // Between the layer's frame and the display under it.
    static constexpr double kDisplayGap = 30;

    void init(const OverlayParams& params) override;
    void destroy() override;
    // The roll-out; then callback.
    void fadeOut(std::function<void()> callback);

    const std::shared_ptr<ChooseBetLayer>& layer() const { return layer_; }
    const std::shared_ptr<JackpotBetDisplay>& display() const { return display_; }
    const std::shared_ptr<engine::DisplayObject>& closeImage() const { return close_; }

protected:
    // Reads the parameters; false when the showing closed itself already.
    bool begin(const OverlayParams& params);
    // The darkener, the layer, the display under it and the close picture,
    // then the opening motion.
    void build(std::shared_ptr<ChooseBetLayer> layer, const BetLayerRecord& record, const char* closeImage);
    // Takes the first choice of the showing (none: play without a bet).
    void choose(std::optional<double> bet);
    void rollOutAndClose();
    // Whether a late answer still belongs to this showing.
    bool isShowing(std::uint64_t showing) const { return showing == showing_ && !isDestroyed(); }

    // The game session of the showing (null before one).
    const nlohmann::json& session() const;
    JackpotWheelManager::BetCallback onCallback_;
    std::shared_ptr<ChooseBetLayer> layer_;
    std::shared_ptr<JackpotBetDisplay> display_;
    std::shared_ptr<engine::DisplayObject> close_;
    std::uint64_t showing_ = 0;
    bool closing_ = false;
};

// The overlays of the jackpot bet choice under their module paths.
void registerJackpotBetOverlays(OverlayRegistry& registry);
