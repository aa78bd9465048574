#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/ViewBaseClass.h"

namespace engine {
class DisplayObject;
}
namespace kit {
class TextObject;
}
class SpinCupLowPlayerRow;

// The live leaderboard of a running game: a row per player of the first
// non-empty list (the first 30 and the player's own), gliding to its place
// on every update, the own row kept in sight in the 170-high window, and
// the time left.
class RoundView : public SpinCupBaseView {
public:
    static constexpr int kPlaces = 30;
    static constexpr double kListBaseY = -33, kWindowHeight = 170;
    static constexpr std::int64_t kTickMs = 1000, kScrollMs = 500;

    RoundView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params);
    ~RoundView() override;
    // A new game frame; only the leaderboard follows them.
    void update();

    // The y of a place's slot; a place beyond 30 takes the last slot.
    static double positionOf(int place);
    // 300 ms for one place, 50 more for each further one.
    static std::int64_t glideMs(int fromPlace, int toPlace);

    const std::vector<std::unique_ptr<SpinCupLowPlayerRow>>& rows() const { return currentPlayers_; }
    const std::shared_ptr<engine::Group>& list() const { return playerListGrp_; }
    std::optional<double> scrollTarget() const { return scrollTarget_; }
    const std::shared_ptr<kit::TextObject>& timeLeft() const { return timeLeft_; }

private:
    void draw();
    void move(SpinCupLowPlayerRow& row);
    void scrollToOwnRow(std::size_t count);

    std::shared_ptr<engine::Group> scrollContainer_, playerListGrp_;
    std::vector<std::unique_ptr<SpinCupLowPlayerRow>> currentPlayers_;
    std::shared_ptr<kit::TextObject> timeLeft_;
    std::optional<double> scrollTarget_;
    bool drawn_ = false;
};

// The result: the final top three, the player's place in the colours of
// its rank, and the trophy line.
class RoundEndView : public SpinCupBaseView {
public:
    struct PlaceStyle {
        std::string numberTop, numberBottom, suffixTop, suffixBottom, shadow;
        std::optional<std::string> glow;
    };
    static PlaceStyle styleFor(int place);

    RoundEndView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params);
    ~RoundEndView() override;

    const std::vector<std::unique_ptr<SpinCupLowPlayerRow>>& rows() const { return rows_; }
    const std::shared_ptr<kit::TextObject>& placeNumber() const { return placeNumber_; }
    // Null outside the locale "en" and without a place.
    const std::shared_ptr<kit::TextObject>& placeSuffix() const { return placeSuffix_; }
    // The rank whose colours the place shows (0: none).
    int shownPlace() const { return shownPlace_; }

private:
    void addResult(engine::Group& parent);

    std::vector<std::unique_ptr<SpinCupLowPlayerRow>> rows_;
    std::shared_ptr<kit::TextObject> placeNumber_, placeSuffix_;
    int shownPlace_ = 0;
};

// The small logo and the time-left line both leaderboard views start with.
struct SpinCupRoundHeader {
    std::shared_ptr<engine::DisplayObject> logo;
    std::shared_ptr<kit::TextObject> timeLeft;
};
SpinCupRoundHeader addRoundHeader(engine::Group& parent, double maxTextWidth);
