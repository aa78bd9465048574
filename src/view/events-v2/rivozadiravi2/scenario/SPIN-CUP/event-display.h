#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"

namespace engine {
class Group;
}
class OverlayRegistry;
class SpinCupView;
class TweenGroup;

// The spin cup beside the running slot: the background strip, the shadow
// around the slot's page, the panel with its views and the close button.
// It follows the competition service's events from its creation until
// destroy(), whether it is in view or not.
class SpinCupEventDisplay : public competition::EventDisplay {
public:
    static constexpr const char* kScenario = "SPIN-CUP";
    static constexpr std::int64_t kRewardDelayMs = 3000;
    static constexpr double kCloseParkedBy = 200;

    // Observes the service's events, then connects it.
    static std::unique_ptr<SpinCupEventDisplay> create(double offsetX, std::function<void()> onClose);
    SpinCupEventDisplay(double offsetX, std::function<void()> onClose);
    ~SpinCupEventDisplay() override;

    void inView(bool state) override;
    std::shared_ptr<engine::DisplayObject> getView() const override;
    void destroy() override;

    SpinCupView* panel() const { return panel_.get(); }
    const std::shared_ptr<engine::Group>& background() const { return background_; }
    const std::shared_ptr<engine::DisplayObject>& shadow() const { return shadow_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return closeButton_; }
    double closeRestX() const { return closeRestX_; }

private:
    void build();
    void onSignal(int id, const std::any& payload);
    void layShadow();

    double offsetX_;
    std::function<void()> onClose_;
    std::shared_ptr<engine::Group> view_, background_, closeButton_;
    std::shared_ptr<engine::DisplayObject> backgroundImage_, shadow_;
    std::shared_ptr<TweenGroup> tweens_;
    std::unique_ptr<SpinCupView> panel_;
    std::vector<engine::Handle> observers_;
    double closeRestX_ = 0;
    bool destroyed_ = false;
};

// The display in the scenario registry and the scenario's three overlays.
void registerSpinCupDisplay(OverlayRegistry& registry);
