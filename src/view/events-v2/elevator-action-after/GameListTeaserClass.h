#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/events-v2/components/RecordTeaser.h"

class BorderTextField;
class TeaserClassRegistry;
namespace kit {
class RemoteSourceImage;
}

// The games-list teaser of the floor challenge after its end: the reward
// still to collect, a collect button and the pay-out animation. The event
// list carries it while the level record says "collectable".
class GameListTeaserElevatorAfter : public RecordTeaser {
public:
    static constexpr const char* kFolder = "elevator-action-after";
    static constexpr const char* kListener = "LobbyTeaserAfter";
    static constexpr const char* kCollectButton = "elevator.after.collect";
    static constexpr std::int64_t kCountDownMs = 2100;
    static constexpr std::int64_t kHeartbeatMs = 2600;

    static std::shared_ptr<GameListTeaserElevatorAfter> create(const std::string& slug);
    explicit GameListTeaserElevatorAfter(std::string slug);

    void inView(bool state) override;
    void onTouch() override;
    void destroy() override;

    // "events/<theme or slug>/lobbyteaser_<locale>.png"; empty when the
    // folder is no plain name.
    static std::string picturePath(const nlohmann::json& record);

    // What tests read.
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    bool remoteImageLoadFailed() const { return remoteImageLoadFailed_; }
    bool animating() const { return animated_; }
    double afterRewardShown() const;

private:
    void init();
    void loadAsset();
    void updateData(const std::string& status);
    void collectAnimation();
    void removeSpinner();

    std::shared_ptr<engine::Group> content_;
    std::shared_ptr<engine::Group> spinner_;
    std::shared_ptr<engine::DisplayObject> rotator_;
    std::shared_ptr<kit::RemoteSourceImage> image_;
    std::shared_ptr<engine::Group> collectBtn_;
    std::shared_ptr<BorderTextField> rewardChipsTextField_;
    std::shared_ptr<BorderTextField> chipsTextField_;
    bool remoteImageLoadFailed_ = false;
    bool animated_ = false;  // one pay-out per teaser, however many records announce it
};

void registerElevatorAfterTeaser(TeaserClassRegistry& registry);
