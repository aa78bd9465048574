#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
class RaffleList;

// The golden-hour raffles: the frame with its flashing logo, the close and
// info buttons, the running prize group's badge with two sparkles, and the
// carousel of the day's raffle cards. Built once per opening from the
// manager's list; only the upcoming card's clock follows the manager.
class GoldenHourOverlay final : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.golden-hour.overlay";
    static constexpr std::int64_t kLogoFlashMs = 10000, kBadgeSparkMs = 2500, kLogoSparkMs = 4597, kSparkMs = 750;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const std::shared_ptr<RaffleList>& carousel() const { return carousel_; }

private:
    std::shared_ptr<RaffleList> carousel_;

    void addSparkle(const std::string& folder, std::int64_t everyMs, double left, double right, double top,
                    double bottom);
};

void registerGoldenHourOverlay(OverlayRegistry& registry);
