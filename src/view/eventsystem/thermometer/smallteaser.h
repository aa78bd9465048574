#pragma once

#include <string>

#include "src/view/eventsystem/generic/smallteaser.h"

// The temperature lottery's single and dual small teasers: the generic
// ones, whose tap runs the record's action once the lottery is ready and
// otherwise opens the lottery's info teaser (nothing without one).
class ThermometerSmallTeaser : public LegacySmallTeaser {
public:
    using LegacySmallTeaser::LegacySmallTeaser;
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;

protected:
    void tap() override;

private:
    std::string eventId_;
};
