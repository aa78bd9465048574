#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "src/view/scenes/lobby/GameIconBase.h"

namespace kit {
class TextObject;
}

// The counting ticker and the light sweep that the single jackpot icon and
// the second-generation icon share: in view, the first jackpot's amount
// grows in the game list's record by minBetAmount x 0.2 x r and counts up,
// in turn with the minimum bet, and a light sweeps over it now and then.
class CountingJackpotIcon : public GameIconBase {
public:
    ~CountingJackpotIcon() override;
    void onIntoView(int index) override;
    void onOutOfView() override;

    bool isInView() const { return inView_; }
    const std::shared_ptr<kit::TextObject>& tickerText() const { return tickerText_; }
    const std::shared_ptr<engine::DisplayObject>& light() const { return light_; }
    bool tickerRunning() const { return stepsPending(); }

protected:
    CountingJackpotIcon(const nlohmann::json& game, lockrule::Icon kind);

    // Whether a joker jackpot ends the ticker (it never grows either way).
    virtual bool jokerStopsTicker() const = 0;
    virtual double maxTextWidth() const = 0;
    bool isJoker() const;

    // The ticker at y of the content group: its plate, the amount text
    // (tickerText_) and the light (light_, invisible), named for lookups.
    std::shared_ptr<engine::Group> createTicker(double y);

    // Set by the full display; without them the steps do nothing.
    std::shared_ptr<kit::TextObject> tickerText_;
    std::shared_ptr<engine::DisplayObject> light_;

private:
    bool amountStepNext_ = true;
    bool minBetShown_ = false;
    engine::Handle languageListener_;

    // The ticker shows its amount or minimum bet again in the new
    // language's grouping (a joker's stopped ticker has no next step).
    void onLanguageChange();

    void textStep() override;
    void lightStep() override;
};
