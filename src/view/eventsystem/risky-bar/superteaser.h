#pragma once

#include <string>

#include "src/view/eventsystem/generic/additionalTextSuperTeaser.h"

// The risky-bar card: the collected items against the items to collect,
// rewritten at every update of the bar (each risk-countdown tick too); the
// background from the record's `asset` folder when it names one.
class RiskyBarSuperTeaser : public AdditionalTextSuperTeaser {
public:
    static constexpr const char* kListenerKey = "riskyBarSuperteaser";
    RiskyBarSuperTeaser();

    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;
    void updateCollectItems();

protected:
    std::string labelText() const override;
    void onDestroy() override;
};

void registerRiskyBarSuperTeaser(LegacyTeaserRegistry& registry);
