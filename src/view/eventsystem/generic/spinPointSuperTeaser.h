#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/view/eventsystem/generic/superteaserBase.h"

// The spin-point super teaser: the player's spin points under the event
// countdown, refreshed on every scrapbook parts notification, with an
// invisible tap area over them that runs the info button's tap. The
// generic kind and the events' copies differ only by their row.
class SpinPointSuperTeaser : public SuperTeaserBase {
public:
    enum class Tap { InfoAction, Leaderboard, LeaderboardWithBoard };
    struct Member {
        SuperTeaserOptions options;
        // The scrapbook listener's key; empty: the record's slug + "-superteaser".
        std::string listenerKey = {};
        // The counter's place; none: `config.counter` with its own colour.
        std::optional<double> counterX = {}, counterY = {};
        Tap tap = Tap::InfoAction;
        // The round countdown is built with the counter.
        bool roundCountdown = false;
        double counterSize = 18;
        // The counter's text; empty: the spin points grouped.
        std::function<std::string()> counterText = {};
    };
    static const Member kGeneric;

    explicit SpinPointSuperTeaser(Member member);
    ~SpinPointSuperTeaser() override;

    void updateParts(double newParts, double newSum);
    std::string listenerKey() const;

protected:
    void completed() override;
    void onDestroy() override;
    void infoAction() override;

private:
    Member member_;
    std::shared_ptr<kit::TextObject> counter_;
    std::string listening_;
};
