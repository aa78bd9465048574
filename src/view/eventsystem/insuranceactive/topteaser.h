#pragma once

#include <memory>
#include <string>

#include "src/view/eventsystem/generic/topteaser.h"

namespace kit {
class TextObject;
}

// The active chip insurance's tile: a clock to the event's end and the
// charges left on the insurance, ticking every second; after the end the
// expired text and no charges, refreshed every five seconds while shown.
class InsuranceTopTeaser : public LegacyTopTeaser {
public:
    static constexpr std::int64_t kTickMs = 1000, kExpiredTickMs = 5000;

    InsuranceTopTeaser();
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;

protected:
    void backgroundArrived() override;

private:
    void tick();

    std::shared_ptr<kit::TextObject> clock_, amount_;
};
