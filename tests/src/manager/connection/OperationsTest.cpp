// Every service operation against the test server: what reaches the server,
// and what the caller, the player state and the change listeners see on
// success and on a refused call, in order.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// Default success reply, used by rows that only need to show that the reply arrives. A row whose
// operation reads something out of the reply, such as a balance, supplies its own okReply instead.
const json kOk = {{"status", 200}, {"n", 1}};
// The refusal that the second half of the test sends for every row. Brace depth matters here: the
// innermost pair becomes the object {"code":1}, and the extra level around it makes errors an
// array holding that one object. With one level less, errors would itself be the object. The
// status 400 is also what the firebase:service_error entries of updateEmail and
// resendNewsletterActivation expect to see logged.
const json kRefused = {{"status", 400}, {"errors", {{{"code", 1}}}}};
// Looked up in the same server request log as the service calls, but with a leading slash, which
// the service paths in the table do not have.
constexpr const char* kVersionMap = "/app_production/cv.json";

// One operation with everything expected of it. The rows fill these fields by position, so a new
// field belongs at the end with a default. Moving one shifts the values of every row, and swapping
// onOk and onRefused would still compile because both have the same type.
struct OpRow {
    // Becomes the last part of the test name, so it must be unique and use only letters, digits
    // and underscores, as GoogleTest requires. That is why the second getFriendRequests row, the
    // one with a type, is called getFriendRequestsOfType.
    const char* name;
    // Runs twice per test, once for the success reply and once for the refusal, so any preparation
    // inside it must bear repeating. It takes the base fixture because OpsTest is declared only
    // further down, and itself needs OpRow.
    std::function<void(ServiceTest&)> call;
    // Key for both the canned reply and the request log. Rows may share a path, as updateUserStats
    // and sendGDPRAccepted do with user/setUserData, since each row runs as a test of its own.
    const char* path;
    json body;            // the expected body: the ids plus these fields, or exactly this with `whole`
    // Set where no ids may be added. The login rows expect their message back untouched,
    // getAppConfig expects a null body, and useInventoryItem expects its own sessionId and no
    // deviceId.
    bool whole = false;
    // Rows that go on to list events have to write kOk out even when they want the default,
    // because the fields after it are positional.
    json okReply = kOk;
    // The full list of recorded events in order, not a subset. An empty list means that the call
    // must succeed without any callback, notification or event, as for resetTutorial.
    std::vector<std::string> onOk;
    std::vector<std::string> onRefused;
    // Checks on player or shop state after the success reply, run before the refused call can
    // touch that state. It receives no fixture, so it can only look at the global managers.
    std::function<void()> afterOk = {};
};

// Shared by the rows whose operation hands the complete reply to the success callback and causes
// nothing else that is recorded.
const std::vector<std::string> kPassOk{"cb:reply"};
// Counterpart for refusals: the complete error reply reaches the error callback, with no event or
// alert around it.
const std::vector<std::string> kPassRefused{"err:reply"};

// Looks the global up on each use. The table is built before any fixture exists, so the lambdas in
// it must not hold on to a manager; they get whichever one is current when the row runs. The
// pointer has to be set by then.
ConnectionManager& cm() { return *connectionManager; }

}  // namespace

// Adds the row parameter and the callback helpers to the service fixture. The helpers are public
// because the lambdas in rows() call them from outside the class, while expectedBody is needed
// only by the test body, which GoogleTest generates as a subclass.
class OpsTest : public ServiceTest, public ::testing::WithParamInterface<OpRow> {
public:
    // Records under the label "cb". The table expects "cb:reply" when the complete reply is passed
    // on, and the JSON text of the value otherwise, for example "cb:8" or "cb:{"balance":777}", so
    // a row shows whether the operation unpacked the reply.
    std::function<void(const json&)> ok() { return cb("cb"); }
    // Same recording under "err", so that a row can tell the error callback from a success
    // callback that was given an empty or substitute value.
    std::function<void(const json&)> err() { return cb("err"); }
    // The config callback, noting "cdn" first when the content-delivery
    // manager took this reply: it then fetched a fresh version map.
    std::function<void(const json&)> okAfterCdn() {
        // Baseline taken while the argument for getAppConfig is being built, so before the call
        // itself starts. The refused run builds a new callback with a new baseline; a fetch made
        // during the success run is already counted in it and cannot produce a second "cdn".
        const std::size_t before = server().requests(kVersionMap).size();
        // The count is compared when the reply is delivered, not when the callback is made. The
        // lambda keeps a plain pointer to the fixture, so it must run before the fixture is
        // destroyed; the test waits for the answer for that reason too.
        return [this, before, done = ok()](const json& reply) {
            // Pushed ahead of the callback's own entry, which gives "cdn", "cb:reply" on success.
            // The refused config call expects "cb:null" alone, so there the count must not have
            // grown.
            if (server().requests(kVersionMap).size() > before) events.push_back("cdn");
            done(reply);
        };
    }
    // Opens the real-prize overlay the alternate-chips choice is made in.
    void withPrizeOverlayOpen() {
        // Called from inside the getAlternateChips row, so the overlay is shown before the
        // successful and before the refused call. The refused list ends with ui.hideOverlay for
        // this same overlay.
        uiManager->showOverlay(kPrizeOverlay, {}, {}, {.ignoreBlock = true});
        // Drops whatever showing the overlay recorded. Otherwise those entries would stand in
        // front of the ones caused by getAlternateChips, and the exact comparison would fail.
        events.clear();
    }
    // For claimDoubleWin and claimBiggestWin, which report a plain bool instead of a reply. Both
    // expect "flag:true" followed by "notify" on success, so the caller hears of the result before
    // the listeners do, and just "flag:false" on refusal.
    std::function<void(bool)> flag() {
        return [this](bool value) { events.push_back(std::string("flag:") + (value ? "true" : "false")); };
    }

protected:
    // Builds the complete body that the request must equal. For the row with {"id": 3} that is
    // {"deviceId":"dev-1","sessionId":"sess-1","id":3}; a row with an empty object expects the two
    // ids and nothing more.
    json expectedBody(const OpRow& row) const {
        // Returned without the ids, so an operation that wrongly added them to a ready-made
        // message would fail the comparison.
        if (row.whole) return row.body;
        // These values have to agree with the device and session that the fixture sets up, since
        // nearly all rows build on them.
        json body = {{"deviceId", "dev-1"}, {"sessionId", "sess-1"}};
        // Assigns by key, so a row that names deviceId or sessionId itself replaces the default
        // instead of clashing with it.
        for (const auto& [key, value] : row.body.items()) body[key] = value;
        return body;
    }
};

namespace {
// clang-format off
const json kMessage = {{"deviceId", "dev-1"}, {"email", "a@b.example"}, {"password", "pw"}};
// Serves both as the argument of initDeviceData and as the expected body, which demands that the
// device data is posted unchanged.
const json kDevice = {{"uniqueId", "u-1"}, {"version", "4.7.1"}, {"store", "de"}};

// Builds the table, one entry per operation or variant of it. No fixture exists at this point, so
// a row stores only recipes that are given the running test later. Wallet changes and "notify" are
// separate expectations: collectStageReward expects a wallet of 4321 with no "notify", while
// claimJackpot expects both. Where the amount is not simply the one in the reply, the row's
// numbers show it: getAlternateChips passes 100, is answered with 900 chips and expects 1000.
std::vector<OpRow> rows() {
    // The rows capture these three helpers by value with [=]. They are locals of rows(), and the
    // stored lambdas run long after it has returned, so capturing them by reference would leave
    // them dangling.
    auto O = [](OpsTest& t) { return t.ok(); };
    // Makes a new error callback for each call, bound to the fixture passed in, so its entries
    // land in the event list of the test that is running.
    auto E = [](OpsTest& t) { return t.err(); };
    // Turns the base reference back into the derived fixture. The cast is unchecked and holds
    // because call is only invoked with *this from an OpsTest; using a row with another
    // ServiceTest fixture would be undefined behaviour.
    auto S = [](ServiceTest& t) -> OpsTest& { return static_cast<OpsTest&>(t); };
    // A row traced through, setLocale: the test expects a post to user/setLocale with the two ids
    // plus {"locale":"de_DE"}, no events at all on success, and "event:user setLocale" when
    // refused. Alerts in the table are compared by their raw text, so a key such as
    // |connection.server_error| is expected as it stands, not translated.
    return {
        // Start-up, account and login
        {"getAppConfig", [=](ServiceTest& t) { cm().getAppConfig(S(t).okAfterCdn()); }, "config", nullptr, true, kOk,
         {"cdn", "cb:reply"}, {"cb:null"}},
        {"initDeviceData", [=](ServiceTest& t) { cm().initDeviceData(kDevice, O(S(t))); }, "init", kDevice, true, kOk,
         {"cb:reply"}, {"event:Init Error", "alert:Service not available!"}},
        {"directUserLogin", [=](ServiceTest& t) { cm().directUserLogin(kMessage, O(S(t)), E(S(t))); }, "userLogin", kMessage, true, kOk, kPassOk, kPassRefused},
        {"executeEmailLogin", [=](ServiceTest& t) { cm().executeEmailLogin(kMessage, O(S(t)), E(S(t))); }, "login", kMessage, true, kOk, kPassOk, kPassRefused},
        {"executeRegisterEmail", [=](ServiceTest& t) { cm().executeRegisterEmail(kMessage, O(S(t)), E(S(t))); }, "signup", kMessage, true, kOk, kPassOk, kPassRefused},
        {"quickSignupCall", [=](ServiceTest& t) { cm().quickSignupCall(kMessage, O(S(t)), E(S(t))); }, "quickSignup", kMessage, true, kOk, kPassOk, kPassRefused},
        {"facebookLogin", [=](ServiceTest& t) { cm().facebookLogin(kMessage, O(S(t)), E(S(t))); }, "facebookLogin", kMessage, true, kOk, kPassOk, kPassRefused},
        {"facebookConnect", [=](ServiceTest& t) { cm().facebookConnect(kMessage, O(S(t)), E(S(t))); }, "facebookConnect", kMessage, true, kOk, kPassOk, kPassRefused},
        {"vkLogin", [=](ServiceTest& t) { cm().vkLogin(kMessage, O(S(t)), E(S(t))); }, "vkLogin", kMessage, true, kOk, kPassOk, kPassRefused},
        {"sendPasswordEmail", [=](ServiceTest& t) { cm().sendPasswordEmail("a@b.example", O(S(t)), E(S(t))); }, "forgotPassword", {{"email", "a@b.example"}}, false, kOk, kPassOk, kPassRefused},
        {"updateEmail", [=](ServiceTest& t) { cm().updateEmail("a@b.example", O(S(t)), E(S(t))); }, "user/updateEmail", {{"email", "a@b.example"}}, false, kOk,
         kPassOk, {R"(firebase:service_error {"category":"api","service":"user/updateEmail","status":400})", "err:reply"}},
        {"resendNewsletterActivation", [=](ServiceTest& t) { cm().resendNewsletterActivation(O(S(t)), E(S(t))); }, "user/resendActivation", json::object(), false, kOk,
         kPassOk, {R"(firebase:service_error {"category":"api","service":"user/resendActivation","status":400})", "err:reply"}},
        {"setLocale", [](ServiceTest&) { cm().setLocale("de_DE"); }, "user/setLocale", {{"locale", "de_DE"}}, false, kOk, {}, {"event:user setLocale"}},
        {"updateUserStats", [](ServiceTest&) { cm().updateUserStats("de.vantrel.glimmorauniversal", "tok-1"); }, "user/setUserData",
         {{"app", "de.vantrel.glimmorauniversal"}, {"fcmToken", "tok-1"}, {"platform", "android"}, {"version", "4.7.1"}}, false, kOk, {}, {}},
        {"sendGDPRAccepted", [](ServiceTest&) { cm().sendGDPRAccepted(); }, "user/setUserData", {{"privacyAccepted", 1}}, false, kOk, {}, {}},
        {"sendInstallConversionData", [=](ServiceTest& t) {
             // Only the second of the eight values is given. The expected body has just the ids
             // and campaign, and bodies are compared whole, so null arguments must be left out of
             // the request, not sent as JSON null. On refusal this operation passes null to the
             // error callback, hence "err:null" and not the shared list.
             cm().sendInstallConversionData(nullptr, "spring", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, O(S(t)), E(S(t))); },
         "appsflyer/onAppUserCall", {{"campaign", "spring"}}, false, kOk, kPassOk, {"err:null"}},
        {"getAppTransferCode", [=](ServiceTest& t) { cm().getAppTransferCode(O(S(t))); }, "transfer/get", json::object(), false, kOk, kPassOk, {}},
        {"getPortalURL", [=](ServiceTest& t) { cm().getPortalURL("shop", O(S(t))); }, "directLink", {{"target", "shop"}}, false, kOk,
         kPassOk, {"event:Direct Link", "alert:|connection.server_error|"}},
        {"resetTutorial", [](ServiceTest&) { cm().resetTutorial(); }, "tutorial/reset", json::object(), false, kOk, {}, {}},
        {"sendFeedback", [=](ServiceTest& t) { cm().sendFeedback("great", nullptr, O(S(t))); }, "feedback", {{"feedback", "great"}}, false, kOk, kPassOk, {}},
        {"retrieveMobile2Web", [=](ServiceTest& t) { cm().retrieveMobile2Web(O(S(t)), E(S(t))); }, "codes/retrieveTransfer", json::object(), false, kOk,
         kPassOk, {"event:codes/retrieveTransfer", "err:reply"}},

        // Lobby and games
        {"loadGameList", [=](ServiceTest& t) { cm().loadGameList(O(S(t))); }, "games", json::object(), false, kOk,
         kPassOk, {"event:Load Games List", "alert:|connection.server_error|"}},
        {"playGame", [](ServiceTest& t) {
             cm().playGame({{"id", 12}, {"slug", "book"}}, 500, "gs-1",
                           [&t](const std::string& url, const json&) { t.cb("ok")(url); },
                           [&t] { t.cb("notOk")(nullptr); }); },
         "play", {{"gameId", 12}, {"defaultBet", 500}, {"minBet", 500}, {"lastGameSessionId", "gs-1"}}, false,
         {{"status", 200}, {"gameSession", {{"url", "https://games.example/book"}}}},
         {R"(ok:"https://games.example/book")"}, {"notOk:null", "alert:|connection.server_error|"}},

        // Social
        {"inviteFriends", [=](ServiceTest& t) { cm().inviteFriends(json::array({"f1"}), O(S(t))); }, "friends/inviteFacebook", {{"invites", {"f1"}}}, false, kOk,
         kPassOk, {"event:Facebook Invite"}},
        {"getFriendRequests", [=](ServiceTest& t) { cm().getFriendRequests(O(S(t))); }, "friends/getRequests", json::object(), false,
         {{"status", 200}, {"getRequests", {{"invites", {1, 2, 3}}}}}, {"notify", "cb:reply"}, {"event:getFriendRequests", "cb:null"},
         [] { EXPECT_EQ(dataManager->getFriendInvitationCount(), 3); }},
        {"getFriendRequestsOfType", [=](ServiceTest& t) { cm().getFriendRequests(O(S(t)), "gift"); }, "friends/getRequests", {{"type", "gift"}}, false, kOk,
         kPassOk, {"event:getFriendRequests", "cb:null"}},
        {"getLeaderBoardData", [=](ServiceTest& t) { cm().getLeaderBoardData("weekly", "7d", "now", O(S(t)), E(S(t))); }, "leaderboard",
         {{"type", "weekly"}, {"span", "7d"}}, false, kOk, kPassOk, kPassRefused},

        // Bonuses, videos, rewards and inventory
        {"doShopBonus", [=](ServiceTest& t) { cm().doShopBonus(O(S(t))); }, "bonuses/triggerDailyShopBonus", json::object(), false,
         {{"status", 200}, {"bonus", {{"booked", 1}, {"balance", 5000}}}},
         {"cb:reply", "shop.setDailyShopBonus", "notify"}, {},
         [] {
             // The reply carries the new balance, and the wallet must be set to it. The event list
             // of this row also fixes the order: the caller's callback, then the shop, then the
             // listeners.
             EXPECT_EQ(dataManager->getWallet(), 5000);
             // Goes with "booked": 1 in this row's reply.
             EXPECT_TRUE(shopManager->getCollectAndBooked());
             // With value(), a missing balance reads as 0 and shows up as a plain mismatch with
             // 5000. If the stored bonus were not a JSON object at all, the call would throw
             // instead.
             EXPECT_EQ(shopManager->getDailyShopBonus().value("balance", 0), 5000);
         }},
        {"bookWelcomeWheel", [=](ServiceTest& t) { cm().bookWelcomeWheel(O(S(t)), E(S(t))); }, "bonuses/triggerDailyWelcomeFlowBonus", json::object(), false, kOk, kPassOk, kPassRefused},
        {"doVideoBonus", [=](ServiceTest& t) { cm().doVideoBonus(O(S(t)), "unity"); }, "video/book", {{"provider", "unity"}}, false, kOk, kPassOk, {"event:Video Bonus Reward"}},
        {"doVideoBonusReward", [=](ServiceTest& t) { cm().doVideoBonusReward(O(S(t)), "unity"); }, "video/bookRandom", {{"provider", "unity"}}, false, kOk, kPassOk, {"event:Video Bonus Reward"}},
        {"isBookableAdBonus", [=](ServiceTest& t) { cm().isBookableAdBonus(O(S(t))); }, "video/bookable", json::object(), false, kOk, kPassOk, {"event:Bookable Ad Bonus"}},
        {"redeemCoupon", [=](ServiceTest& t) { cm().redeemCoupon("C-1", O(S(t)), E(S(t))); }, "payment/redeemCoupon", {{"code", "C-1"}}, false, kOk,
         {"cb:reply", "heartbeat"}, kPassRefused},
        {"redeemReward", [=](ServiceTest& t) { cm().redeemReward("R-1", O(S(t)), E(S(t))); }, "rewards/redeem", {{"code", "R-1"}}, false, kOk, kPassOk, kPassRefused},
        {"getRewardInfo", [=](ServiceTest& t) { cm().getRewardInfo(7, O(S(t)), E(S(t))); }, "rewards/get", {{"rewardId", 7}}, false, kOk, kPassOk, kPassRefused},
        {"callCustomService", [=](ServiceTest& t) { cm().callCustomService("events/custom", "slug", "x", O(S(t))); }, "events/custom", {{"slug", "x"}}, false, kOk, kPassOk, {}},
        {"useInventoryItem", [=](ServiceTest& t) { cm().useInventoryItem({{"sessionId", "sess-1"}, {"item", "x2"}}, O(S(t)), E(S(t))); }, "inventory/activate",
         {{"sessionId", "sess-1"}, {"item", "x2"}}, true, kOk, kPassOk, kPassRefused},
        {"claimSpinRewardEvent", [=](ServiceTest& t) { cm().claimSpinRewardEvent(O(S(t))); }, "spinrewards/claim", json::object(), false, kOk, kPassOk, {"event:spinrewards/claim", "cb:null"}},
        {"restartSpinRewardEvent", [=](ServiceTest& t) { cm().restartSpinRewardEvent(O(S(t))); }, "spinrewards/restart", json::object(), false, kOk, kPassOk, {"event:spinrewards/restart", "cb:null"}},
        {"riskybarCollectReward", [=](ServiceTest& t) { cm().riskybarCollectReward(O(S(t)), E(S(t))); }, "riskybar/collectReward", json::object(), false, kOk, kPassOk, kPassRefused},
        {"riskybarTriggerRisk", [=](ServiceTest& t) { cm().riskybarTriggerRisk(O(S(t)), E(S(t))); }, "riskybar/triggerRisk", json::object(), false, kOk, kPassOk, kPassRefused},
        {"loyaltyClaimSurprise", [=](ServiceTest& t) { cm().loyaltyClaimSurprise(O(S(t)), E(S(t))); }, "loyalty/claimSurprise", json::object(), false, kOk, kPassOk, kPassRefused},
        {"loyaltyAllDetails", [=](ServiceTest& t) { cm().loyaltyAllDetails(O(S(t)), E(S(t))); }, "loyalty/allDetails", json::object(), false, kOk, kPassOk, kPassRefused},
        {"collectAchievement", [=](ServiceTest& t) { cm().collectAchievement(5, O(S(t))); }, "achievements/claim", {{"aId", 5}}, false, kOk, kPassOk, {"event:achievements/collect", "cb:-1"}},
        {"loadAchievements", [=](ServiceTest& t) { cm().loadAchievements(O(S(t))); }, "achievements/all", json::object(), false, kOk, kPassOk, {"event:achievementsall"}},
        {"getSpinsFromServer", [=](ServiceTest& t) { cm().getSpinsFromServer(O(S(t)), E(S(t))); }, "multiplierWheel/get", json::object(), false, kOk, kPassOk, kPassRefused},
        {"spinMultiWheel", [=](ServiceTest& t) { cm().spinMultiWheel(3, O(S(t)), E(S(t))); }, "multiplierWheel/activate", {{"id", 3}}, false, kOk, kPassOk, kPassRefused},
        {"caimMultiWheelReward", [=](ServiceTest& t) { cm().caimMultiWheelReward(3, O(S(t)), E(S(t))); }, "multiplierWheel/claim", {{"id", 3}}, false, kOk, kPassOk, kPassRefused},

        // Offers
        {"getOfferLayerURL", [=](ServiceTest& t) { cm().getOfferLayerURL("s-1", "lobby", O(S(t)), E(S(t))); }, "offers/get",
         {{"sync", false}, {"slug", "s-1"}, {"source", "lobby"}}, false, kOk, kPassOk, kPassRefused},
        {"getOfferLayerURLCartAbandonment", [=](ServiceTest& t) { cm().getOfferLayerURLCartAbandonment(O(S(t)), E(S(t))); }, "offers/afterOffer", json::object(), false, kOk,
         {"cb:reply", "event:Request offer failed"}, kPassRefused},
        {"getOfferLayerURLAfterBuyUpsell", [=](ServiceTest& t) { cm().getOfferLayerURLAfterBuyUpsell(O(S(t)), E(S(t)), true); }, "offers/upselling", {{"sync", true}}, false, kOk,
         kPassOk, kPassRefused},

        // Physical prizes
        {"findPrizes", [=](ServiceTest& t) { cm().findPrizes(O(S(t))); }, "prizetool/open", json::object(), false, kOk, kPassOk, {"cb:-1"}},
        {"findAndShowOpenPrizes", [](ServiceTest&) { cm().findAndShowOpenPrizes(); }, "prizetool/open", json::object(), false,
         {{"status", 200}, {"open", {{"id", 9}, {"prizeSlug", "iphone"}}}}, {"ui.showOverlay src.view.realprizewon.overlay"}, {}},
        {"sendDetailsNew", [=](ServiceTest& t) { cm().sendDetailsNew({{"name", "Ann"}}, O(S(t)), E(S(t))); }, "prizetool/update", {{"name", "Ann"}}, false, kOk,
         {"cb:null"}, {"ui.hideWaitBlocker", "err:reply"}},
        {"getAlternateChips", [=](ServiceTest& t) { S(t).withPrizeOverlayOpen(); cm().getAlternateChips(100, O(S(t)), 9); }, "prizetool/chips", {{"id", 9}}, false,
         {{"status", 200}, {"user", {{"wallet", {{"chips", 900}}}}}}, {"notify", "cb:null"},
         {"ui.hideWaitBlocker", "error:Alternative Chips/Error/0", "ui.hideOverlay src.view.realprizewon.overlay"},
         [] { EXPECT_EQ(dataManager->getWallet(), 1000); }},

        // Road to Vegas, first generation
        {"getJourneyList", [=](ServiceTest& t) { cm().getJourneyList(O(S(t))); }, "journey/listAll", json::object(), false, kOk, kPassOk, {"event:getJourneyList"}},
        {"getJourneyStatus", [=](ServiceTest& t) { cm().getJourneyStatus(3, O(S(t))); }, "journey/get", {{"configId", 3}}, false, kOk, kPassOk, {"event:getJourneyStatus"}},
        {"startChallenge", [=](ServiceTest& t) { cm().startChallenge(5, 9, O(S(t))); }, "journey/startChallenge", {{"journeyConfigId", 5}, {"configId", 9}}, false, kOk, kPassOk, {"event:startChallenge"}},
        {"cancelChallenge", [=](ServiceTest& t) { cm().cancelChallenge(5, 9, O(S(t))); }, "journey/cancelChallenge", {{"journeyConfigId", 5}, {"configId", 9}}, false, kOk, kPassOk, {"event:cancelChallenge"}},
        {"collectStars", [=](ServiceTest& t) { cm().collectStars(9, 5, O(S(t))); }, "journey/collectStars", {{"journeyConfigId", 5}, {"configId", 9}}, false,
         {{"status", 200}, {"challenge", {{"balance", 777}}}}, {"notify", R"(cb:{"balance":777})"}, {"event:collectStars"},
         [] { EXPECT_EQ(dataManager->getWallet(), 777); }},
        {"getChallengeProgress", [=](ServiceTest& t) { cm().getChallengeProgress(O(S(t))); }, "journey/progress", json::object(), false, kOk, kPassOk, {"event:getJourneyStatus"}},
        {"claimJackpot", [=](ServiceTest& t) { cm().claimJackpot(4, O(S(t))); }, "journey/claimJackpot", {{"configId", 4}}, false,
         {{"status", 200}, {"jackpot", {{"balance", 888}}}}, {"notify", "cb:reply"}, {"event:claimJackpot"},
         [] { EXPECT_EQ(dataManager->getWallet(), 888); }},

        // Road to Vegas, second generation
        {"getRoadToVegasIndex", [=](ServiceTest& t) { cm().getRoadToVegasIndex(O(S(t)), E(S(t))); }, "journey2/index", json::object(), false, kOk, kPassOk, kPassRefused},
        {"startRoadToVegas", [=](ServiceTest& t) { cm().startRoadToVegas(O(S(t)), E(S(t))); }, "journey2/startJourney", json::object(), false, kOk, kPassOk, kPassRefused},
        {"getProgressRoadToVegas", [=](ServiceTest& t) { cm().getProgressRoadToVegas(O(S(t)), E(S(t))); }, "journey2/getProgress", json::object(), false, kOk, kPassOk, kPassRefused},
        {"resetRoadToVegas", [=](ServiceTest& t) { cm().resetRoadToVegas(O(S(t)), E(S(t))); }, "journey2/reset", json::object(), false, kOk, kPassOk, kPassRefused},
        {"restartJourneyByChips", [=](ServiceTest& t) { cm().restartJourneyByChips(O(S(t)), E(S(t))); }, "journey2/buyChipsRestart", json::object(), false, kOk, kPassOk, kPassRefused},
        {"startTaskRoadToVegas", [=](ServiceTest& t) { cm().startTaskRoadToVegas(1, O(S(t)), E(S(t))); }, "journey2/startTask", {{"taskId", 1}}, false, kOk, kPassOk, kPassRefused},
        {"forceStartTaskRoadToVegas", [=](ServiceTest& t) { cm().forceStartTaskRoadToVegas(1, O(S(t)), E(S(t))); }, "journey2/forceStartTask", {{"taskId", 1}}, false, kOk, kPassOk, kPassRefused},
        {"cancelTaskRoadToVegas", [=](ServiceTest& t) { cm().cancelTaskRoadToVegas(1, O(S(t)), E(S(t))); }, "journey2/cancelTask", {{"taskId", 1}}, false, kOk, kPassOk, kPassRefused},
        {"collectTasksRoadToVegas", [=](ServiceTest& t) { cm().collectTasksRoadToVegas({1, 2}, O(S(t)), E(S(t))); }, "journey2/collectTasks", {{"taskIds", {1, 2}}}, false, kOk, kPassOk, kPassRefused},
        {"collectStarGoalRoadToVegas", [=](ServiceTest& t) { cm().collectStarGoalRoadToVegas(3, O(S(t)), E(S(t))); }, "journey2/collectStarGoal", {{"starGoalId", 3}}, false, kOk, kPassOk, kPassRefused},
        {"collectRankingRoadToVegas", [=](ServiceTest& t) { cm().collectRankingRoadToVegas("c1", 2, O(S(t)), E(S(t))); }, "journey2/collectRanking", {{"cluster", "c1"}, {"goal", 2}}, false, kOk, kPassOk, kPassRefused},
        {"getTopPlayerRoadToVegas", [=](ServiceTest& t) { cm().getTopPlayerRoadToVegas("c1", 2, 1, 10, O(S(t)), E(S(t))); }, "journey2/getTopPlayer",
         {{"cluster", "c1"}, {"goal", 2}, {"page", 1}, {"limit", 10}}, false, kOk, kPassOk, kPassRefused},
        {"getRankingRoadToVegas", [=](ServiceTest& t) { cm().getRankingRoadToVegas(4, "c1", 2, 1, 10, O(S(t)), E(S(t))); }, "journey2/getRanking",
         {{"season", 4}, {"cluster", "c1"}, {"goal", 2}, {"page", 1}, {"limit", 10}}, false, kOk, kPassOk, kPassRefused},

        // Daily challenges and board game
        {"getDailyChallenges", [=](ServiceTest& t) { cm().getDailyChallenges(O(S(t))); }, "daily/get", json::object(), false, kOk, kPassOk, {"event:getDailyChallenges", "cb:null"}},
        {"getDailyCurrentStatus", [=](ServiceTest& t) { cm().getDailyCurrentStatus(O(S(t))); }, "daily/completed", json::object(), false, kOk, kPassOk, {"event:getDailyCurrentStatus", "cb:null"}},
        {"getDailyReward", [=](ServiceTest& t) { cm().getDailyReward(11, O(S(t))); }, "daily/reward", {{"compilationId", 11}}, false, kOk, kPassOk, {"event:getDailyCurrentReward", "cb:null"}},
        {"collectDailyReward", [=](ServiceTest& t) { cm().collectDailyReward(11, O(S(t))); }, "daily/collect", {{"compilationId", 11}}, false, kOk, kPassOk, {"event:getDailyCollectReward", "cb:null"}},
        {"boardgameStatus", [=](ServiceTest& t) { cm().boardgameStatus(O(S(t)), E(S(t))); }, "boardgames/status", json::object(), false, kOk, kPassOk, kPassRefused},
        {"boardgameRoll", [=](ServiceTest& t) { cm().boardgameRoll(O(S(t)), E(S(t))); }, "boardgames/roll", json::object(), false, kOk, kPassOk, kPassRefused},

        // Scrapbook events
        {"playRiskGame", [=](ServiceTest& t) { cm().playRiskGame(6, O(S(t))); }, "scrapbook/runRiskgame", {{"choice", 1}, {"configId", 6}}, false, kOk, kPassOk, {"event:playRiskGame"}},
        {"collectStageReward", [=](ServiceTest& t) { cm().collectStageReward(6, 2, O(S(t))); }, "scrapbook/stageReward", {{"stageId", 2}, {"configId", 6}}, false,
         {{"status", 200}, {"stageReward", {{"balance", 4321}}}}, {"cb:reply"}, {"event:collectStageReward"},
         [] { EXPECT_EQ(dataManager->getWallet(), 4321); }},
        {"resetHiddenGroup", [=](ServiceTest& t) { cm().resetHiddenGroup(6, 8, O(S(t))); }, "scrapbook/groupResetHidden", {{"groupId", 8}, {"configId", 6}}, false, kOk,
         {"cb:8"}, {"event:collectGroupReward", "cb:8"}},
        {"collectGroupReward", [=](ServiceTest& t) { cm().collectGroupReward(6, 8, O(S(t))); }, "scrapbook/groupReward", {{"groupId", 8}, {"configId", 6}}, false,
         {{"status", 200}, {"groupReward", {{"reward", {{"chips", 50}}}}}}, {"cb:50"}, {"event:collectGroupReward"},
         [] { EXPECT_EQ(dataManager->getWallet(), 50); }},
        {"openScrapbookParts", [=](ServiceTest& t) { cm().openScrapbookParts(6, O(S(t))); }, "scrapbook/openParts", {{"configId", 6}}, false, kOk, kPassOk, {"event:openScrapbookParts"}},
        {"loadScapbookCollection", [=](ServiceTest& t) { cm().loadScapbookCollection(6, O(S(t))); }, "scrapbook/collection", {{"configId", 6}}, false,
         {{"status", 200}, {"collection", {1}}}, {"cb:[1]"}, {"event:loadScapbookCollection"}},
        {"getScrapbookWinner", [=](ServiceTest& t) { cm().getScrapbookWinner(6, O(S(t))); }, "scrapbook/winners", {{"configId", 6}}, false, kOk, kPassOk, {"event:getScrapbookWinner", "cb:null"}},
        {"getEMOfferConfig", [=](ServiceTest& t) { cm().getEMOfferConfig(O(S(t)), E(S(t))); }, "em16/config", json::object(), false, kOk, kPassOk, kPassRefused},
        {"getEMGames", [=](ServiceTest& t) { cm().getEMGames(O(S(t)), E(S(t))); }, "em16/getGames", json::object(), false, kOk, kPassOk, kPassRefused},

        // Temperature lottery
        {"setThermometerLocation", [=](ServiceTest& t) { cm().setThermometerLocation("BY", "de", "Munich", "80331", O(S(t))); }, "thermometer/saveAddress",
         {{"state", "BY"}, {"iso", "de"}, {"city", "Munich"}, {"zip", "80331"}}, false, kOk, kPassOk, {"event:thermometer/saveAddress", "cb:null"}},
        {"loadFederalStateList", [=](ServiceTest& t) { cm().loadFederalStateList("80331", O(S(t))); }, "thermometer/federalStateList", {{"zip", "80331"}}, false, kOk,
         kPassOk, {"event:thermometer/federalStateList", "cb:null"}},
        {"loadThermometerWinner", [=](ServiceTest& t) { cm().loadThermometerWinner("2024-01-01", O(S(t))); }, "thermometer/getLotteryWinnersByDate", {{"date", "2024-01-01"}}, false, kOk,
         kPassOk, {"event:thermometer/getLotteryWinnersByDate", "cb:null"}},
        {"loadThermomenterEvent", [=](ServiceTest& t) { cm().loadThermomenterEvent(O(S(t))); }, "thermometer/get", json::object(), false, kOk,
         kPassOk, {"event:thermometer/get", "cb:null"}},

        // Treasure cards
        {"treasureCardGetCompilations", [=](ServiceTest& t) { cm().treasureCardGetCompilations(O(S(t)), E(S(t))); }, "treasure-cards/getCompilations", json::object(), false, kOk, kPassOk, kPassRefused},
        {"treasureCardGetHistoryData", [=](ServiceTest& t) { cm().treasureCardGetHistoryData(O(S(t)), E(S(t))); }, "treasure-cards/getHistory", json::object(), false, kOk, kPassOk, kPassRefused},
        {"treasureCardGetProgress", [=](ServiceTest& t) { cm().treasureCardGetProgress(O(S(t)), E(S(t))); }, "treasure-cards/getProgress", json::object(), false, kOk, kPassOk, kPassRefused},
        {"treasureCardCardCollect", [=](ServiceTest& t) { cm().treasureCardCardCollect(O(S(t)), E(S(t))); }, "treasure-cards/cardCollect", json::object(), false, kOk, kPassOk, kPassRefused},
        {"treasureCollectCompilation", [=](ServiceTest& t) { cm().treasureCollectCompilation(2, O(S(t)), E(S(t))); }, "treasure-cards/collectCompilation", {{"compilationId", 2}}, false, kOk, kPassOk, kPassRefused},

        // Biggest-winner events, league season and ball-drop game
        {"claimDoubleWin", [=](ServiceTest& t) { cm().claimDoubleWin(1000, S(t).flag()); }, "events/claimBiggestWin", {{"winAmount", 1000}}, false,
         {{"status", 200}, {"user", {{"wallet", {{"chips", 5000}, {"real", 12}}}}}}, {"flag:true", "notify"}, {"flag:false"},
         [] { EXPECT_EQ(dataManager->getWallet(), 5000); EXPECT_EQ(dataManager->getRealWallet(), 12); }},
        {"claimBiggestWin", [=](ServiceTest& t) { cm().claimBiggestWin(200, S(t).flag()); }, "events/claimBiggestWin2", {{"rewardAmount", 200}}, false,
         kOk, {"flag:true", "notify"}, {"flag:false"}},
        {"getBiggestWinnerDataFromServer", [=](ServiceTest& t) { cm().getBiggestWinnerDataFromServer(O(S(t)), E(S(t))); }, "events/biggestWinner2Data", json::object(), false, kOk, kPassOk, kPassRefused},
        {"leagueSeasonRedeem", [=](ServiceTest& t) { cm().leagueSeasonRedeem(O(S(t))); }, "league2/season/reward/collect", json::object(), false, kOk,
         kPassOk, {"cb:null", "event:Request leagueSeasonRedeem failed"}},
        {"theWallGetData", [=](ServiceTest& t) { cm().theWallGetData(O(S(t)), E(S(t))); }, "thewall/data", json::object(), false, kOk, kPassOk, kPassRefused},
        {"theWallPlayNormalMode", [=](ServiceTest& t) { cm().theWallPlayNormalMode({1, 2}, O(S(t)), E(S(t))); }, "thewall/play", {{"positions", {1, 2}}}, false, kOk, kPassOk, kPassRefused},
        {"theWallRiskBet", [=](ServiceTest& t) { cm().theWallRiskBet(2, 100, O(S(t)), E(S(t))); }, "thewall/setRiskBet", {{"betStep", 2}, {"betAmount", 100}}, false, kOk, kPassOk, kPassRefused},
        {"theWallPlayRiskMode", [=](ServiceTest& t) { cm().theWallPlayRiskMode({3}, O(S(t)), E(S(t))); }, "thewall/playRiskMode", {{"positions", {3}}}, false, kOk, kPassOk, kPassRefused},
    };
}
// clang-format on

}  // namespace

// Runs each row through two rounds on the same fixture, first accepted and then refused. The
// managers are not reset in between, so the second call starts from the state the first one left
// behind, and the answer and request counts add up across both rounds.
TEST_P(OpsTest, PostsItsBodyAndAnswersInOrder) {
    const OpRow& row = GetParam();
    // The canned reply must be in place before the call, because the operation may post at once.
    reply(row.path, row.okReply);
    // Kept in step with the canned reply so that a callback given the complete reply is recorded
    // as "reply".
    expectedReply = row.okReply;
    row.call(*this);
    // Operations answer asynchronously, so nothing may be checked earlier. The wait cannot hinge
    // on recorded events, since some rows expect none. ASSERT ends the test here, as without an
    // answer the checks below would only add misleading failures.
    ASSERT_TRUE(waitForAnswers(1)) << "no answer";
    // Compares the whole JSON value: an unexpected extra field fails just like a missing one,
    // while the order of keys does not matter.
    EXPECT_EQ(bodyOf(row.path), expectedBody(row));
    auto calls = server().requests(row.path);
    // Has to be an ASSERT, because the next lines index the first entry. It also catches an
    // operation that posts twice for one call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "POST");
    // An exact text match, so the charset part and its spelling count as well.
    EXPECT_EQ(calls[0].header("Content-Type"), "application/json; charset=UTF-8");
    // Compares content, order and number of entries, so an additional alert or a callback that
    // fires twice fails the row.
    EXPECT_EQ(events, row.onOk) << "on success";
    // Rows without state checks leave this empty, and calling an empty std::function would throw.
    if (row.afterOk) row.afterOk();

    // The refused list is compared on its own, so entries from the first round must be gone before
    // the second call is made.
    events.clear();
    // The second round repeats the call with the same arguments. What the manager kept of the
    // first request is dropped so that the repeat counts as a new call; the check for two requests
    // below needs it to reach the server.
    connectionManager->lastCachedRequests().clear();
    // Replaces the success reply for the same path, so only the server's answer differs between
    // the two rounds.
    reply(row.path, kRefused);
    expectedReply = kRefused;
    row.call(*this);
    // Waits for two because the count includes the answer from the first round; waiting for one
    // would return before the refusal had come in.
    ASSERT_TRUE(waitForAnswers(2)) << "no answer";
    // One request from each round. A third would mean that the refused call was sent again.
    EXPECT_EQ(server().requests(row.path).size(), 2u);
    EXPECT_EQ(events, row.onRefused) << "on refusal";
}

// The last argument names each test after its row instead of its index, giving
// Operations/OpsTest.PostsItsBodyAndAnswersInOrder/getAppConfig for the first one. A single
// operation can thus be picked with a filter, and adding a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Operations, OpsTest, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<OpRow>& p) { return std::string(p.param.name); });
