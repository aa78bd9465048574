#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class BetSizeJackpotDisplay;
class TweenGroup;
namespace kit {
class TextObject;
}

// "src.view.betsize.overlay": the choice between the bet-size challenge's bet
// and a jackpot bet for the running slot game. Params: maxBetMania (the
// challenge bet), maxBetManiaSpins, gameMaxBet, jackpots (the game's list),
// showContinueButton, and the callbacks onChooseMaxBetFunc(bool challenge,
// double bet) and onCancelFunc(). Only the first tap on a panel, the
// continue button or the close image counts; the check box rests the screen
// for 24 hours.
class BetSizeSelectionOverlay : public Overlay {
public:
    static constexpr const char* kModule = "src.view.betsize.overlay";
    static constexpr const char* kOfferBlock = "betSizeManiaLayer";
    static constexpr double kOfferBlockSeconds = 120;

    ~BetSizeSelectionOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    // The taps (tests call them as a finger would).
    void chooseChallenge();
    void chooseJackpot();
    void cancel();
    void toggleCheckBox();

    // What tests look at and tap.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& challengePanel() const { return challenge_; }
    const std::shared_ptr<engine::Group>& jackpotPanel() const { return jackpot_; }
    const std::shared_ptr<engine::Group>& checkBox() const { return checkBox_; }
    const std::shared_ptr<engine::DisplayObject>& tick() const { return tick_; }
    const std::shared_ptr<engine::Group>& continueButton() const { return continue_; }
    const std::shared_ptr<engine::DisplayObject>& closeImage() const { return close_; }
    const BetSizeJackpotDisplay* jackpotDisplay() const { return jackpots_.get(); }
    double jackpotBet() const { return jackpotBet_; }

private:
    using Choose = std::function<void(bool, double)>;
    void build(const nlohmann::json& data);
    std::shared_ptr<engine::Group> makePanel(const char* background, const char* name);
    void buildChallenge(double spins);
    void buildJackpot(const nlohmann::json& list);
    void buildControls(bool withContinue);
    void animate();
    void pulse(const std::shared_ptr<engine::Group>& panel, std::int64_t delayMs);
    // The first counted tap takes the screen; false for every later one.
    bool take();

    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, content_, challenge_, jackpot_, checkBox_, continue_;
    std::shared_ptr<engine::DisplayObject> title_, gift_, tick_, close_;
    std::shared_ptr<BetSizeJackpotDisplay> jackpots_;
    Choose onChoose_;
    std::function<void()> onCancel_;
    double challengeBet_ = 0, jackpotBet_ = 0;
    bool taken_ = false, blocking_ = false;
};
