#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;

// The risky bar's ladder: the gems it holds (bottom first), the rope that
// runs and the handle that turns in a risk round, the door the gems fall
// out of, and the risk button the character sits on once it is full.
class RiskyBarLadder {
public:
    static constexpr double kGemGap = 10.5;
    static constexpr double kGemBottom = 70;      // the gem group's bottom, from the ladder's origin
    static constexpr double kTopEdge = -100;      // the background's top edge
    static constexpr double kGemFallFrom = 250;
    static constexpr std::int64_t kGemMoveMs = 1225, kGemSoundMs = 1200;
    static constexpr std::int64_t kSwingMs = 2000, kDoorCloseAfterMs = 3000, kRopeCycleMs = 2000;
    // The group the character stands in while it waits on the risk button.
    static constexpr const char* kHolderName = "riskyBar.buttonholder";
    static constexpr const char* kRopeMask = "assets/masks/riskybarbilly/ropemask.png";

    // onRiskButton runs when a touch on the visible risk button ends.
    static std::shared_ptr<RiskyBarLadder> create(const std::string& theme, std::function<void()> onRiskButton);
    ~RiskyBarLadder();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    int getGemAmount() const { return static_cast<int>(gems_.size()); }
    // Adds (addGem) or removes gems until `count` show; never the other way.
    void updateGems(int count, bool addGem = false, bool animate = false);
    void resetGems();
    void setRiskMode(bool on);
    void openDoor(std::function<void()> onOpen);
    void insertCharacterInButton(const std::shared_ptr<engine::Group>& character);
    void hideFakeButton();
    void destroy();

    bool isButtonVisible() const;
    const std::shared_ptr<engine::Group>& riskButton() const { return button_; }
    const std::shared_ptr<engine::DisplayObject>& door() const { return door_; }
    const std::shared_ptr<engine::DisplayObject>& handle() const { return handle_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& gems() const { return gems_; }
    bool isRopeRunning() const { return ropeRunning_; }
    // Gems on their way out through the door.
    std::size_t fallingGems() const { return falling_.size(); }

private:
    static double restY(std::size_t place) { return -kGemGap * static_cast<double>(place); }
    void addGem(bool animate);
    void removeGem(bool animate);
    void dropWaitingGems();
    void ropeCycle();
    void stopRope();
    void sound(const std::string& name, std::int64_t delayMs = 0) const;

    std::string theme_;
    std::shared_ptr<engine::Group> view_, rope_, gemGroup_, holder_, button_;
    std::shared_ptr<engine::DisplayObject> door_, handle_;
    std::vector<std::shared_ptr<engine::DisplayObject>> ropeUp_, ropeDown_;
    std::vector<std::shared_ptr<engine::DisplayObject>> gems_, falling_, atDoor_;
    std::shared_ptr<TweenGroup> tweens_, ropeTweens_, swingTweens_;
    bool ropeRunning_ = false;
};
