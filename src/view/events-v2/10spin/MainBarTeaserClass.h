#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/MainBarTeaserBase.h"

// The event spins of the spin-goal event: "3 / 10", "-" without a maximum,
// and the completed text with a check once the spins reach it.
class MainBarTeaser10spin : public MainBarTeaserBase {
public:
    static constexpr const char* kModule = "src.view.events-v2.10spin.MainBarTeaserClass";
    static constexpr const char* kCheck = "common/ico_check";

    static std::shared_ptr<MainBarTeaser10spin> create(const std::string& slug);
    explicit MainBarTeaser10spin(std::string slug);

    void destroy() override;
    bool checkShown() const;

    // The label's text and whether the check shows, for spins of max.
    static std::pair<std::string, bool> valueText(double spins, double max);

protected:
    void onBuilt() override;
    void refresh() override;

private:
    std::string listenerTag() const { return "mainbarspinf" + slug; }

    std::shared_ptr<engine::DisplayObject> check_;
    bool listening_ = false;
};
