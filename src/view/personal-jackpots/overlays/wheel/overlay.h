#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class ParticleEffects;

namespace pjpwheel {
class Wheel;
class Numbers;
class SpinsLeft;
class DrawHistory;
class Bar;
}  // namespace pjpwheel

// The screen a personal-jackpot draw runs on. Offers wait while it is open;
// once the first spin starts its close and info buttons are gone, so the
// draw runs to its end here unless the back key closes it.
class PJPWheelOverlay : public BaseOverlay {
public:
    static constexpr const char* kClose = "pjp.wheel.close";
    static constexpr const char* kInfo = "pjp.wheel.info";
    static constexpr const char* kButtons = "pjp.wheel.buttons";
    static constexpr const char* kOfferBlock = "pjp";

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const std::shared_ptr<pjpwheel::Wheel>& wheel() const { return wheel_; }
    const std::shared_ptr<pjpwheel::Numbers>& numbers() const { return numbers_; }
    const std::shared_ptr<pjpwheel::SpinsLeft>& spinsLeft() const { return spinsLeft_; }
    const std::shared_ptr<pjpwheel::DrawHistory>& history() const { return history_; }
    const std::shared_ptr<pjpwheel::Bar>& bar() const { return bar_; }
    const std::shared_ptr<ParticleEffects>& sparkles() const { return sparkles_; }

private:
    void showInfoBar();

    std::shared_ptr<pjpwheel::Wheel> wheel_;
    std::shared_ptr<pjpwheel::Numbers> numbers_;
    std::shared_ptr<pjpwheel::SpinsLeft> spinsLeft_;
    std::shared_ptr<pjpwheel::DrawHistory> history_;
    std::shared_ptr<pjpwheel::Bar> bar_;
    std::shared_ptr<engine::Group> buttons_;
    std::shared_ptr<ParticleEffects> sparkles_;
};
