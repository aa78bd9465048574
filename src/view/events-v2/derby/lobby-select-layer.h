#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/view/events-v2/derby/derby-d.h"
#include "src/view/factory/base-overlay.h"

class BorderTextField;
class OverlayRegistry;
namespace kit {
class TextObject;
}

namespace channelrace::horse {

class RaceLogo;

// The race lobby choice by bet before a slot game: the player steps through
// the offered lobbies (lowest bet first), sees the bet, its range and the
// win amount, and takes part (when the wallet holds the bet) or plays
// without the race. The answer goes to "onSelectLobby" once, then the
// layer closes; a close without a button answers nothing.
class LobbySelectLayer : public BaseOverlay {
public:
    using OnSelectLobby = std::function<void(std::optional<std::string>)>;
    static constexpr const char* kModule = "src.view.events-v2.derby.lobby-select-layer";
    static constexpr double kHiddenBet = 50000001;
    static constexpr std::int64_t kLightsMs = 300;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // Moves one lobby down (false) or up (true), within the offered ones.
    void changeStep(bool up);
    void participate();
    void playWithout();

    // The offered lobbies in their order, and the current one (1-based).
    const std::vector<Lobby>& offered() const { return offered_; }
    int step() const { return step_; }
    bool minusGrey() const;
    bool plusGrey() const;
    bool participateGrey() const { return participateGrey_; }
    const std::string& lobbyBetText() const;
    bool giftShown() const;
    bool rightFlagShown() const;

private:
    struct StepButton {
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<engine::DisplayObject> normal, grey;
        void setGrey(bool grey);
    };
    void buildMiddle(engine::Group& content);
    void buildWinPart(engine::Group& content);
    void buildButtons(engine::Group& content);
    void showStep();
    void answer(std::optional<std::string> lobbyId);

    OnSelectLobby onSelectLobby_;
    bool answered_ = false, participateGrey_ = false, withGift_ = false;
    std::vector<Lobby> offered_;
    int step_ = 0;
    StepButton minus_, plus_;
    std::shared_ptr<engine::DisplayObject> participateButton_, betChip_, amountChip_, leftFlag_, rightFlag_, gift_;
    std::shared_ptr<engine::Group> middle_, participateView_, playWithoutView_;
    std::shared_ptr<kit::TextObject> paidInfo_, freeInfo_, betField_, minLabel_, maxLabel_, winLabel_, free1_, free2_;
    std::shared_ptr<BorderTextField> amount_;
    std::shared_ptr<engine::Group> logo_;
    std::shared_ptr<RaceLogo> logoHolder_;
};

// The horse race's layers: the lobby choice, the resume question, the
// results and the achievements.
void registerDerbyRaceLayers(OverlayRegistry& registry);

}  // namespace channelrace::horse
