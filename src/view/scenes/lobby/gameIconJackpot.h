#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "src/view/scenes/lobby/GameIconBase.h"

namespace kit {
class TextObject;
}

// The lobby icon of a game with one jackpot: a plate over the thumbnail
// whose amount counts up a little between the server's updates, in turn
// with the minimum bet, under a sweeping light. A joker jackpot gets its
// own plate and keeps its amount. Ticker and light run only in view.
class GameIconJackpot : public GameIconBase {
public:
    static std::shared_ptr<GameIconJackpot> create(const nlohmann::json& game);

    void onIntoView(int index) override;
    void onOutOfView() override;
    void removeSelf() override;

    bool isInView() const { return inView_; }
    const std::shared_ptr<engine::DisplayObject>& plate() const { return plate_; }
    const std::shared_ptr<kit::TextObject>& amountText() const { return text_; }
    const std::shared_ptr<engine::DisplayObject>& light() const { return light_; }
    bool tickerRunning() const { return static_cast<bool>(textTimer_) || static_cast<bool>(sweepTimer_); }

    static constexpr double kThumbScale = 0.8;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameIconJackpot(Key, const nlohmann::json& game);

private:
    std::shared_ptr<engine::Group> jackpotGrp_;
    std::shared_ptr<engine::DisplayObject> plate_, light_;
    std::shared_ptr<kit::TextObject> text_;
    engine::Handle textTimer_, sweepTimer_;
    bool inView_ = false;
    bool amountStepNext_ = true;

    void createFullDisplay(int index) override;
    void stopTimers();
    void textStep();
    void sweep();
    bool isJoker() const;
};

std::shared_ptr<LobbyItem> newGameIconJackpot(const nlohmann::json& game);
