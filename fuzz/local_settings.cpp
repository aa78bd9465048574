// The local-settings reader: any text as the settings files and stored
// tables found on the device at start, then the operations that read and
// rewrite them.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzFixture.h"
#include "src/manager/dataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    auto text = fuzz::text(data, size);
    for (const char* name : {DataManager::kLocalConfigFile, DataManager::kAssetConfigFile, "session.cfg",
                             "autologin.cfg"}) {
        fuzz::put(name, text, engine::BaseDir::Documents);
    }
    auto& dm = dataManager.get();
    dm.init();
    for (const char* key : {"locale", "languages", "appStartCounter", "nextAppStartCountForReview",
                            "lastReviewVersion", "startDate", "startCounter", "lastPlayedGames", "chat"}) {
        (void)dm.getLocalConfigValue(key);
        (void)dm.getAssetConfigValue(key);
    }
    (void)dm.getLocale();
    (void)dm.getSupportedLocales();
    (void)dm.getAppStartCounter();
    (void)dm.getAppStartCountForReview();
    (void)dm.getStartCounter();
    dm.countAppStart();
    dm.updateNextAppStartCountForReview(false);
    (void)dm.getLastPlayedGames();
    dm.addLastPlayedGame("slot");
    (void)dm.loadTable("session");
    (void)dm.getAutoLoginData();
    dm.setLocalConfigValue("fuzz", true);

    // What was written back reads again as settings.
    dataManager.get().resetData();
    engine::resetApp();
    auto again = dataManager->getLocalConfigValue("fuzz");
    if (again != true) std::abort();
    return 0;
}
