/*
 * Sends the app's calls to the game server and fits their answers into shared state such as the
 * wallet, the game records and the shop bonus. Plain calls are Operation records run by
 * runOperation. Calls that must change state on success post through doRequestService themselves
 * and borrow operationMessage, failureHandler or forThisLogin. A few that offer the player another
 * try go through postWithAlertRetry, and some use apiManager or casinoSocket instead. Where a
 * handler here writes to dataManager, it calls _dispatchChangeEvent afterwards.
 */
#include "src/manager/connectionmanager/ServiceOperations.h"

#include <nlohmann/json.hpp>

#include "engine/core/KeptRecords.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "app_config.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/apiManager.h"
#include "src/manager/cdnManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/connectionmanager/AlertRetry.h"
#include "src/manager/connectionmanager/Operation.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/uiManager.h"

using nlohmann::json;
using F = OnFailure;

namespace {

// The operations that follow the common rule: path, body fields, analytics
// label, how a failure answers, the part of the reply handed on.
const Operation opSendPasswordEmail{"forgotPassword", {"email"}};
const Operation opSetLocale{"user/setLocale", {"locale"}, "user setLocale", F::NoCallback};
// Values are matched to these names by position, so a change of order here needs the same change
// in updateUserStats. The null label means that a failure sends no analytics event.
const Operation opUpdateUserStats{"user/setUserData", {"app", "fcmToken", "platform", "version"}, nullptr,
                                  F::NoCallback};
// Posts to the same path as opUpdateUserStats with a different field, so the consent goes out
// without the device data.
const Operation opSendGDPRAccepted{"user/setUserData", {"privacyAccepted"}, nullptr, F::NoCallback};
// With ErrorNothing the caller's err gets null instead of the server's reply, so it learns that
// the call failed but not why.
const Operation opSendInstallConversionData{
    "appsflyer/onAppUserCall",
    {"mediaSource", "campaign", "agency", "adSet", "siteId", "appId", "countryCode", "platform"},
    nullptr,
    F::ErrorNothing};
const Operation opGetAppTransferCode{"transfer/get", {}, nullptr, F::NoCallback};
const Operation opResetTutorial{"tutorial/reset", {}, nullptr, F::NoCallback};
const Operation opSendFeedback{"feedback", {"feedback", "origin"}, nullptr, F::PassThrough};
const Operation opRetrieveMobile2Web{"codes/retrieveTransfer", {}, "codes/retrieveTransfer"};
// playGame takes only the path and the fields from this record and handles both outcomes itself,
// so a label or failure rule added here would have no effect there.
const Operation opPlayGame{"play", {"gameId", "defaultBet", "minBet", "lastGameSessionId"}};
const Operation opInviteFriends{"friends/inviteFacebook", {"invites"}, "Facebook Invite", F::NoCallback};
// On failure the callback gets null, so a callback given to this call must accept null as well as
// a reply.
const Operation opGetFriendRequests{"friends/getRequests", {"type"}, "getFriendRequests", F::CallbackNothing};
const Operation opGetLeaderBoardData{"leaderboard", {"type", "span"}};
const Operation opDoShopBonus{"bonuses/triggerDailyShopBonus", {}, nullptr, F::PassThrough};
const Operation opBookWelcomeWheel{"bonuses/triggerDailyWelcomeFlowBonus", {}};
const Operation opDoVideoBonus{"video/book", {"provider"}, "Video Bonus Reward", F::NoCallback};
const Operation opDoVideoBonusReward{"video/bookRandom", {"provider"}, "Video Bonus Reward", F::NoCallback};
const Operation opIsBookableAdBonus{"video/bookable", {}, "Bookable Ad Bonus", F::NoCallback};
const Operation opRedeemCoupon{"payment/redeemCoupon", {"code"}};
const Operation opRedeemReward{"rewards/redeem", {"code"}};
const Operation opGetRewardInfo{"rewards/get", {"rewardId"}};
const Operation opClaimSpinRewardEvent{"spinrewards/claim", {}, "spinrewards/claim", F::CallbackNothing};
const Operation opRestartSpinRewardEvent{"spinrewards/restart", {}, "spinrewards/restart", F::CallbackNothing};
const Operation opRiskybarCollectReward{"riskybar/collectReward", {}};
const Operation opRiskybarTriggerRisk{"riskybar/triggerRisk", {}};
const Operation opLoyaltyClaimSurprise{"loyalty/claimSurprise", {}};
const Operation opLoyaltyAllDetails{"loyalty/allDetails", {}};
// Success and failure arrive through the same callback; the number -1 marks the failure, where a
// success hands on the server's reply.
const Operation opCollectAchievement{"achievements/claim", {"aId"}, "achievements/collect", F::CallbackMinusOne};
const Operation opLoadAchievements{"achievements/all", {}, "achievementsall", F::PassThrough};
const Operation opGetSpinsFromServer{"multiplierWheel/get", {}};
const Operation opSpinMultiWheel{"multiplierWheel/activate", {"id"}};
const Operation opCaimMultiWheelReward{"multiplierWheel/claim", {"id"}};
const Operation opGetOfferLayerURL{"offers/get", {"sync", "slug", "source"}};
// The closing true is firstWithoutTimeout, which runOperation hands on to doRequestService. The
// null before it is replyPart, so the callback gets the whole reply.
const Operation opAdminGetOffers{"offers/all", {}, nullptr, F::PassThrough, nullptr, true};
const Operation opFindPrizes{"prizetool/open", {}, nullptr, F::CallbackMinusOne, nullptr, true};
const Operation opGetAlternateChips{"prizetool/chips", {"id"}};

// loadAchievements caches under this text and collectAchievement erases by it, so both must keep
// using the same string. opLoadAchievements spells the path again, and a change has to be made in
// both places.
constexpr const char* kAchievementsPath = "achievements/all";
constexpr std::int64_t kAchievementsLifetimeSeconds = 20;
constexpr const char* kRealPrizeOverlay = "src.view.realprizewon.overlay";

// Accepts a number, or a string that is a number from end to end. "250" gives 250, but "250 chips"
// gives nothing, because stod stops after 3 of its 9 characters. Text that stod cannot read, or
// whose value is out of range, throws and also ends as nothing.
std::optional<double> asNumber(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        try {
            std::size_t used = 0;
            double number = std::stod(value.get<std::string>(), &used);
            if (used == value.get_ref<const std::string&>().size()) return number;
        } catch (...) {
        }
    }
    return std::nullopt;
}

// The game record of `slug` takes the session's jackpots (null drops them).
void updateGameJackpots(const std::string& slug, const json& jackpots) {
    // Works on a copy of the whole list and stores it back after the first matching record is
    // changed. If no record has the slug, setGames is not called at all.
    json games = dataManager->getGames();
    if (!games.is_array()) return;
    for (auto& game : games) {
        if (engine::json::getString(game, "slug") != slug || !game.is_object()) continue;
        if (jackpots.is_null()) {
            game.erase("jackpots");
        } else {
            game["jackpots"] = jackpots;
        }
        dataManager->setGames(games);
        return;
    }
}

std::size_t entryCount(const json& value) {
    // The type check matters because size() of a JSON string or number is 1: without it, a text in
    // place of the list would count as one entry. Here it counts as 0.
    return value.is_array() || value.is_object() ? value.size() : 0;
}

}  // namespace

// The cast is unchecked and holds only while each ServiceOperations object is the base part of a
// ConnectionManager. One created on its own would make every use of self() undefined behaviour.
ConnectionManager& ServiceOperations::self() { return static_cast<ConnectionManager&>(*this); }

// --- Start-up, account and login ---------------------------------------------------

void ServiceOperations::getAppConfig(ReplyFn cb) {
    // Posts null as the message, without the ids that the runOperation calls carry.
    self().doRequestService(
        "config", nullptr,
        [cb](const json& reply) {
            // cdnManager takes the reply before the callback runs, so the callback can already
            // rely on the CDN data. On failure cdnManager is not called and the callback gets
            // null.
            cdnManager->onSuccessCDNInformation(reply);
            if (cb) cb(reply);
        },
        [cb](const json&) {
            if (cb) cb(nullptr);
        });
}

void ServiceOperations::initDeviceData(const Value& data, ReplyFn cb) {
    auto call = std::make_shared<AlertRetry>();
    call->path = "init";
    // The body is copied into a shared constant, so later changes to the caller's data cannot
    // alter what this call sends.
    call->message = std::make_shared<const json>(data);
    call->onSuccess = std::move(cb);
    call->label = "Init Error";
    // Fixed texts: the text catalogue may not be there yet at this step.
    call->title = "Service not available!";
    call->text =
        "Temporary server error in the initialization phase. Please check your Internet connection or try again "
        "later.";
    call->buttons = {"Try again"};
    postWithAlertRetry(self(), std::move(call));
}

// The message goes out as the caller built it: no ids are added here, and a failure goes to err
// without an analytics event from this layer. The login and sign-up calls below, down to vkLogin,
// work the same way.
void ServiceOperations::directUserLogin(const Value& message, ReplyFn cb, ReplyFn err) {
    self().doRequestService("userLogin", message, std::move(cb), std::move(err));
}
void ServiceOperations::executeEmailLogin(const Value& message, ReplyFn cb, ReplyFn err) {
    self().doRequestService("login", message, std::move(cb), std::move(err));
}
void ServiceOperations::executeRegisterEmail(const Value& message, ReplyFn cb, ReplyFn err) {
    self().doRequestService("signup", message, std::move(cb), std::move(err));
}
void ServiceOperations::quickSignupCall(const Value& message, ReplyFn cb, ReplyFn err) {
    self().doRequestService("quickSignup", message, std::move(cb), std::move(err));
}
void ServiceOperations::facebookLogin(const Value& message, ReplyFn cb, ReplyFn err) {
    self().doRequestService("facebookLogin", message, std::move(cb), std::move(err));
}
void ServiceOperations::facebookConnect(const Value& message, ReplyFn cb, ReplyFn err) {
    self().doRequestService("facebookConnect", message, std::move(cb), std::move(err));
}
void ServiceOperations::vkLogin(const Value& message, ReplyFn cb, ReplyFn err) {
    self().doRequestService("vkLogin", message, std::move(cb), std::move(err));
}

void ServiceOperations::sendPasswordEmail(const Value& email, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opSendPasswordEmail, {email}, std::move(cb), std::move(err));
}

void ServiceOperations::updateEmail(const Value& email, ReplyFn cb, ReplyFn err) {
    // Starts from an empty object, so a null email sends an object without the field. The call
    // goes through apiManager, so the Operation rules for ids, labels and failures do not apply to
    // it.
    json data = json::object();
    if (!email.is_null()) data["email"] = email;
    apiManager->request(API.UPDATE_EMAIL, std::move(cb), std::move(err), data);
}

void ServiceOperations::resendNewsletterActivation(ReplyFn cb, ReplyFn err) {
    apiManager->request(API.NEWSLETTER_RESEND_ACTIVATION, std::move(cb), std::move(err), nullptr);
}

void ServiceOperations::setLocale(const std::string& locale) {
    // Recorded before the request is posted, so localesSent holds what was tried, not what the
    // server confirmed. A failure later reaches only analytics.
    engine::keepRecord(self().localesSent, locale);
    runOperation(self(), opSetLocale, {locale}, {});
}

void ServiceOperations::updateUserStats(const Value& app, const Value& fcmToken) {
    // Platform and version are read at the time of the call. A null app or fcmToken is left out of
    // the body, so either one can be sent without the other.
    runOperation(self(), opUpdateUserStats, {app, fcmToken, deviceConfig->getPlatform(), appConfig->currentVersion},
                 {});
}

// The value sent is the number 1, not the boolean true.
void ServiceOperations::sendGDPRAccepted() { runOperation(self(), opSendGDPRAccepted, {1}, {}); }

void ServiceOperations::sendGDPRAccepted(ReplyFn cb) {
    runOperation(self(), opSendGDPRAccepted, {1}, std::move(cb));
}

void ServiceOperations::sendInstallConversionData(const Value& mediaSource, const Value& campaign,
                                                  const Value& agency, const Value& adSet, const Value& siteId,
                                                  const Value& appId, const Value& countryCode,
                                                  const Value& platform, ReplyFn cb, ReplyFn err) {
    // All eight values are matched by position and only their count is checked, so two swapped
    // arguments would go out under each other's names without a log line.
    runOperation(self(), opSendInstallConversionData,
                 {mediaSource, campaign, agency, adSet, siteId, appId, countryCode, platform}, std::move(cb),
                 std::move(err));
}

void ServiceOperations::getAppTransferCode(ReplyFn cb) {
    // When the call is refused cb does not run, so a caller should not keep the screen blocked
    // while it waits for cb.
    runOperation(self(), opGetAppTransferCode, {}, std::move(cb));
}

void ServiceOperations::getPortalURL(const Value& target, ReplyFn cb) {
    auto call = std::make_shared<AlertRetry>();
    call->path = "directLink";
    json message = servicewire::idsMessage();
    // Added by hand because this call has no Operation record; a null target is left out, as
    // operationMessage would do.
    if (!target.is_null()) message["target"] = target;
    call->message = std::make_shared<const json>(std::move(message));
    call->onSuccess = std::move(cb);
    call->label = "Direct Link";
    call->title = kit::S_("connection.server_error");
    call->text = kit::S_("connection.server_error");
    call->buttons = {kit::S_("connection.con_cancel"), kit::S_("connection.bt_try_again")};
    // Counts the buttons from one: "try again" is the second entry of the list above, after
    // cancel. Reordering the buttons means changing this number too.
    call->retryButton = 2;
    postWithAlertRetry(self(), std::move(call));
}

void ServiceOperations::resetTutorial() { runOperation(self(), opResetTutorial, {}, {}); }

void ServiceOperations::sendFeedback(const Value& feedbackText, const Value& origin, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opSendFeedback, {feedbackText, origin}, std::move(cb), std::move(err));
}

void ServiceOperations::retrieveMobile2Web(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opRetrieveMobile2Web, {}, std::move(cb), std::move(err));
}

// --- Lobby and games -----------------------------------------------------------

void ServiceOperations::loadGameList(ReplyFn cb) {
    auto call = std::make_shared<AlertRetry>();
    call->path = "games";
    call->message = std::make_shared<const json>(servicewire::idsMessage());
    call->onSuccess = std::move(cb);
    call->label = "Load Games List";
    call->title = kit::S_("connection.server_error");
    call->text = kit::S_("connection.server_error_gamelist");
    // There is no cancel here, unlike in getPortalURL, and retryButton keeps its default for the
    // single button.
    call->buttons = {kit::S_("connection.bt_try_again")};
    postWithAlertRetry(self(), std::move(call));
}

void ServiceOperations::playGame(const Value& game, const Value& maxBetAmount, const Value& lastGameSessionId,
                                 PlayOkFn onOK, std::function<void()> onNotOk) {
    // The slug is read now because the answer handler needs it to find the game record, and the
    // handler does not keep the game itself.
    std::string slug = engine::json::getString(game, "slug", {}, "GameRecord");
    // maxBetAmount fills both defaultBet and minBet. A null lastGameSessionId is left out of the
    // body.
    json message =
        operationMessage(opPlayGame, {engine::json::field(game, "id"), maxBetAmount, maxBetAmount, lastGameSessionId});
    self().doRequestService(
        opPlayGame.path, message,
        [this, slug, onOK = std::move(onOK)](const json& reply) {
            // A copy, because the handler may erase the jackpots from it while the reply itself is
            // constant.
            json session = engine::json::getObject(reply, "gameSession", "play");
            // A session without the key leaves the game record's jackpots as they were. A key that
            // holds null removes them, because updateGameJackpots takes null as the order to
            // erase.
            if (session.is_object() && session.contains("jackpots")) {
                json jackpots = session["jackpots"];
                // The conditional makes a temporary copy that lives as long as this reference, so
                // it stays valid when jackpots is set to null below. An empty list or a value that
                // is not a list gives null, which has no type.
                const json& first = jackpots.is_array() && !jackpots.empty() ? jackpots.front() : json();
                // The first entry decides for the whole list. With [{"type": "joker"}] and the
                // feature not set to "joker-jackpots", the key is erased from both the game record
                // and the session; with the feature set, the list is stored as it came.
                if (engine::json::getString(first, "type") == "joker" &&
                    !FeatureConfigManager::isValue("joker", "joker-jackpots")) {
                    jackpots = nullptr;
                    // The session handed on must not offer a joker jackpot either.
                    session.erase("jackpots");
                }
                // The record is updated and the change announced before onOK runs, so a game
                // screen opened from there finds the new jackpots.
                updateGameJackpots(slug, jackpots);
                self()._dispatchChangeEvent(true);
            }
            // onOK runs for every answer on the success side, even one without a usable session,
            // so it has to check the address it is given.
            if (onOK) onOK(engine::json::getString(session, "url", {}, "gameSession"), session);
        },
        forThisLogin(opPlayGame.path, [onNotOk = std::move(onNotOk)](const json&) {
            if (onNotOk) onNotOk();
            servicealerts::showGameStartFailed();
        }));
}

// --- Social ----------------------------------------------------------------------

void ServiceOperations::inviteFriends(const Value& toList, ReplyFn cb) {
    runOperation(self(), opInviteFriends, {toList}, std::move(cb));
}

// The null type is left out of the body, so this asks without naming a type.
void ServiceOperations::getFriendRequests(ReplyFn cb) { getFriendRequests(std::move(cb), nullptr); }

void ServiceOperations::getFriendRequests(ReplyFn cb, const Value& optType) {
    self().doRequestService(
        opGetFriendRequests.path, operationMessage(opGetFriendRequests, {optType}),
        forThisLogin(opGetFriendRequests.path, [this, cb](const json& reply) {
            const json& requests = engine::json::getObject(reply, "getRequests", "friends/getRequests");
            if (requests.is_object() && requests.contains("invites")) {
                // Stored before cb runs, so cb can read the new count: three invites give 3, an
                // empty list gives 0. A reply without "invites" leaves the old count in place.
                dataManager->setSessionField("friendInvitationCount", entryCount(requests["invites"]));
                self()._dispatchChangeEvent();
            }
            if (cb) cb(reply);
        }),
        forThisLogin(opGetFriendRequests.path, failureHandler(opGetFriendRequests, cb, {})));
}

// The third argument has no name and is not sent; only the type and the span reach the server.
void ServiceOperations::getLeaderBoardData(const Value& boardType, const Value& span, const Value&, ReplyFn cb,
                                           ReplyFn err) {
    runOperation(self(), opGetLeaderBoardData, {boardType, span}, std::move(cb), std::move(err));
}

// --- Bonuses, videos, rewards and inventory ------------------------------------------

void ServiceOperations::collectBonus(const std::string& bonusType, std::function<void()> onPreComplete,
                                     std::function<void()> onComplete, std::function<void()> onError,
                                     bool noAutoDispatch, int dialogTimeDelay) {
    engine::log::debug("connectionManager.collectBonus " + bonusType);
    // Goes over the casino socket, not through doRequestService, so the callbacks are handed over
    // as they are, with no forThisLogin or failureHandler around them.
    casinoSocket->collectBonus(bonusType, std::move(onPreComplete), std::move(onComplete), std::move(onError),
                               noAutoDispatch, dialogTimeDelay);
}

void ServiceOperations::doShopBonus(ReplyFn cb, ReplyFn err) {
    self().doRequestService(
        opDoShopBonus.path, operationMessage(opDoShopBonus, {}),
        forThisLogin(opDoShopBonus.path, [this, cb](const json& reply) {
            // Runs before the shop and the wallet are updated, so code in cb that reads the wallet
            // still sees the old balance; the new one is in the reply.
            if (cb) cb(reply);
            const json& bonus = engine::json::getObject(reply, "bonus", "bonuses/triggerDailyShopBonus");
            // cb has had its answer by now; without a bonus object the shop, the wallet and the
            // listeners are left alone.
            if (!bonus.is_object()) return;
            shopManager->setDailyShopBonus(bonus);
            // Only ever switches the mark on: a booked value of 0, or none, leaves it as it was.
            if (engine::json::getNumber(bonus, "booked", 0, "bonus") > 0) shopManager->setCollectAndBooked(true);
            dataManager->setWallet(engine::json::field(bonus, "balance"));
            self()._dispatchChangeEvent();
        }),
        failureHandler(opDoShopBonus, {}, std::move(err)));
}

void ServiceOperations::bookWelcomeWheel(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opBookWelcomeWheel, {}, std::move(cb), std::move(err));
}
void ServiceOperations::doVideoBonus(ReplyFn cb, const Value& provider) {
    runOperation(self(), opDoVideoBonus, {provider}, std::move(cb));
}
void ServiceOperations::doVideoBonusReward(ReplyFn cb, const Value& provider) {
    runOperation(self(), opDoVideoBonusReward, {provider}, std::move(cb));
}
void ServiceOperations::isBookableAdBonus(ReplyFn cb) { runOperation(self(), opIsBookableAdBonus, {}, std::move(cb)); }

void ServiceOperations::redeemCoupon(const Value& code, ReplyFn cb, ReplyFn err) {
    self().doRequestService(
        opRedeemCoupon.path, operationMessage(opRedeemCoupon, {code}),
        // A coupon's message and wallet are its own login's: an answer that
        // comes after a logout is not shown to the next player.
        forThisLogin(opRedeemCoupon.path,
                     [this, cb = std::move(cb)](const json& reply) {
                         if (cb) cb(reply);
                         // The reply's wallet is not written here; the heartbeat is started only
                         // after cb has dealt with the reply.
                         self().makeHeartbeat();
                     }),
        forThisLogin(opRedeemCoupon.path, failureHandler(opRedeemCoupon, {}, std::move(err))));
}

void ServiceOperations::redeemReward(const Value& rewardCode, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opRedeemReward, {rewardCode}, std::move(cb), std::move(err));
}
void ServiceOperations::getRewardInfo(const Value& rewardId, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opGetRewardInfo, {rewardId}, std::move(cb), std::move(err));
}

void ServiceOperations::callCustomService(const std::string& service, const std::string& param, const Value& value,
                                          ReplyFn cb) {
    json message = servicewire::idsMessage();
    // An empty param sends the ids alone. Unlike operationMessage, a null value is not dropped:
    // the field goes out as null.
    if (!param.empty()) message[param] = value;
    // The core refuses a path that is not plain segments; the caller then
    // hears nothing, as for any failure of this call.
    self().doRequestService("/" + service, message, std::move(cb), {});
}

void ServiceOperations::useInventoryItem(const Value& message, ReplyFn cb, ReplyFn err) {
    // The caller's message is posted unchanged, so any ids or item fields the server needs must
    // already be in it.
    self().doRequestService("inventory/activate", message, std::move(cb), std::move(err));
}

void ServiceOperations::claimSpinRewardEvent(ReplyFn cb) {
    runOperation(self(), opClaimSpinRewardEvent, {}, std::move(cb));
}
void ServiceOperations::restartSpinRewardEvent(ReplyFn cb) {
    runOperation(self(), opRestartSpinRewardEvent, {}, std::move(cb));
}
void ServiceOperations::riskybarCollectReward(ReplyFn cb, ReplyFn err) {
    // The record has no label, so a refusal sends no analytics event and goes straight to err with
    // the server's reply. The same holds for the next three calls.
    runOperation(self(), opRiskybarCollectReward, {}, std::move(cb), std::move(err));
}
void ServiceOperations::riskybarTriggerRisk(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opRiskybarTriggerRisk, {}, std::move(cb), std::move(err));
}
void ServiceOperations::loyaltyClaimSurprise(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opLoyaltyClaimSurprise, {}, std::move(cb), std::move(err));
}
void ServiceOperations::loyaltyAllDetails(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opLoyaltyAllDetails, {}, std::move(cb), std::move(err));
}

void ServiceOperations::collectAchievement(const Value& achievementId, ReplyFn cb) {
    // Dropped before the claim is posted, so that the next loadAchievements does not get the list
    // from before the claim. It is dropped even if the claim then fails, which costs no more than
    // one extra request.
    self().lastCachedRequests().erase(kAchievementsPath);
    runOperation(self(), opCollectAchievement, {achievementId}, std::move(cb));
}

void ServiceOperations::loadAchievements(ReplyFn cb, ReplyFn err) {
    // Uses doCachedRequest with the 20 second lifetime, so cb may get an answer fetched a little
    // earlier. The failure side takes only err, since PassThrough does not use cb.
    self().doCachedRequest(kAchievementsLifetimeSeconds, kAchievementsPath, operationMessage(opLoadAchievements, {}),
                           std::move(cb), failureHandler(opLoadAchievements, {}, std::move(err)));
}

void ServiceOperations::getSpinsFromServer(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opGetSpinsFromServer, {}, std::move(cb), std::move(err));
}
void ServiceOperations::spinMultiWheel(const Value& wheelId, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opSpinMultiWheel, {wheelId}, std::move(cb), std::move(err));
}
void ServiceOperations::caimMultiWheelReward(const Value& wheelId, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opCaimMultiWheelReward, {wheelId}, std::move(cb), std::move(err));
}

// --- Offers ------------------------------------------------------------------------

void ServiceOperations::getOfferLayerURL(const Value& slug, const Value& source, ReplyFn cb, ReplyFn err) {
    // sync is sent as false: operationMessage drops null values but not false ones. A null slug or
    // source is left out.
    runOperation(self(), opGetOfferLayerURL, {false, slug, source}, std::move(cb), std::move(err));
}

void ServiceOperations::adminGetOffers(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opAdminGetOffers, {}, std::move(cb), std::move(err));
}

void ServiceOperations::getOfferLayerURLCartAbandonment(ReplyFn cb, ReplyFn err, bool ignoreTracking) {
    // The null means that no sync field is sent at all, which differs from the false in
    // getOfferLayerURL; the upsell call below sends true.
    afterOfferLayer("offers/afterOffer", nullptr, std::move(cb), std::move(err), ignoreTracking);
}

void ServiceOperations::getOfferLayerURLAfterBuyUpsell(ReplyFn cb, ReplyFn err, bool ignoreTracking) {
    afterOfferLayer("offers/upselling", true, std::move(cb), std::move(err), ignoreTracking);
}

void ServiceOperations::afterOfferLayer(const char* path, const Value& sync, ReplyFn cb, ReplyFn err,
                                        bool ignoreTracking) {
    json message = servicewire::idsMessage();
    if (!sync.is_null()) message["sync"] = sync;
    self().doRequestService(
        path, message,
        [cb = std::move(cb), ignoreTracking](const json& reply) {
            if (cb) cb(reply);
            // An answer without "layer" still counts as a success and has already gone to cb. The
            // analytics event is added on top, unless the caller asked to ignore it. A refused
            // request goes to err only and is not tracked here.
            if (!reply.contains("layer") && !ignoreTracking) trackOperationError("Request offer failed", reply);
        },
        [err = std::move(err)](const json& reply) {
            if (err) err(reply);
        });
}

// --- Physical prizes ------------------------------------------------------------------

void ServiceOperations::findPrizes(ReplyFn cb) { runOperation(self(), opFindPrizes, {}, std::move(cb)); }

void ServiceOperations::findAndShowOpenPrizes() {
    findPrizes([](const json& result) {
        const json& open = engine::json::getObject(result, "open", "prizetool/open");
        // The -1 of a failed call has no "open" object either, so a failure and a reply without an
        // open prize both end here with nothing shown.
        if (!open.is_object()) return;
        // Copied because the reply is constant and the overlay needs extra keys. An open prize
        // with id 7 and prizeSlug "chips-500" keeps its own fields and gains slug and prize
        // "chips-500" and winningId 7; containsChips becomes true because the slug contains
        // "chips-".
        json prizepot = open;
        std::string prizeSlug = engine::json::getString(open, "prizeSlug", {}, "prizetool/open");
        prizepot["slug"] = prizeSlug;
        prizepot["prize"] = prizeSlug;
        prizepot["winningId"] = engine::json::field(open, "id");
        uiManager->showOverlay(kRealPrizeOverlay,
                               OverlayParams(json{{"prizepot", std::move(prizepot)},
                                                  {"containsChips", prizeSlug.find("chips-") != std::string::npos}}));
    });
}

void ServiceOperations::sendDetailsNew(const Value& params, ReplyFn cb, ReplyFn err) {
    // Anything but an object is replaced by an empty one, because writing the ids by key into a
    // string or an array would throw. Null is accepted quietly as an empty form; other types are
    // logged as well.
    json message = params.is_object() ? params : json::object();
    if (!params.is_object() && !params.is_null()) engine::log::warn("prizetool/update: the form data is not a table");
    // Kept in a named variable because items() refers to the object it is called on, and a
    // temporary could be gone before the loop runs. The ids are written last, so they replace form
    // fields of the same name.
    const json ids = servicewire::idsMessage();
    for (const auto& [key, value] : ids.items()) message[key] = value;
    self().doRequestService(
        "prizetool/update", message,
        [cb = std::move(cb)](const json&) {
            // Success is reported with null, not with the server's reply.
            if (cb) cb(nullptr);
        },
        [err = std::move(err)](const json& reply) {
            // Only the failure side hides the wait blocker here; after a success that is left to
            // the caller.
            uiManager->hideWaitBlocker();
            // The form stays open: its owner must learn that nothing was saved.
            if (err) err(reply);
        });
}

void ServiceOperations::getAlternateChips(const Value& amount, ReplyFn cb, const Value& winId) {
    // Only winId is posted. The amount stays in the app and is used when the answer comes.
    self().doRequestService(
        opGetAlternateChips.path, operationMessage(opGetAlternateChips, {winId}),
        forThisLogin(opGetAlternateChips.path, [this, amount, cb = std::move(cb)](const json& reply) {
            const json& chips = engine::json::field(engine::json::field(engine::json::field(reply, "user"), "wallet"),
                                                    "chips");
            auto base = asNumber(chips);
            // The amount is added to the chips in the reply: chips "1000" and an amount of 250 set
            // the wallet to 1250. An amount that is not a number adds 0. If the chips cannot be
            // read, setWallet gets null, so the amount is never taken for the whole balance.
            dataManager->setWallet(base ? json(*base + asNumber(amount).value_or(0)) : json());
            self()._dispatchChangeEvent();
            if (cb) cb(nullptr);
        }),
        forThisLogin(opGetAlternateChips.path, [](const json&) {
            // cb is not called on failure. The blocker and the overlay are taken down here
            // instead, so the player is not left waiting; for a login that has ended, neither is
            // touched.
            uiManager->hideWaitBlocker();
            googleAnalyticsManager->trackError("Alternative Chips", "Error", 0);
            uiManager->hideOverlay();
        }));
}
