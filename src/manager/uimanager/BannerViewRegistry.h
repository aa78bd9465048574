#pragma once

#include "engine/core/Global.h"
#include "src/manager/uimanager/BannerView.h"
#include "src/manager/uimanager/PathRegistry.h"

// The banner views by module path ("src.view.ingamenotification.ingameNotification",
// "src.view.ingamenotification.customNotifications.riskyBarRiskFailNotification").
// Each subsystem adds its views in one explicit register function called at
// start-up, as it does for overlays. The view of a path is made at its first
// banner and kept for every later one; a path the registry does not hold
// shows nothing.
extern template class PathRegistry<BannerView>;
class BannerViewRegistry : public PathRegistry<BannerView> {};

extern engine::Global<BannerViewRegistry> bannerViews;
