#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/factory/base-overlay.h"
#include "src/view/jackpot-v2/jackpotManager.h"

class JackpotDisplay;
class OverlayRegistry;

// The jackpot activation layer over a running slot: one or three tier rows
// (mega, super, turbo), the titles chosen by the last bet, and the rows
// that call (open tiers) pulsing with a pointing hand beside them. An open
// row closes the layer and passes its minimum bet on.
class JackpotActivationLayer : public BaseOverlay {
public:
    static constexpr std::int64_t kPulseEveryMs = 2000, kHandRepeatMs = 6000, kSingleHandRepeatMs = 2000;

    struct Texts {
        std::string title, subtitle, backHeader, backDescription;  // slugs; empty: none
    };
    // The layer's texts for the tier records and the last bet.
    static Texts textsFor(const nlohmann::json& tiers, double lastBet);

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const std::vector<std::shared_ptr<JackpotDisplay>>& rows() const { return rows_; }
    const std::shared_ptr<engine::DisplayObject>& hand() const { return hand_; }

private:
    void showTriJackpot();
    void showMonoJackpot();
    void addRow(std::size_t index, const char* tier, double fontSize, double y);
    void choose(double betAmount);
    void pulseCycle();
    void handSequence();
    void moveHandTo(const JackpotDisplay& row);
    std::vector<std::shared_ptr<JackpotDisplay>> callingRows() const;

    nlohmann::json tiers_ = nlohmann::json::array();
    double userLevel_ = 0, lastBet_ = 0;
    JackpotManager::ChooseCallback onChoose_;
    std::vector<std::shared_ptr<JackpotDisplay>> rows_;
    std::shared_ptr<engine::DisplayObject> hand_;
};

void registerJackpotActivationLayer(OverlayRegistry& registry);
