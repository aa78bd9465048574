#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class TextObject;
class TouchGroupButton;
}  // namespace kit
class TweenGroup;

// The flags gained towards the next step of the win ladder, with that
// step's reward icon. It follows the player's inventory through the change
// notification; a tap opens the win ladder overlay.
class SlotRaceFlagBonusBar {
public:
    static constexpr const char* kListenerKey = "rivozadiravi2.slotrace";
    static constexpr const char* kOverlay = "win-ladder-overlay";
    static constexpr double kFillStart = 10, kFillShare = 0.8, kTextMaxWidth = 60;
    static constexpr std::int64_t kFillMs = 500;

    explicit SlotRaceFlagBonusBar(const SlotRaceSetup& setup);
    ~SlotRaceFlagBonusBar();
    SlotRaceFlagBonusBar(const SlotRaceFlagBonusBar&) = delete;
    SlotRaceFlagBonusBar& operator=(const SlotRaceFlagBonusBar&) = delete;

    void refresh();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // What the bar shows (tests read these).
    std::string flagBarText() const;
    // How far the fill stands from its hidden place.
    double fillTravel() const { return fillTravel_; }
    double flagBarFillWidth() const;
    int flashes() const { return flashes_; }
    // The reward icon's picture name; empty without one.
    std::string flagBarIconName() const;
    const std::shared_ptr<engine::Group>& flagBarTapArea() const;

private:
    SlotRaceSetup setup_;
    std::shared_ptr<engine::Group> view_, content_, fillGroup_;
    std::shared_ptr<engine::DisplayObject> bar_, fill_, icon_;
    std::shared_ptr<kit::TextObject> text_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    std::shared_ptr<TweenGroup> tweens_;
    std::optional<double> shownCount_, shownLevel_;
    double fillHiddenX_ = 0, fillTravel_ = 0;
    int flashes_ = 0;
    bool destroyed_ = false;

    void setIcon(const std::string& name);
    void empty();
};
