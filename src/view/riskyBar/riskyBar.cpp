/*
 * Turns the manager's record into the character's climb and the ladder's gems. Two listeners set
 * in build() drive it: updateProgress() for changes and resetViewProcess() for a restart, which
 * updateProgress() also takes when the kind of round changes. Both can lead to climbTo(), while
 * gemCheck() squares the gems shown with the gems counted. lastProgress_, lastState_ and
 * blockUpdate_ decide whether a change climbs, waits or starts over. Callbacks hold the bar
 * weakly, so one that outlives it does nothing.
 */
#include "src/view/riskyBar/riskyBar.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/riskyBar/components/character.h"
#include "src/view/riskyBar/components/ladder.h"
#include "utils/kit/Globals.h"

namespace {

// The gems the ladder shows: the server's count held to a gem count, so
// that a count beyond any ladder never reaches an int.
int collectedGems() {
    return static_cast<int>(engine::json::wholeNumber(riskyBarManager->getCollectedItems(), 0, engine::json::range::kCount,
                                                      "riskyBar:collectedItems"));
}

}  // namespace

std::shared_ptr<RiskyBar> RiskyBar::create() {
    auto bar = std::make_shared<RiskyBar>();
    // Runs after make_shared and not in a constructor: weak_from_this() is empty until a
    // shared_ptr owns the bar, and the callbacks would then do nothing.
    bar->build();
    return bar;
}

RiskyBar::~RiskyBar() {
    if (climb_) climb_->cancelAll();
}

void RiskyBar::build() {
    const std::string theme = riskyBarManager->themeName();
    climb_ = TweenGroup::create();
    view_ = kit::_newGrp();
    view_->setName("riskyBar");
    std::weak_ptr<RiskyBar> weak = weak_from_this();
    ladder_ = RiskyBarLadder::create(theme, [weak] {
        if (auto bar = weak.lock()) bar->onRiskButton();
    });
    view_->insert(ladder_->getView());
    characterGroup_ = kit::_newGrp(view_);
    characterGroup_->setPosition(kCharacterX, kCharacterY);
    character_ = RiskyBarCharacter::create(theme);
    characterGroup_->insert(character_->getView());
    character_->playState("stand");

    lastProgress_ = 0;
    blockUpdate_ = false;
    // An empty state equals neither "risk" nor "", so the first updateProgress() with data goes
    // through resetViewProcess().
    lastState_.reset();
    // The gems are drawn before the climb, because at progress 0 climbTo() calls back at once and
    // gemCheck() then reads the ladder.
    ladder_->updateGems(collectedGems(), true, false);
    climbTo(riskyBarManager->getProgress(), roundState(), [weak] {
        if (auto bar = weak.lock()) bar->gemCheck();
    });
    riskyBarManager->addUpdateListener(kListenerKey, [weak] {
        if (auto bar = weak.lock()) bar->updateProgress();
    });
    riskyBarManager->addResetListener(kListenerKey, [weak] {
        if (auto bar = weak.lock()) bar->resetViewProcess();
    });
}

void RiskyBar::destroy() {
    lastState_.reset();
    blockUpdate_ = false;
    if (climb_) climb_->cancelAll();
    if (character_) character_->destroy();
    if (ladder_) ladder_->destroy();
    character_.reset();
    ladder_.reset();
    if (riskyBarManager.exists()) {
        riskyBarManager->removeUpdateListener(kListenerKey);
        riskyBarManager->removeResetListener(kListenerKey);
    }
    if (view_) view_->removeSelf();
    view_.reset();
    characterGroup_.reset();
}

std::string RiskyBar::roundState() const { return riskyBarManager->isRiskRound() ? "risk" : ""; }

bool RiskyBar::ladderFull() const {
    return ladder_ && ladder_->getGemAmount() >= riskyBarManager->getTotalCollectableItems();
}

// Full, collected and outside a risk round: the character belongs on the button.
bool RiskyBar::showsRiskButton() const {
    return ladderFull() && riskyBarManager->hasAllGemsCollected() && !riskyBarManager->isRiskRound();
}

double RiskyBar::characterHeight() const {
    if (!character_ || !character_->getView()) return 0;
    return -character_->getView()->y();
}

bool RiskyBar::isOnRiskButton() const {
    const auto* parent = character_ && character_->getView() ? character_->getView()->parent() : nullptr;
    return parent && parent->name() == RiskyBarLadder::kHolderName;
}

// Moves the figure to `progress` percent of kClimbHeight and calls back on arrival. lastProgress_
// is written on arrival and not at the start, so it names the last height reached, and the choice
// between "move" and "movedown" compares with that.
void RiskyBar::climbTo(double progress, std::string state, std::function<void()> callback) {
    if (!character_ || !character_->getView()) return;
    const auto restPose = [](double p, const std::string& s) { return s + (p == 0 ? "stand" : "boring"); };
    // With no way to go, the pose changes and the callback runs before climbTo() returns, so
    // callers must have their own state ready.
    if (progress == lastProgress_) {
        character_->playState(restPose(progress, state));
        lastProgress_ = progress;
        if (callback) callback();
        return;
    }
    climb_->cancelAll();
    // A full ladder takes the risk poses even outside a risk round: a climb to 40 plays
    // "riskmove", then "riskboring".
    if (ladderFull()) state = "risk";
    character_->playState(state + (progress < lastProgress_ ? "movedown" : "move"));
    const auto& figure = character_->getView();
    characterGroup_->insert(figure);
    figure->setX(0);
    ladder_->hideFakeButton();
    // Time follows distance, which keeps the speed even: progress 40 gives -175 * 40 / 100 = -70,
    // and from y 0 that takes 70 * 10 = 700 ms.
    const double target = -kClimbHeight * progress / 100;
    const double timeMs = std::abs(target - figure->y()) * kMsPerUnit;
    std::weak_ptr<RiskyBar> weak = weak_from_this();
    climb_->to(figure, {.y = target, .timeMs = static_cast<std::int64_t>(std::lround(timeMs)),
                        .onComplete = [weak, progress, state, restPose, callback = std::move(callback)](engine::DisplayObject&) {
                            auto bar = weak.lock();
                            if (!bar || !bar->character_) return;
                            bar->character_->playState(restPose(progress, state));
                            bar->lastProgress_ = progress;
                            if (callback) callback();
                        }});
}

// Climbs to the top, throws and then shows the whole new count, however many gems came in. With
// room left on the ladder the character first goes back to 0 and then calls back; on a full one it
// stays up and calls back at once.
void RiskyBar::throwGem(std::function<void()> callback) {
    std::weak_ptr<RiskyBar> weak = weak_from_this();
    climbTo(100, "", [weak, callback = std::move(callback)] {
        auto bar = weak.lock();
        if (!bar || !bar->character_) return;
        // Shared by the copies of the throw callback, so a pose that reports more than once adds
        // gems just once.
        auto thrown = std::make_shared<bool>(false);
        bar->character_->playState("throw", [weak, thrown, callback] {
            auto self = weak.lock();
            if (!self || *thrown || !self->ladder_) return;
            *thrown = true;
            self->ladder_->updateGems(collectedGems(), true, true);
            if (self->ladderFull()) {
                self->character_->playState("riskboring");
                if (callback) callback();
                return;
            }
            self->climbTo(0, "", callback);
        });
    });
}

void RiskyBar::riskButtonPose() {
    if (!character_ || !ladder_) return;
    // A climb still running would go on writing y, so it is cancelled before the figure is placed.
    climb_->cancelAll();
    const auto& figure = character_->getView();
    ladder_->insertCharacterInButton(figure);
    figure->setPosition(0, kOnButtonY);
    character_->playState("riskbutton");
}

void RiskyBar::gemCheck(std::function<void()> followUp) {
    if (!view_ || !ladder_) return;
    std::weak_ptr<RiskyBar> weak = weak_from_this();
    // The common end of the branches below: it lifts the block, and the button pose takes the
    // place of followUp when the ladder is full and collected.
    auto lastStep = [weak, followUp = std::move(followUp)] {
        auto bar = weak.lock();
        if (!bar || !bar->view_) return;
        bar->blockUpdate_ = false;
        if (bar->showsRiskButton()) {
            bar->riskButtonPose();
        } else if (followUp) {
            followUp();
        }
    };
    if (showsRiskButton()) return lastStep();
    const int wanted = collectedGems();
    const int shown = ladder_->getGemAmount();
    const bool risk = riskyBarManager->isRiskRound();
    // Outside a risk round, 3 shown and 5 wanted is a throw; in one, 9 shown and 7 wanted lets
    // gems fall. Another difference, such as 5 shown and 3 wanted outside a risk round, empties
    // the ladder and fills it anew.
    if (shown < wanted && !risk) {
        blockUpdate_ = true;
        throwGem(lastStep);
    } else if (shown > wanted && risk) {
        ladder_->updateGems(wanted, false, true);
        lastStep();
    } else if (shown != wanted) {
        ladder_->resetGems();
        ladder_->updateGems(wanted, true, false);
        lastStep();
    } else {
        lastStep();
    }
}

void RiskyBar::updateProgress() {
    if (!view_ || !riskyBarManager->hasData()) return;
    const double progress = riskyBarManager->getProgress();
    const std::string state = roundState();
    const int wanted = collectedGems();
    if (state != lastState_) return resetViewProcess();
    const bool risk = riskyBarManager->isRiskRound();
    // In a risk round a changed count does not wait for a throw, so the block is lifted.
    if (risk && ladder_->getGemAmount() != wanted) blockUpdate_ = false;
    // A throw runs: it ends first.
    if (blockUpdate_) return;
    // A full ladder goes through gemCheck() even when the gems match, since that is where the
    // character is put on the button.
    if (ladder_->getGemAmount() != wanted || (ladderFull() && !risk)) {
        std::weak_ptr<RiskyBar> weak = weak_from_this();
        gemCheck([weak, progress, state] {
            if (auto bar = weak.lock()) bar->climbTo(progress, state);
        });
    } else {
        climbTo(progress, state);
    }
}

void RiskyBar::resetViewProcess() {
    if (!view_ || !ladder_) return;
    ladder_->resetGems();
    ladder_->updateGems(collectedGems(), true, false);
    ladder_->setRiskMode(riskyBarManager->isRiskRound());
    std::weak_ptr<RiskyBar> weak = weak_from_this();
    climbTo(riskyBarManager->getProgress(), roundState(), [weak] {
        if (auto bar = weak.lock()) bar->gemCheck();
    });
    lastState_ = roundState();
    blockUpdate_ = false;
}

void RiskyBar::onRiskButton() {
    if (!riskyBarManager->hasData() || riskyBarManager->isRiskRound() || !ladderFull()) return;
    // The four rewards are read at the tap, so the overlay is given the figures of that moment.
    uiManager->showOverlay(RiskyBarManager::kRiskOverlay,
                           nlohmann::json{{"rewardChips", riskyBarManager->getRewardCollect()},
                                          {"rewardLoyalty", riskyBarManager->getRewardCollectLp()},
                                          {"riskChips", riskyBarManager->getRewardRisk()},
                                          {"riskLoyalty", riskyBarManager->getRewardRiskLp()}});
}
