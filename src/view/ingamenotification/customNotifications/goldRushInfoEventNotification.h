#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

// One line of the gold-rush competition in a side's colours: "fox" (the
// default) or "billy", whose plate is mirrored. It stays `showTime` ms
// (5000 when absent; -1: until a tap or a replacement); a `small` banner
// rests higher.
class GoldRushInfoEventNotification final : public CustomBanner {
public:
    static constexpr const char* kPicture = "ingamenotification/goldrush/notification_background.png";
    static constexpr double kSmallY = -10;
    static std::shared_ptr<GoldRushInfoEventNotification> create();
    // The text colour of a side.
    static const char* colorOf(const std::string& side);
    const std::shared_ptr<kit::TextObject>& message() const { return message_; }

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner& banner) const override;
    double restY(const Banner& banner) const override;

    std::shared_ptr<kit::TextObject> message_;
};
