#pragma once

class BannerViewRegistry;

// The features' own banner views, each under
// "src.view.ingamenotification.customNotifications." + type + "Notification".
void registerCustomBannerViews(BannerViewRegistry& registry);

// Lets the features below the banner subsystem show their banners.
void linkFeatureBanners();
