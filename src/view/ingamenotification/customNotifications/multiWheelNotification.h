#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

namespace kit::Interface {
struct TextButton;
}

// Offers the multiplier wheel: a turning wheel, the highest win it can
// bring and a buy and a cancel button. A tap elsewhere on the banner does
// nothing. Without a wheel record it shows no win line and its buy button
// only closes the banner.
class MultiWheelNotification final : public CustomBanner {
public:
    static constexpr std::int64_t kStayMs = 15000;
    static constexpr std::int64_t kTurnMs = 30000;
    static std::shared_ptr<MultiWheelNotification> create();

    // The buttons' actions (the buttons call them).
    void buy();
    void cancel();

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner&) const override { return kStayMs; }
    bool tapCloses() const override { return false; }

    std::shared_ptr<kit::TextObject> amount_;
    std::shared_ptr<engine::Group> wheel_, buttons_, buyFace_;
    double maxWin_ = 0;
};
