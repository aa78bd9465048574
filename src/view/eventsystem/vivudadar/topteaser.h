#pragma once

#include <memory>
#include <string>

#include "src/view/eventsystem/generic/topteaser.h"

class BorderTextField;
namespace kit {
class RemoteSourceImage;
}

// The ball-drop tile: the balls held ("x" + count) and a masked bar of the
// progress towards the next ball, following the ball-drop manager.
class BallDropTopTeaser : public LegacyTopTeaser {
public:
    static constexpr const char* kListener = "topbar";
    static constexpr double kFillerWidth = 65, kFillerHeight = 11;

    BallDropTopTeaser();
    ~BallDropTopTeaser() override;
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;
    // Builds the bar and the count once; refreshes both.
    void addAmount();
    void updateParts();

    // The filler's group once it is in (null before).
    const std::shared_ptr<engine::Group>& filler() const { return filler_; }
    const std::shared_ptr<engine::Group>& progress() const { return progress_; }

protected:
    void backgroundArrived() override;

private:
    void fillerArrived(kit::RemoteSourceImage& image);

    std::shared_ptr<engine::Group> progress_, filler_;
    std::shared_ptr<kit::RemoteSourceImage> fillerImage_;
    std::shared_ptr<BorderTextField> amount_;
};
