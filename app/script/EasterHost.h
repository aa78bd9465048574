#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "src/view/factory/base-overlay.h"

class EasterGame;

// Test machinery of the scripted runs, in the runner's own overlays and not
// in the app's registry: nothing in the app starts the easter race, so this
// layer hosts it over the current screen with the record of its params (a sample
// game when none is given), and two buttons stand in for the game server:
// one raises the progress by 30, one stops the game.
class EasterHostOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.easter.host";

    static nlohmann::json sampleRecord();

    void init(const OverlayParams& params) override;
    void destroy() override;
    const std::shared_ptr<EasterGame>& game() const { return game_; }

private:
    std::shared_ptr<EasterGame> game_;
    double progress_ = 0;
};
