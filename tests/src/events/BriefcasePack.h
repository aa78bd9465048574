/*
 * Makes a feature pack count as present by adding its config entry, its file list and its name,
 * then writes a one-byte placeholder into the temporary directory for each listed file, background
 * included.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files/FileSystem.h"
#include "src/manager/assetManager/FeaturePackAssets.h"
#include "src/manager/dataManager.h"

// The briefcase game's pack as an unpacked one on the device, with these
// files (placeholders) besides its background.
inline void briefcasePackPresent(const std::string& pack, const std::vector<std::string>& files = {}) {
    nlohmann::json list = nlohmann::json::array({pack + "/bg.png"});
    for (const auto& file : files) list.push_back(pack + "/" + file);
    dataManager->setAssetConfigValue("assetfeature" + pack,
                                     {{"featureName", pack}, {"assetScale", ""}, {"fileName", pack + ".zip"}});
    dataManager->setAssetConfigValue("assetfeatureassetlist" + pack, list);
    featurePackAssets->addPackName(pack);
    for (const auto& entry : list) {
        // ASSERT_TRUE returns only from this helper, so after a failed write the calling test
        // still runs on.
        ASSERT_TRUE(engine::files().write(entry.get<std::string>(), "x", engine::BaseDir::Temporary));
    }
}
