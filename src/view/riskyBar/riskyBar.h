#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/manager/riskyBarManager.h"

class RiskyBarCharacter;
class RiskyBarLadder;
class TweenGroup;

// The risky bar beside the slot: the ladder with its gems and the character
// that climbs it as the record's progress grows, throws in every new gem,
// sits on the risk button once the ladder is full and, in a risk round,
// watches the gems fall out. Made and removed through riskyBarManager.
class RiskyBar : public RiskyBarView, public std::enable_shared_from_this<RiskyBar> {
public:
    static constexpr const char* kListenerKey = "riskyBarView";
    static constexpr double kClimbHeight = 175;
    static constexpr double kMsPerUnit = 10;
    static constexpr double kCharacterX = 15, kCharacterY = 56, kOnButtonY = -139;

    static std::shared_ptr<RiskyBar> create();
    ~RiskyBar() override;

    std::shared_ptr<engine::Group> getView() const override { return view_; }
    void destroy() override;
    void updateProgress();
    void resetViewProcess();
    void setBlockUpdate(bool block) { blockUpdate_ = block; }

    const std::shared_ptr<RiskyBarLadder>& ladder() const { return ladder_; }
    const std::shared_ptr<RiskyBarCharacter>& character() const { return character_; }
    double lastProgress() const { return lastProgress_; }
    bool isBlocked() const { return blockUpdate_; }
    // The character's height above its start, in units.
    double characterHeight() const;
    bool isOnRiskButton() const;

private:
    void build();
    std::string roundState() const;
    bool ladderFull() const;
    bool showsRiskButton() const;
    void climbTo(double progress, std::string state, std::function<void()> callback = {});
    void throwGem(std::function<void()> callback);
    void riskButtonPose();
    void gemCheck(std::function<void()> followUp = {});
    void onRiskButton();

    std::shared_ptr<engine::Group> view_, characterGroup_;
    std::shared_ptr<RiskyBarLadder> ladder_;
    std::shared_ptr<RiskyBarCharacter> character_;
    std::shared_ptr<TweenGroup> climb_;
    double lastProgress_ = 0;
    bool blockUpdate_ = false;
    std::optional<std::string> lastState_;
};
