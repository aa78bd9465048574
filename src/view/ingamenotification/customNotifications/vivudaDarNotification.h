#pragma once

#include <memory>
#include <string>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

// The ball-drop banner: how many of a game's three balls the player holds.
// The subtitle tells the count when the banner is built, the ball icons the
// count when the show starts; a tap opens the ball board.
class VivudaDarNotification final : public CustomBanner {
public:
    static constexpr const char* kFolder = "ingamenotification/vivudadar/";
    static std::shared_ptr<VivudaDarNotification> create();
    // The subtitle for `balls` collected balls.
    static std::string subtitleFor(int balls);

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    double topOffset() const override { return 5; }

    std::shared_ptr<kit::TextObject> title_, subtitle_;
};
