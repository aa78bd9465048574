#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class RoadToVegasSlotIcon;

// The road to vegas's banners; a tap opens its map. The star banner tells of
// a completed task with the stage's stars, the info banner of the running
// task beside its slot game's icon. Each part shows what the journey state
// said when it was drawn: the texts at init, the stars and the icon when the
// pictures have arrived.
class RoadtovegasV2StarNotification final : public CustomBanner {
public:
    static constexpr const char* kFolder = "ingamenotification/journey/";
    static std::shared_ptr<RoadtovegasV2StarNotification> create();
    // Completed or collected tasks of the active stage (0 without one).
    static int stars();

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    double topOffset() const override { return 5; }

    std::shared_ptr<kit::TextObject> title_, subtitle_;
};

class RoadtovegasV2InfoNotification final : public CustomBanner {
public:
    static constexpr const char* kFolder = "ingamenotification/roadtovegas/";
    static std::shared_ptr<RoadtovegasV2InfoNotification> create();
    ~RoadtovegasV2InfoNotification() override;
    void destroy() override;
    // Null when the banner shows no game icon.
    const std::shared_ptr<RoadToVegasSlotIcon>& slotIcon() const { return slotIcon_; }

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;

    std::shared_ptr<kit::TextObject> title_, subtitle_;
    std::shared_ptr<RoadToVegasSlotIcon> slotIcon_;
};
