#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Polaroid.h"

class DerbyWinHorse;

namespace derbywin {

// The racers of the game by their place, 1 to 4; a place no racer holds is
// missing, and of two racers on one place the first counts.
using Racers = std::map<int, CompetitionUserRef>;
Racers byPlace(const std::vector<CompetitionUserRef>& users);
// The racer's horse colour; "default" for one the race view never coloured.
std::string colourOf(const CompetitionUserRef& user);
Colour colourAt(const Racers& racers, int place);
// Half the screen height: the bottom edge below the centre.
double bottomEdge();

}  // namespace derbywin

// The race's final stretch: the horses gallop in, the winner leaps over the
// line under camera flashes, and the photo finish hands the winner's photo
// on.
class DerbyTrackAnimationLayer {
public:
    static constexpr std::int64_t kWinnerDelayMs = 100, kWinnerRunMs = 1800, kOthersRunMs = 2000;
    static constexpr std::int64_t kFlashEveryMs = 100, kVeilMs = 300, kCloudsMs = 90000;
    static constexpr int kFlashes = 20;
    static constexpr double kStartX = -700;

    using Finish = std::function<void(derbywin::Polaroid)>;
    DerbyTrackAnimationLayer(const derbywin::Racers& racers, const std::shared_ptr<TweenGroup>& parentTweens,
                             Finish onFinish);
    ~DerbyTrackAnimationLayer();

    const std::shared_ptr<BaseDisplayClass>& getView() const { return view_; }
    const std::map<int, std::unique_ptr<DerbyWinHorse>>& horses() const { return horses_; }
    int flashesShown() const { return flashesShown_; }

private:
    void runWinner(DerbyWinHorse& horse);
    void photoFinish();

    derbywin::Racers racers_;
    Finish onFinish_;
    std::shared_ptr<BaseDisplayClass> view_;
    std::shared_ptr<engine::DisplayObject> clouds_;
    std::map<int, std::unique_ptr<DerbyWinHorse>> horses_;
    int flashesShown_ = 0;
};
