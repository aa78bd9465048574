#pragma once

#include <string>
#include <string_view>

namespace theme {

// Names that the edition gives to its HD asset bundles; "" for none.
struct AssetSetting {
    std::string hd_asset_bundle;
    std::string hd_asset_feature_bundle;
    friend bool operator==(const AssetSetting&, const AssetSetting&) = default;
};

// The record of an edition key; ("", "") for a key without one.
AssetSetting assetSettingFor(std::string_view editionKey);

enum class LogoSize { Big, Small };

// The lookup key of the logo groups: iOS devices of the two default
// editions have a group of their own, "deviceIos"; every other key stays.
std::string logoLookupKey(std::string_view editionKey, bool androidDevice);

// The logo key of a lookup key for a short locale code: the group's entry for
// the code, else its default. A lookup key without a group uses the
// "glimmora" group; an empty country reads as not given.
std::string logoKeyFor(LogoSize size, std::string_view lookupKey, std::string_view country);

}  // namespace theme
