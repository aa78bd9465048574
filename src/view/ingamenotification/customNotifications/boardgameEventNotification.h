#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

// Invites the player into the dice board game; a tap opens it (the record's
// callback). Its picture belongs to the board game's theme.
class BoardgameEventNotification final : public CustomBanner {
public:
    static std::shared_ptr<BoardgameEventNotification> create();

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    double topOffset() const override { return 5; }

    std::shared_ptr<kit::TextObject> title_, subtitle_;
};
