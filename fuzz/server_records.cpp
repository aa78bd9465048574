// The server records dataManager applies, fed as JSON through the store's
// own operations. One record a line: its first character names the
// operation, the rest is the JSON text as the server sent it:
//   L login reply (kept as the stored "session")   l login reply, not kept
//   I device-init / heartbeat reply (config)       A additional configuration
//   U user record                                  H heartbeat user record
//   G game list    F free spins    S user stats    P payment multiplier
//   D deals        M magic wheel bonus   N inbox message
//   W wallet       R real wallet   T server time   V config revision
// After the records every reader of what they set runs once, then the two
// wipes.
#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "fuzz/FuzzFixture.h"
#include "src/manager/dataManager.h"

namespace {

void applyRecord(char op, const nlohmann::json& j) {
    auto& dm = dataManager.get();
    switch (op) {
        case 'L': dm.saveServiceUser(j, true); break;
        case 'l': dm.saveServiceUser(j, false); break;
        case 'I': dm.setConfig(j); break;
        case 'A': dm.setAdditionalConfig(j); break;
        case 'U': dm.setUser(j); break;
        case 'H': dm.updateUserData(j); break;
        case 'G': dm.setGames(j); break;
        case 'F': dm.setFreeSpins(j); break;
        case 'S': dm.setUserStats(j); break;
        case 'P': dm.setPaymentMultiplier(j); break;
        case 'D': dm.setDeals(j); break;
        case 'M': dm.setMagicWheelBonus(j); break;
        case 'N': dm.updateInbox(j); break;
        case 'W': dm.setWallet(j); break;
        case 'R': dm.setRealWallet(j); break;
        case 'T': dm.setServerTime(j); break;
        case 'V': dm.setLastConfigVersion(j); break;
        default: break;
    }
}

void readBack() {
    auto& dm = dataManager.get();
    (void)dm.getUserData().dump();
    (void)dm.userFields().dump();
    (void)dm.getSessionID();
    (void)dm.getDeviceId();
    (void)dm.getWallet();
    (void)dm.getRealWallet();
    (void)dm.getJackpotJoker();
    (void)dm.getServerTime();
    (void)dm.isPremium();
    (void)dm.isFacebookUser();
    (void)dm.userIsFacebookConnected();
    (void)dm.getUserEmail();
    (void)dm.isUserEmailSet();
    (void)dm.isPaymentUser();
    (void)dm.isMobile2WebActive();
    (void)dm.hasAccountDeleteTime();
    (void)dm.getAccountDeleteTime();

    (void)dm.hasConfig();
    (void)dm.getConfigValueSave("featuresConfig::pjp::notification-block-time");
    (void)dm.getConfigRevision();
    (void)dm.isFeatureEnabled("offers");
    (void)dm.isMaxLevelFeatureActive();
    (void)dm.hasLobbyFavs();
    (void)dm.isJourneyEnabled();
    (void)dm.isPremiumGamesDisabled();
    (void)dm.magicBonusBottomBarEnabled();
    (void)dm.isRealPrizeVuzidi();
    (void)dm.isVkLoginCountryEnabled("ru");
    (void)dm.getMaxLevel();
    (void)dm.getLeagueMinLevel();
    (void)dm.getJackpotJourneyMinLevel();
    (void)dm.getJackpotWheelMinLevel();
    (void)dm.getRoadToVegasMinLevel();
    (void)dm.getMaxBetManiaMinLevel();
    (void)dm.getContinueButtonEnabled();
    (void)dm.getRoadToVegasResetReal();
    (void)dm.getRoadToVegasResetShopId();
    (void)dm.getRoadToVegasResetChipPrice();
    (void)dm.getEventPriceId("roadToVegas");
    (void)dm.getNotificationDelay();
    (void)dm.getDeleteTotalTime();
    (void)dm.getFeatureDownloadSize();
    (void)dm.getFacebookAppId();
    (void)dm.getFirstPaymentMulti();
    (void)dm.getLobbyJackpotLayerLevel();

    (void)dm.getGames().dump();
    (void)dm.getGameBySlug(std::string("slot"));
    (void)dm.getGameById(1);
    (void)dm.getGamesByPublisher("publisher");
    (void)dm.getGamesByUnlockLevel(10);
    (void)dm.getFreeSpinsForGame("slot");

    (void)dm.getSpinPoints();
    (void)dm.getBiggestWin();
    (void)dm.getInsuranceCount();
    (void)dm.getNextInsuranceId();
    (void)dm.getPaymentMulti();
    (void)dm.getPaymentMultiExpire();
    (void)dm.getFriendInvitationCount();
    (void)dm.getGiftNotificationCount();
    (void)dm.haveEventsChanged();
    (void)dm.loadTable("session");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    dataManager->init();
    for (auto line : fuzz::lines(fuzz::text(data, size))) {
        if (line.empty()) continue;
        auto record = engine::json::parse(line.substr(1));
        if (record) applyRecord(line[0], *record);
    }
    readBack();
    dataManager->resetData();
    readBack();
    dataManager->clear();
    return 0;
}
