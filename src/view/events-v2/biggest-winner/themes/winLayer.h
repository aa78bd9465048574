#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/manager/uimanager/Overlay.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class TextObject;
}
class AnimatedCoinStackLayer;
class OverlayRegistry;
class TweenGroup;

// A reached step of the biggest-winner ladder: the step's win with a check
// mark beside the next step's win, then the step's bonus on the shared chip
// stacks. The collect claims the bonus; only a booked claim flies the chips
// to the wallet and closes the layer. A failed claim keeps the layer with a
// short message and the collect button armed again.
class BigWinnerWinLayer : public Overlay {
public:
    // The look of a theme: the default one, or the inferno/olymp one with its
    // image folder.
    struct Look {
        bool framed = false;  // frame, two small panels, bonus headline
        std::string images;   // "bigwinner/", "bigwinnerinferno/" ...
    };
    static constexpr const char* kFailedText = "bigwinner.winlayer_failed";

    explicit BigWinnerWinLayer(Look look);
    ~BigWinnerWinLayer() override;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // What tests look at; null while no layer is open.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& darkener() const { return darkener_; }
    const std::shared_ptr<engine::Group>& display() const { return display_; }
    const std::shared_ptr<kit::TextObject>& currentNumber() const { return current_; }
    const std::shared_ptr<kit::TextObject>& nextNumber() const { return next_; }
    const std::shared_ptr<engine::DisplayObject>& checkMark() const { return check_; }
    const std::shared_ptr<engine::DisplayObject>& headline() const { return headline_; }
    const std::shared_ptr<engine::DisplayObject>& bonusHeadline() const { return bonusHeadline_; }
    const std::shared_ptr<AnimatedCoinStackLayer>& coinStack() const { return stack_; }
    const std::shared_ptr<kit::TextObject>& failedMessage() const { return failed_; }
    bool claiming() const { return claiming_; }

private:
    Look look_;
    double currentStep_ = 0, nextStep_ = 0, bonus_ = 0;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, content_, display_;
    std::shared_ptr<engine::DisplayObject> darkener_, headline_, check_, bonusHeadline_;
    std::shared_ptr<kit::TextObject> current_, next_, failed_;
    std::shared_ptr<AnimatedCoinStackLayer> stack_;
    // One per showing: a claim's answer for an ended showing finds it gone.
    std::shared_ptr<int> showing_;
    bool claiming_ = false;

    void build();
    void buildDisplay();
    std::shared_ptr<kit::TextObject> number(double x, double y);
    void label(const std::string& key, const char* colour, double x, double y);
    void start();
    void countIn(const std::shared_ptr<kit::TextObject>& text, double target, std::int64_t atMs, std::int64_t countMs);
    void startBonus();
    void claim();
    void onClaimed(bool ok);
};

// The win layers of the three themes under their module paths.
void registerBigWinnerWinLayers(OverlayRegistry& registry);
