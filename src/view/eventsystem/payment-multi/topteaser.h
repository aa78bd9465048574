#pragma once

#include <memory>
#include <string>

#include "src/view/eventsystem/generic/topteaser.h"

namespace kit {
class TextObject;
}

// The payment multiplier's tile: "x" and the event's multiplier in four
// layers, and a clock to the event's end that stops at the expired text.
class PaymentMultiTopTeaser : public LegacyTopTeaser {
public:
    PaymentMultiTopTeaser();
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;

    // The multiplier's group (null without one).
    const std::shared_ptr<engine::Group>& multiplier() const { return multiplier_; }

protected:
    void backgroundArrived() override;

private:
    std::shared_ptr<engine::Group> multiplier_;
    std::shared_ptr<kit::TextObject> front_, clock_;
};
