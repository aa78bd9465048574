#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The banner that announces the vault's live raffle show: one picture in
// the player's language at the top of the screen for 10 s; a tap opens the
// vault on its raffle page (the record's callback).
class LiveShowNotification final : public CustomBanner {
public:
    static constexpr std::int64_t kShowMs = 10000;
    static std::shared_ptr<LiveShowNotification> create();

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner&) const override { return kShowMs; }
    double topOffset() const override { return 5; }
};

// The banner under the manager's module path for it.
void registerBankVaultBanner(BannerViewRegistry& registry);
