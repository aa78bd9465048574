#pragma once

#include <cstdint>
#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace kit {
class TextObject;
}

// Announces free spins won in the running slot ({amount, betAmount}) and,
// at the same moment, restarts that slot so its page picks them up. The
// headline and the banner fly in, then the bet size and the one button that
// closes it; nothing else closes it.
class FreeSpinsOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.freespins.overlay";
    static constexpr const char* kButton = "freespins.activate";
    static constexpr const char* kCounter = "freespins.counter";
    static constexpr const char* kBanner = "freespins.banner";
    static constexpr const char* kParticles = "freeSpins";
    static constexpr std::int64_t kFlyInMs = 500;
    static constexpr std::int64_t kButtonAfterMs = 300;

    void init(const OverlayParams& params) override;
    void destroy() override;

    bool isShown() const { return !isDestroyed(); }

private:
    void buildFirstPhase();
    void secondPhase();
    void showBetSize();
    void startSparkles();

    double amount_ = 0, betAmount_ = 0;
    std::shared_ptr<engine::Group> top_, lower_, header_;
    std::shared_ptr<engine::DisplayObject> rays_, arrow_, headline_, banner_;
    std::shared_ptr<kit::TextObject> counter_;
    std::shared_ptr<engine::Group> bannerTexts_;
};

void registerFreeSpinsOverlay(OverlayRegistry& registry);
