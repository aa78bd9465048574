#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "src/view/scenes/lobby/GameIconBase.h"

namespace kit {
class TextObject;
}

// The icon of every game in the lobby's alternative layout: the thumbnail at
// its own size, the publisher's logo, a jackpot ticker that alternates the
// growing amount with the minimum bet under a light sweep, and a divider
// before every icon but the first.
class GameIconV2 : public GameIconBase {
public:
    static std::shared_ptr<GameIconV2> create(const nlohmann::json& game);

    void onIntoView(int index) override;
    void onOutOfView() override;
    void removeSelf() override;
    // The design value "lobby_special_sloticon_size".
    double getThumbSize() const;

    // The publisher's logo by integration type; empty for none.
    static std::string logoFor(const std::string& integrationType);

    bool isInView() const { return inView_; }
    const std::shared_ptr<engine::DisplayObject>& divider() const { return divider_; }
    const std::shared_ptr<kit::TextObject>& tickerText() const { return tickerText_; }
    const std::shared_ptr<engine::DisplayObject>& light() const { return light_; }
    bool tickerRunning() const { return static_cast<bool>(textTimer_) || static_cast<bool>(sweepTimer_); }

    static constexpr double kSlotWidth = 140, kSlotHeight = 230;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameIconV2(Key, const nlohmann::json& game);

private:
    std::shared_ptr<engine::DisplayObject> divider_, light_;
    std::shared_ptr<engine::Group> ticker_;
    std::shared_ptr<kit::TextObject> tickerText_;
    engine::Handle textTimer_, sweepTimer_;
    bool inView_ = false;
    bool amountStepNext_ = true;

    void createFullDisplay(int index) override;
    void createTicker();
    void startTicker();
    void stopTicker();
    void textStep();
    void sweep();
};

std::shared_ptr<LobbyItem> newGameIconV2(const nlohmann::json& game);
