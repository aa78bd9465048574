#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/factory/base-overlay.h"

class ThermometerPage;
class OverlayRegistry;

// The temperature lottery's full screen: the background, the tab bar
// (terms, winners, help; the selected one on its plank, switching at
// touch-down), the page area and the close button. It opens on the terms
// page; without a loaded record it builds nothing and closes at once.
class ThermometerOverview : public BaseOverlay {
public:
    static constexpr const char* kPath = "src.view.eventsystem.thermometer.views.overview";
    static constexpr const char* kPagePrefix = "src.view.eventsystem.thermometer.views.tabs.";

    ThermometerOverview();
    ~ThermometerOverview() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    // Nothing when unbuilt, without an id, for the current page or for a
    // page this module does not hold.
    void switchTab(const std::string& pageId, const nlohmann::json& data);
    const std::string& currentPage() const { return current_; }
    ThermometerPage* page() const;
    const std::shared_ptr<engine::Group>& pageArea() const { return pageArea_; }
    // The tab shown selected ("" for the inner pages).
    const std::string& selectedTab() const { return selectedTab_; }

private:
    void buildTabs();
    void markTabs(const std::string& pageId);

    std::map<std::string, std::unique_ptr<ThermometerPage>> pages_;
    std::string current_, selectedTab_;
    std::shared_ptr<engine::Group> tabBar_, pageArea_;
    struct Tab;
    std::map<std::string, std::shared_ptr<Tab>> tabs_;
};

void registerThermometerScreens(OverlayRegistry& registry);
