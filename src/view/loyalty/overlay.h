#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"
#include "src/view/loyalty/views/loyaltyTab.h"

class LoyaltyOfferDeal;
class OverlayRegistry;
namespace kit::Interface {
struct Button;
}

// "src.view.loyalty.overlay": the loyalty overview with its tab menu on the
// left (status, info, help), the close button and, when the player holds a
// monthly offer as it opens, the offer card in the top left corner.
class LoyaltyOverviewOverlay : public Overlay {
public:
    static constexpr const char* kModule = "src.view.loyalty.overlay";
    static constexpr double kTabMargin = 70, kNotchTabMargin = 140, kNotchShift = 60;
    static inline const std::vector<std::string> kTabs = {"stateview", "infoview", "helpview"};

    ~LoyaltyOverviewOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    // Destroys the current tab and builds the tab of slug, also when it is
    // the active one.
    void changeView(const std::string& slug);

    // What tests look at and touch.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    LoyaltyTab* currentTab() const { return current_; }
    const std::string& activeTab() const { return active_; }
    const std::shared_ptr<engine::Group>& overviewTabButton(const std::string& slug) const;
    const std::shared_ptr<engine::Group>& tabHolder() const { return tabs_; }
    const std::shared_ptr<LoyaltyOfferDeal>& offerCard() const { return offer_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return close_; }
    double tabWidth() const;

private:
    struct MenuButton {
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<engine::DisplayObject> on, off, label, gradientLabel;
    };
    // The tab menu at the left edge, from `top` (view units) down to the screen's bottom.
    void buildMenu(double top);
    void setButtonActive(const std::string& slug);
    LoyaltyTab& tabModule(const std::string& slug);

    std::shared_ptr<engine::Group> view_, tabs_, close_;
    std::map<std::string, MenuButton> buttons_;
    std::map<std::string, std::unique_ptr<LoyaltyTab>> modules_;
    LoyaltyTab* current_ = nullptr;
    std::string active_;
    std::shared_ptr<LoyaltyOfferDeal> offer_;
};

