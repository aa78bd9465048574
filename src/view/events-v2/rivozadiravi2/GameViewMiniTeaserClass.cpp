/*
 * Puts a scenario's own display on top of the flag that the base class builds. Once the pictures
 * have arrived, the service names the scenario and the registry supplies the function that makes
 * its display.
 */
#include "src/view/events-v2/rivozadiravi2/GameViewMiniTeaserClass.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"

void GameViewMiniTeaserDefault::loadAssets() {
    // The flag's folder comes from the server's record.
    if (!ingameFolderIsSafe("competition flag")) return;
    GameViewMiniBaseClass::loadAssets();
}

void GameViewMiniTeaserDefault::onAssetsComplete(BulkImageList& list) {
    GameViewMiniBaseClass::onAssetsComplete(list);
    // Checked after the base call, because the insert below needs a living panel with content.
    if (isDestroyed() || !content() || !Rivozadiravi2.exists()) return;
    if (Rivozadiravi2->getScenarioConfigValue("FLAG_EVENT_DISPLAY") != true) return;
    const std::string scenario = Rivozadiravi2->getScenario();
    const auto make = competition::scenarioDisplays().flagDisplay(scenario);
    if (!make) {
        engine::log::warn("competition flag: no flag display for the scenario \"" + scenario + "\"");
        return;
    }
    // A repeated load replaces the earlier display instead of stacking a second one on it.
    if (eventDisplayComponent_) eventDisplayComponent_->removeSelf();
    eventDisplayComponent_ = make(*this, tweenGroup());
    // When the factory returns null, the plain flag stays.
    if (eventDisplayComponent_) content()->insert(eventDisplayComponent_);
}
