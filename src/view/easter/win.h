#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace kit {
class TextObject;
}

// The easter race's win: the rabbit with its basket and butterflies over a
// coin rain, the final reward counting up on its panel, and a collect
// button that closes the layer. It only shows the amount; it sends nothing.
class EasterWinOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.easter.win";
    static constexpr const char* kParticleUpdate = "winLayerEaster";
    static constexpr const char* kEmitter = "E2";

    void init(const OverlayParams& params) override;
    void destroy() override;

    const std::shared_ptr<kit::TextObject>& amount() const { return amount_; }

private:
    void build(double amount);
    void idle(const std::shared_ptr<engine::DisplayObject>& part, const char* property, double first, double second,
              std::int64_t toFirstMs, std::int64_t toSecondMs);
    void drift();
    void startCoinRain();

    std::shared_ptr<kit::TextObject> amount_;
    std::vector<std::shared_ptr<engine::DisplayObject>> butterflies_;
    // The idle loops' next legs, held while the layer stands.
    std::vector<std::shared_ptr<std::function<void(bool)>>> legs_;
    bool raining_ = false;
};

void registerEasterWinOverlay(OverlayRegistry& registry);
