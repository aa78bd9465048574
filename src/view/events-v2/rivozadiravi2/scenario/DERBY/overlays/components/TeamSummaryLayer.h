#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/TrackAnimationLayer.h"

class DerbyPodest;

// The podium of all places: the photos of the places the racers hold swing
// in beside the winner's, the racers stand on their podiums, and after five
// seconds everything slides away.
class DerbyTeamSummaryLayer {
public:
    static constexpr std::int64_t kPhotoEveryMs = 200, kSceneryMs = 1500, kLeaveMs = 5000, kDoneMs = 500;
    static constexpr double kPodestStepX = 86, kPodestStepY = 13;

    DerbyTeamSummaryLayer(const derbywin::Racers& racers, derbywin::Polaroid winnerPhoto,
                          const std::shared_ptr<TweenGroup>& parentTweens, std::function<void()> onFinish);
    ~DerbyTeamSummaryLayer();

    const std::shared_ptr<BaseDisplayClass>& getView() const { return view_; }
    const std::vector<derbywin::Polaroid>& photos() const { return photos_; }
    const std::vector<std::unique_ptr<DerbyPodest>>& podests() const { return podests_; }

private:
    void addPhoto(int place);
    void scenery();
    void leave();

    derbywin::Racers racers_;
    std::function<void()> onFinish_;
    std::shared_ptr<BaseDisplayClass> view_;
    std::shared_ptr<engine::Group> photoGroup_, podestGroup_;
    std::shared_ptr<engine::DisplayObject> rays_;
    std::vector<std::shared_ptr<engine::DisplayObject>> movers_;
    std::vector<derbywin::Polaroid> photos_;
    std::vector<std::unique_ptr<DerbyPodest>> podests_;
};
