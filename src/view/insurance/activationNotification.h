#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The payout banner: the chips one charge paid and the charges left, for
// 10 s; a tap opens the insurance overlay (its active state while insured).
class InsuranceActivationNotification final : public CustomBanner {
public:
    static constexpr std::int64_t kShowMs = 10000;
    static std::shared_ptr<InsuranceActivationNotification> create();
    const std::shared_ptr<kit::TextObject>& line() const { return line_; }

private:
    void build(Banner& banner) override;
    void place(Banner&) override {}
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner&) const override { return kShowMs; }
    bool builtAtOnce() const override { return true; }

    std::shared_ptr<kit::TextObject> line_;
};

void registerInsuranceBanner(BannerViewRegistry& registry);
