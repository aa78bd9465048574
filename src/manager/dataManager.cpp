/*
 * Holds the start step and the two wipes that reach across the stores DataManager inherits. The
 * field groups are cleared by the base classes' own methods, and other managers with state tied to
 * the player are then told to drop theirs.
 */
#include "src/manager/dataManager.h"

#include <nlohmann/json.hpp>

#include "src/manager/journeyManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/magicBonusManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/dbcManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/view/personal-jackpots/PJPManager.h"

engine::Global<DataManager> dataManager;

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

void DataManager::init() { loadSettings(); }

void DataManager::resetData() {
    resetPlayerFields();
    resetConfigFields();
    resetLocalFields();
    resetGameFields();
    resetHeldFields();
    scrapbookEventManager->reset();
    leagueManager->clear();
    // Tested first because this manager may not exist when the wipe runs.
    if (dbcManager.exists()) dbcManager->reset();
}

void DataManager::clear(std::optional<bool> clearSession) {
    // No argument counts as true. Only an explicit false keeps both tables and the Facebook token;
    // everything below runs either way.
    if (clearSession.value_or(true)) {
        deleteTable("session");
        deleteTable("autologin");
        forgetFacebookToken();
    }
    deleteTable("pushnotification");
    // Within a login a reply that lacks a value keeps the one held; the next
    // login starts from the defaults instead of this player's values.
    forgetPlayer();
    forgetPlayerValues();
    offerManager->reset();
    clearNotifications();
    journeyManager->clear();
    leagueManager->clear();
    magicBonusManager->clear();
    if (PJPManager.exists()) PJPManager->reset();
    // Either bar pointer may be null, in which case there is nothing to reset.
    if (auto* bar = barLinks->mainBar) bar->reset();
    if (auto* bar = barLinks->realMoneyBar) bar->reset();
}
