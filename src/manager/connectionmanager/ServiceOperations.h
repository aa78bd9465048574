#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/manager/connectionmanager/ServiceWire.h"

class ConnectionManager;

// connectionManager's operations of the account, start-up and login, the
// lobby, the social functions, bonuses, videos, rewards and inventory,
// offers and physical prizes. Each posts the two ids and its fields (a null
// value leaves its field out) on its service path and answers once.
// Callbacks marked "when given" may be empty. Part of connectionManager.
class ServiceOperations {
public:
    using ReplyFn = servicewire::ReplyFn;
    using Value = nlohmann::json;

    // --- Start-up, account and login -----------------------------------------
    // Posts JSON null; on success the content-delivery base learns the reply.
    void getAppConfig(ReplyFn cb);
    // Posts the device record as the whole message; a failure opens the
    // try-again alert until the server answers.
    void initDeviceData(const Value& data, ReplyFn cb);
    // The login calls post the caller's message as it is.
    void directUserLogin(const Value& message, ReplyFn cb, ReplyFn err);
    void executeEmailLogin(const Value& message, ReplyFn cb, ReplyFn err);
    void executeRegisterEmail(const Value& message, ReplyFn cb, ReplyFn err);
    void quickSignupCall(const Value& message, ReplyFn cb, ReplyFn err);
    void facebookLogin(const Value& message, ReplyFn cb, ReplyFn err);
    void facebookConnect(const Value& message, ReplyFn cb, ReplyFn err);
    void vkLogin(const Value& message, ReplyFn cb, ReplyFn err);
    void sendPasswordEmail(const Value& email, ReplyFn cb, ReplyFn err);
    // These two go through apiManager's road.
    void updateEmail(const Value& email, ReplyFn cb, ReplyFn err);
    void resendNewsletterActivation(ReplyFn cb, ReplyFn err);
    // The long locale; the answer is not used.
    void setLocale(const std::string& locale);
    void updateUserStats(const Value& app, const Value& fcmToken);
    void sendGDPRAccepted();
    // The same; cb(reply) once the server took it (a failure answers nothing).
    void sendGDPRAccepted(ReplyFn cb);
    void sendInstallConversionData(const Value& mediaSource, const Value& campaign, const Value& agency,
                                   const Value& adSet, const Value& siteId, const Value& appId,
                                   const Value& countryCode, const Value& platform, ReplyFn cb = {},
                                   ReplyFn err = {});
    void getAppTransferCode(ReplyFn cb);
    // A failure asks the player to cancel or try again.
    void getPortalURL(const Value& target, ReplyFn cb);
    void resetTutorial();
    // err(reply) when given and the server refuses or cannot be reached.
    void sendFeedback(const Value& feedbackText, const Value& origin, ReplyFn cb = {}, ReplyFn err = {});
    void retrieveMobile2Web(ReplyFn cb, ReplyFn err);

    // --- Lobby and games --------------------------------------------------
    // A failure opens the try-again alert until the server answers.
    void loadGameList(ReplyFn cb);
    using PlayOkFn = std::function<void(const std::string& url, const nlohmann::json& gameSession)>;
    // Updates the game record's jackpots from the game session, then
    // onOK(url, gameSession).
    void playGame(const Value& game, const Value& maxBetAmount, const Value& lastGameSessionId, PlayOkFn onOK,
                  std::function<void()> onNotOk = {});

    // --- Social -----------------------------------------------------------
    void inviteFriends(const Value& toList, ReplyFn cb);
    void getFriendRequests(ReplyFn cb);
    void getFriendRequests(ReplyFn cb, const Value& optType);
    void getLeaderBoardData(const Value& boardType, const Value& span, const Value& boardTime, ReplyFn cb,
                            ReplyFn err);

    // --- Bonuses, videos, rewards and inventory ------------------------------
    // Not yet booked: the call is recorded and nothing is posted.
    void collectBonus(const std::string& bonusType, std::function<void()> onPreComplete,
                      std::function<void()> onComplete, std::function<void()> onError, bool noAutoDispatch = false,
                      int dialogTimeDelay = 1000);
    // err hears a refusal (the reply) or a failure after the retries.
    void doShopBonus(ReplyFn cb, ReplyFn err = {});
    void bookWelcomeWheel(ReplyFn cb, ReplyFn err);
    void doVideoBonus(ReplyFn cb, const Value& provider);
    void doVideoBonusReward(ReplyFn cb, const Value& provider);
    void isBookableAdBonus(ReplyFn cb);
    // Calls back, then asks for a heartbeat.
    void redeemCoupon(const Value& code, ReplyFn cb, ReplyFn err = {});
    void redeemReward(const Value& rewardCode, ReplyFn cb, ReplyFn err = {});
    void getRewardInfo(const Value& rewardId, ReplyFn cb, ReplyFn err = {});
    // Posts on "/" + service; a service name that is not plain path
    // segments is refused. An empty param sends no field.
    void callCustomService(const std::string& service, const std::string& param, const Value& value, ReplyFn cb);
    // Posts the caller's table as the whole message.
    void useInventoryItem(const Value& message, ReplyFn cb, ReplyFn err);
    void claimSpinRewardEvent(ReplyFn cb);
    void restartSpinRewardEvent(ReplyFn cb);
    void riskybarCollectReward(ReplyFn cb, ReplyFn err);
    void riskybarTriggerRisk(ReplyFn cb, ReplyFn err);
    void loyaltyClaimSurprise(ReplyFn cb, ReplyFn err);
    void loyaltyAllDetails(ReplyFn cb, ReplyFn err);
    // Drops the cached achievement list first.
    void collectAchievement(const Value& achievementId, ReplyFn cb = {});
    // Answered from a reply up to 20 s old; err hears a failed request.
    void loadAchievements(ReplyFn cb, ReplyFn err = {});
    void getSpinsFromServer(ReplyFn cb, ReplyFn err);
    void spinMultiWheel(const Value& wheelId, ReplyFn cb, ReplyFn err);
    void caimMultiWheelReward(const Value& wheelId, ReplyFn cb, ReplyFn err);

    // --- Offers -------------------------------------------------------------
    void getOfferLayerURL(const Value& slug, const Value& source, ReplyFn cb, ReplyFn err = {});
    void getOfferLayerURLCartAbandonment(ReplyFn cb, ReplyFn err = {}, bool ignoreTracking = false);
    void getOfferLayerURLAfterBuyUpsell(ReplyFn cb, ReplyFn err = {}, bool ignoreTracking = false);
    // "offers/all", the testers' list of every offer; its first post has no time-out.
    void adminGetOffers(ReplyFn cb, ReplyFn err = {});

    // --- Physical prizes ------------------------------------------------------
    // cb(reply), or cb(-1) on failure; the first attempt has no time-out.
    void findPrizes(ReplyFn cb);
    void findAndShowOpenPrizes();
    void sendDetailsNew(const Value& params, ReplyFn cb, ReplyFn err = {});
    void getAlternateChips(const Value& amount, ReplyFn cb, const Value& winId);

private:
    ConnectionManager& self();
    void afterOfferLayer(const char* path, const Value& sync, ReplyFn cb, ReplyFn err, bool ignoreTracking);
};
