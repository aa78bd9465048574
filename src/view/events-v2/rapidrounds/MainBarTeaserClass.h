#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/MainBarTeaserBase.h"

// The time left of the rapid-rounds event, ticking every second.
class MainBarTeaserHighrollerRR : public MainBarTeaserBase {
public:
    static constexpr const char* kModule = "src.view.events-v2.rapidrounds.MainBarTeaserClass";

    static std::shared_ptr<MainBarTeaserHighrollerRR> create(const std::string& slug);
    explicit MainBarTeaserHighrollerRR(std::string slug);

protected:
    void onBuilt() override;
    void refresh() override;
};
