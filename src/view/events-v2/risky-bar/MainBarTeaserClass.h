#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/MainBarTeaserBase.h"

// The risky bar's gems of its total, "-" without a total, redrawn at every
// update of the risky bar.
class MainBarTeaserRiskyBar : public MainBarTeaserBase {
public:
    static constexpr const char* kModule = "src.view.events-v2.risky-bar.MainBarTeaserClass";

    static std::shared_ptr<MainBarTeaserRiskyBar> create(const std::string& slug);
    explicit MainBarTeaserRiskyBar(std::string slug);

    void destroy() override;

protected:
    void onBuilt() override;
    void refresh() override;

private:
    std::string listenerTag() const { return "mainbarspinf" + slug; }

    bool listening_ = false;
};
