#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"
#include "src/view/levelup/levelUpStage.h"

class Character;
class CoinEffects;
class TweenGroup;

// "src.view.levelup.overlay": the level-up celebration. Phase 1 shows the
// level on the star and counts the level bonus (with a level event its
// multiplier or the levels to the bonus level); phase 2 deals the reward
// cards onto a fan; the finish adds the next level's magic-bonus card,
// Collect and the Facebook button. A tap on the darkener from 500 ms on
// cuts every wait still to come to a hundredth. The push already stored
// the wallet: nothing is credited here.
class LevelUpOverlay : public Overlay {
public:
    static constexpr const char* kModule = levelup::kOverlay;
    static constexpr const char* kParticles = "levelupLayer";
    static constexpr const char* kEmitter = "levelupLayer.sparkles";
    // How long the level event's star may take before the showing goes on
    // without it (the picture then shows when it arrives).
    static constexpr std::int64_t kEventStarLimitMs = 4000;
    static constexpr std::int64_t kTapsFromMs = 500;
    static constexpr double kFanOriginY = 155;

    enum class Phase { Idle, FetchingStar, Phase1, Phase2, Finished };

    struct DealtCard {
        levelup::RewardCard card;
        std::shared_ptr<engine::Group> view;
        levelup::FanPlace place;
    };

    ~LevelUpOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;
    bool isShown() const { return shown_; }

    void phase1();
    void phase2();
    void phase2Finish();

    void collect();
    void connectFacebook();
    void share();

    // What tests look at and touch.
    Phase phase() const { return phase_; }
    double speed() const { return speed_; }
    levelup::Look look() const { return look_; }
    const std::vector<DealtCard>& cards() const { return dealt_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& darkener() const { return darkener_; }
    const levelup::Stage& stage() const { return stage_; }
    const std::shared_ptr<engine::Group>& label() const { return label_; }
    const std::shared_ptr<engine::Group>& nextCard() const { return nextCard_; }
    const std::shared_ptr<engine::Group>& nextJourneyCard() const { return nextJourney_; }
    const std::shared_ptr<engine::Group>& collectButton() const { return collect_; }
    const std::shared_ptr<engine::Group>& facebookButton() const { return facebook_; }
    const std::shared_ptr<engine::Group>& shareButton() const { return share_; }
    const std::shared_ptr<engine::Group>& tutorialHint() const { return hint_; }

private:
    void build();
    void burst();
    // Calls fn after ms times the speed factor of this moment.
    void wait(std::int64_t ms, std::function<void()> fn);
    void showLabel();
    void wrapUp();
    void multiplierShow();
    void endPhase1();
    void dealNext(std::size_t index);
    void deal(DealtCard& card);
    void showNextCard(double nextIncrease);
    void showNextJourneyCard();
    void showButtons();
    void removeEmitter();
    void breathe(double scale);

    nlohmann::json record_;
    levelup::Look look_ = levelup::Look::Normal;
    levelup::Stage stage_;
    Phase phase_ = Phase::Idle;
    double speed_ = 1;
    bool shown_ = false;
    bool tapsOpen_ = false;
    std::uint64_t showing_ = 0;  // counts showings; a late star answer of an ended one builds nothing
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<CoinEffects> coins_;
    std::shared_ptr<engine::Group> view_, phase1_, phase2_, label_, multiplier_, nextCard_, nextJourney_, collect_,
        facebook_, share_, hint_;
    // The tutorial character beside the hint; hint_ is its view.
    std::shared_ptr<Character> character_;
    std::shared_ptr<engine::DisplayObject> darkener_;
    std::vector<DealtCard> dealt_;
};

