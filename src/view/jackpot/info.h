#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace kit {
class RemoteSourceImage;
class TextObject;
}

// The older info layer of one jackpot or prize of a game with its minimum
// bet; a jackpot's amount keeps rising while it is open.
class LegacyJackpotInfo : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.jackpot.info";
    void init(const OverlayParams& params) override;
    void destroy() override;
    const std::shared_ptr<kit::TextObject>& amount() const { return amount_; }

private:
    void rise();

    double value_ = 0;
    std::shared_ptr<kit::RemoteSourceImage> thumbnail_, prize_;
    std::shared_ptr<kit::TextObject> amount_;
};

// The older info layer of a game's three jackpots, each with its minimum bet.
class LegacyJackpotInfoTriple : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.jackpot.info_triple";
    void init(const OverlayParams& params) override;
    void destroy() override;
    const std::shared_ptr<kit::TextObject>& amount(int i) const { return amounts_[i]; }

private:
    void rise();

    double values_[3] = {0, 0, 0};
    std::shared_ptr<kit::RemoteSourceImage> thumbnail_;
    std::shared_ptr<kit::TextObject> amounts_[3];
};

void registerLegacyJackpotLayers(OverlayRegistry& registry);
