#pragma once

#include <memory>
#include <string>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

// The temperature lottery's banner: the player's city and its temperature,
// the icon of the active degree's prize and the lottery's minimum bet.
class ThermometerEventNotification final : public CustomBanner {
public:
    static constexpr const char* kPicture = "ingamenotification/thermometer/notification.png";
    static std::shared_ptr<ThermometerEventNotification> create();
    // The prize icon's name for a prize kind and value ("payment", "5":
    // "payment_5"; a lottery prize is named by its value alone).
    static std::string iconName(const std::string& type, const std::string& activeItem);

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    double topOffset() const override { return 5; }

    std::shared_ptr<engine::Group> city_;
    std::shared_ptr<engine::DisplayObject> prize_;
    std::shared_ptr<kit::TextObject> title_, subtitle_;
};
