#pragma once

#include <cstdint>
#include <memory>

#include "src/view/factory/base-overlay.h"

namespace kit {
class RemoteSourceImage;
class TextObject;
}

// The older jackpot win layer: blinking glow, a coin rain, the amount
// counting up over 5 s and, after a second, the collect button, which
// claims the paying achievement and fires the change notification (again
// once the claim has answered, so the bars show the new balance).
class LegacyJackpotWin : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.jackpot.jackpot";
    static constexpr const char* kParticles = "jackpotLayer";
    static constexpr std::int64_t kCountMs = 5000, kButtonAfterMs = 1000, kButtonInMs = 500;

    void init(const OverlayParams& params) override;
    void destroy() override;
    void collect();

    const std::shared_ptr<kit::TextObject>& amount() const { return amount_; }
    const std::shared_ptr<engine::DisplayObject>& button() const { return button_; }
    const std::shared_ptr<engine::DisplayObject>& picture() const { return picture_; }

private:
    void startCoinRain();
    void addButton();

    std::shared_ptr<kit::TextObject> amount_;
    std::shared_ptr<engine::DisplayObject> button_, picture_;
    std::shared_ptr<kit::RemoteSourceImage> thumbnail_;
};
