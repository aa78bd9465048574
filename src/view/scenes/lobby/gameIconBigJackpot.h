#pragma once

#include <array>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/GameIconBase.h"

namespace kit {
class TextObject;
}

// The jackpot tower: the lobby icon of a game with several jackpots. The
// game's tower picture in two layers with a rain of chips between them and
// a display of three rows, the highest minimum bet on top; every row's
// amount grows in turn with its minimum bet, and a highlight runs down the
// rows every five seconds. init draws everything; ticker, highlight and
// rain run only in view.
class GameIconBigJackpot : public GameIconBase {
public:
    static std::shared_ptr<GameIconBigJackpot> create(const nlohmann::json& game);

    void init() override;
    void onIntoView(int index) override;
    void onOutOfView() override;
    void removeSelf() override;
    // Starts a new fall of every chip.
    void animateCoinRain();

    bool isInView() const { return inView_; }
    bool stepsRunning() const { return stepsPending(); }
    const std::array<std::shared_ptr<kit::TextObject>, 3>& rows() const { return rows_; }
    const std::array<std::shared_ptr<engine::DisplayObject>, 3>& highlights() const { return highlights_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& chips() const { return chips_; }
    const std::shared_ptr<engine::Group>& coinRain() const { return rain_; }
    // The row's amount, 0 for a row the record has no jackpot for.
    double rowAmount(std::size_t row) const;

    static constexpr std::array<double, 3> kRowWidths = {92, 82, 74};
    static constexpr std::int64_t kAmountMs = 5000, kMinBetMs = 3000, kLightMs = 5000;
    static constexpr int kChips = 20;
    static constexpr const char* kMask = "assets/masks/jackpot-v2/bg_tower_mask.png";
    static constexpr double kMaskScale = 0.25;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameIconBigJackpot(Key, const nlohmann::json& game);

private:
    std::shared_ptr<engine::Group> jackpotGrp_, top_, background_, foreground_, rain_;
    std::array<std::shared_ptr<kit::TextObject>, 3> rows_;
    std::array<std::shared_ptr<engine::DisplayObject>, 3> highlights_;
    std::vector<std::shared_ptr<engine::DisplayObject>> chips_;
    std::shared_ptr<kit::RemoteSourceImage> backImage_, frontImage_;
    bool amountStepNext_ = true;

    void createFullDisplay(int index) override;
    std::shared_ptr<kit::RemoteSourceImage> towerLayer(const std::string& name,
                                                       const std::shared_ptr<engine::Group>& layer);
    void textStep() override;
    void lightStep() override;
};

std::shared_ptr<LobbyItem> newGameIconBigJackpot(const nlohmann::json& game);
