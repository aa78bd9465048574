#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/GameIconBase.h"

namespace kit {
class TextObject;
}

// What the partner-edition and the VIP jackpot icons share: a stepping
// ticker (amount, "MIN BET", minimum bet; 9 s a cycle) and a chase of
// lights, both running from the full display until removeSelf, whether in
// view or not.
class SteppingJackpotIcon : public GameIconBase {
public:
    // The design value "lobby_special_sloticon_size".
    double getThumbSize() const;
    const std::shared_ptr<kit::TextObject>& amountText() const { return text_; }
    // The chase's lights in order; the images of one entry light together.
    const std::vector<std::vector<std::shared_ptr<engine::DisplayObject>>>& lights() const { return lights_; }
    const std::shared_ptr<engine::Group>& jackpotGroup() const { return jackpotGrp_; }

    static constexpr std::int64_t kAmountMs = 5000, kLabelMs = 1000, kMinBetMs = 3000, kHiddenRetryMs = 1000;

protected:
    SteppingJackpotIcon(const nlohmann::json& game, lockrule::Icon kind);

    // The gold amount text at the theme's height (plus dy) in parent.
    void drawAmountText(const std::shared_ptr<engine::Group>& parent, double dy);
    void startTicker();
    void startChase();

    std::shared_ptr<engine::Group> jackpotGrp_;
    std::shared_ptr<kit::TextObject> text_;
    std::vector<std::vector<std::shared_ptr<engine::DisplayObject>>> lights_;

private:
    int state_ = 0;  // the ticker's last step: 1 amount, 2 label, 3 minimum bet
    std::size_t pointer_ = 0;

    // The ticker and the chase.
    void textStep() override;
    void lightStep() override;
};

// The jackpot icon of the partner editions: the thumbnail in a jackpot
// frame with a badge, the gold amount under mirrored light pairs (chased in
// the Tolvane edition only).
class GameIconJackpotTolvane : public SteppingJackpotIcon {
public:
    static std::shared_ptr<GameIconJackpotTolvane> create(const nlohmann::json& game);

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameIconJackpotTolvane(Key, const nlohmann::json& game);

private:
    void createFullDisplay(int index) override;

    double fit_ = 1;  // the design's share of the list's cell
};

std::shared_ptr<LobbyItem> newGameIconJackpotTolvane(const nlohmann::json& game);
