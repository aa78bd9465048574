#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Global.h"
#include "src/manager/uimanager/BannerView.h"

// The banner views by module path ("src.view.ingamenotification.ingameNotification",
// "src.view.ingamenotification.customNotifications.riskyBarRiskFailNotification").
// Each subsystem adds its views in one explicit register function called at
// start-up, as it does for overlays. The view of a path is made at its first
// banner and kept for every later one. A path the registry does not hold
// shows nothing, so a record's type or path never selects code.
class BannerViewRegistry {
public:
    using Factory = std::function<std::shared_ptr<BannerView>()>;

    // Adding under a present path replaces it and forgets its object.
    void add(const std::string& path, Factory factory);
    bool contains(const std::string& path) const;
    // The one view of path, made on first use; null for an unknown path.
    std::shared_ptr<BannerView> get(const std::string& path);

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::shared_ptr<BannerView>> objects_;
};

extern engine::Global<BannerViewRegistry> bannerViews;
