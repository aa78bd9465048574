// The push table's second part: the player's own messages, the broadcasts,
// the social banners, offers and notifications, down to the round update.
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/NewBiggestWinVO.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/manager/achievementManager.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/connection/ownerAdapters.h"
#include "src/manager/connection/pushRowKit.h"
#include "src/manager/connection/pushTable.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/gameManager.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/view/premiumshop/manager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"
#include "src/manager/webViewManager.h"
#include "src/manager/dealNoDealManager.h"
#include "src/view/derby/derbyManager.h"
#include "src/manager/dbcManager.h"
#include "src/view/eventsystem/are-you-a-big-winner/winoverlay.h"
#include "src/view/insurance/insuranceManager.h"

using namespace pushkit;
using nlohmann::json;
using engine::json::field;
using engine::json::has;
using Target = PushRow::Target;

namespace {

// One second, shared by the "freespinsBooked" and "freespins" rows.
constexpr std::int64_t kFreeSpinsDelayMs = 1000;
// The target shared by the animations for spin points, scrapbook parts and thermometer tickets.
constexpr const char* kSpinPointTarget = "spinpointcollect";

// Stores the new amount, plays the animation if the game is in plain view, then tells the
// listeners. The amount goes through number(), so a value that is not numeric is passed on as null
// and not as 0.
void onSpinPoints(const json& message) {
    if (!hasPayload(message)) return;
    dataManager->setSpinPoints(number(payloadField(message, "amount")));
    // The animation needs the game's web view on top with no overlay above it. In other views the
    // points still change, without the animation.
    if (uiManager->isGameWebViewOnTop() && !uiManager->isOverlayOnTop()) {
        scrapbookEventManager->showScrapbookAnimation(eventManager->getSpinPointIcon(), kSpinPointTarget);
    }
    changeNotification();
}

// The parts are handed over before any animation starts, so the manager already holds them when it
// plays.
void onScrapbook(const json& message) {
    if (!hasPayload(message)) return;
    const auto& parts = payloadField(message, "parts");
    scrapbookEventManager->updateParts(parts);
    const auto& isNew = field(parts, "new");
    // The type test must come first: get<bool>() throws on a json value that is not a boolean, and
    // "new" may be missing.
    if (isNew.is_boolean() && isNew.get<bool>()) {
        scrapbookEventManager->showScrapbookAnimation2(eventManager->getSpinPointIcon(field(parts, "activeGroup")),
                                                       kSpinPointTarget);
    }
}

// "newBiggestWin" and "newBiggestWin2" may carry their record in `data`.
const json& winRecord(const json& message) {
    // An object in "data" wins even when a payload is present; a list or text there is ignored and
    // the payload is used. The result refers into the message, or to the shared null, so it must
    // be copied to outlive the message.
    const auto& data = field(message, "data");
    return data.is_object() ? data : payload(message);
}

// Turns the record into overlay parameters, starts loading the pictures and stores the amount. The
// overlay is queued from the loader's callback, and only if the same login is still live.
void onNewBiggestWin(const json& message) {
    const auto win = NewBiggestWinVO::fromServer(winRecord(message));
    const json params = win.toJson();
    // The pictures may arrive after a logout: the record is the ended
    // login's and opens nothing in the next one.
    bigWinnerWinOverlay::preloadAssets(params, [params, session = loginSession->token()] {
        if (!LoginSession::isLive(session)) return engine::log::debug("the biggest win of an ended login is dropped");
        queueOverlay(bigWinnerWinOverlay::kName, params);
    });
    // Stands outside the callback, so the amount is stored whether or not the overlay is shown
    // later.
    dataManager->setBiggestWin(win.winAmount);
}

// Hands each entry to the achievement manager and shows its notification once, after the last
// entry and not per entry. While a tutorial is active the push has no effect at all, not even on
// the request cache.
void onUnclaimedAchievements(const json& message) {
    if (tutorialLinks->isActive()) return;
    // Erased before the list is checked, so the cached entry goes even if the push carries no
    // usable list.
    connectionManager->lastCachedRequests().erase("achievements/all");
    const auto& list = payloadField(message, "achievements");
    if (!list.is_array()) return;
    for (const auto& entry : list) achievementManager->addCollectable(entry);
    achievementManager->showNotification();
}

// Shows the first entry only, as a jackpot; later entries in the list are not read. The game shown
// is the last one played, as the entry's own game is not looked at.
void onPseudoAchievements(const json& message) {
    const auto& list = payloadField(message, "achievements");
    // The empty test protects front(), which is undefined on an empty array.
    if (!list.is_array() || list.empty()) return;
    const auto& entry = list.front();
    uiManager->showJackpot({{"slug", field(entry, "slug")},
                                {"game", gameManager->getLastPlayedGame()},
                                {"amount", field(field(entry, "rewards"), "chips")},
                                {"achievementId", field(entry, "achievementId")},
                                {"isLegacyJackpot", false}});
}

// Replaces the joker part of a game's first jackpot entry with the payload. The game must already
// hold such a part: this handler never adds one. Listeners hear of it only if something was
// replaced.
void onJokerJackpot(const json& message) {
    if (!hasPayload(message)) return;
    const auto& slug = payloadField(message, "game");
    if (!slug.is_string() || !FeatureConfigManager::isValue("joker", "joker-jackpots")) return;
    bool replaced = false;
    // The callback writes to the local flag by reference, so it must run before updateGameBySlug
    // returns; the flag is read right after.
    dataManager->updateGameBySlug(slug.get<std::string>(), [&](json& game) {
        auto jackpots = game.find("jackpots");
        // The order matters, as each test makes the next one valid: the key exists, it is an
        // array, it has an entry, and that entry is an object.
        if (jackpots == game.end() || !jackpots->is_array() || jackpots->empty() || !(*jackpots)[0].is_object()) return;
        auto& first = (*jackpots)[0];
        // contains() comes before first["joker"], because operator[] on a non-const object would
        // insert a null "joker" into the game.
        if (!first.contains("joker") || !first["joker"].is_object()) return;
        // A full replacement and not a merge: fields of the old joker record that the payload
        // lacks are gone afterwards.
        first["joker"] = payload(message);
        replaced = true;
    });
    if (replaced) changeNotification(true);
}

// Reads the wallet from payload.user.wallet. The change notification goes out even when the
// message holds neither balance.
void onWallet(const json& message) {
    applyWallets(field(payloadField(message, "user"), "wallet"));
    changeNotification();
}

}  // namespace

// Appends its rows after those already in the list. The closures keep a plain pointer to the
// socket, which must therefore outlive the rows. The memory is shared: the progress notification
// row and the round update row hold the same PushMemory, and their copies of the pointer keep it
// alive.
void addPlayerRows(std::vector<PushRow>& rows, CasinoSocket& socket, std::shared_ptr<PushMemory> memory) {
    // Held as a pointer so that each closure copies an address and not the socket.
    CasinoSocket* banners = &socket;
    auto notify = [banners](const json& m) { banners->setupNotification(m); };

    // The ticket push serves only as a signal: the event data is loaded anew and nothing is read
    // from the message.
    rows.push_back(row(Target::User, {"thermometerticket"}, [](const json&) {
        thermometerEventManager->loadEventData({}, {}, true);
        scrapbookEventManager->showScrapbookAnimation("thermometerticket", kSpinPointTarget);
    }));
    rows.push_back(row(Target::User, {"deal-or-no-deal"}, [](const json& m) {
        if (hasPayload(m) && dealnodealmanager.exists()) dealnodealmanager->updateData(payload(m));
    }));
    rows.push_back(row(Target::User, {"spinpoints"}, onSpinPoints));
    rows.push_back(row(Target::User, {"eventspins"}, [](const json& m) {
        if (!hasPayload(m)) return;
        // Both numbers are set before the one notification, so listeners never see a new count
        // beside an old maximum.
        dataManager->setEventSpins(number(payloadField(m, "eventSpins")));
        dataManager->setMaxEventSpins(number(payloadField(m, "maxEventSpins")));
        changeNotification();
    }));
    rows.push_back(row(Target::User, {"daily-challenge"}, [](const json& m) {
        if (!hasPayload(m)) return;
        dailyChallengesManager->setProgress(payloadField(m, "challengesCompleted"), payloadField(m, "compilationStatus"));
    }));
    // One row for two types; row() names it after the first, "challenge". The manager takes the
    // pushed progress first, then the banner gets a copy of the message with the manager's own
    // count in it.
    rows.push_back(row(Target::User, {"challenge", "journey"}, [notify](const json& m) {
        if (!dataManager->isJourneyEnabled() || !hasPayload(m)) return;
        journeyManager->setProgress(field(payloadField(m, "progress"), "challenge"));
        // The star banner shows the stars the manager counted into the progress.
        json shown = m;
        // Without a current progress the pointer is null and the banner shows the pushed values.
        // Otherwise, if the push held challenge A and the manager counted B, the banner gets B.
        if (const json* counted = journeyManager->getCurrentProgress(); counted && shown["payload"].is_object()) {
            // operator[] creates "progress" if the payload lacks it, so the counted value always
            // finds a place.
            shown["payload"]["progress"]["challenge"] = *counted;
        }
        notify(shown);
    }));
    rows.push_back(row(Target::User, {"journey2"}, [](const json& m) {
        if (roadToVegasManager->isFeatureEnabled() && hasPayload(m)) roadToVegasManager->updateTaskProgress(payload(m));
    }));
    rows.push_back(row(Target::User, {"rtv_reset"}, [](const json&) {
        if (roadToVegasManager->isFeatureEnabled()) roadToVegasManager->loadJourney();
    }));
    rows.push_back(row(Target::Broadcast, {"event-broadcast"}, [](const json& m) {
        if (dbcManager.exists() && dbcManager->isActive()) dbcManager->updateBroadcast(payload(m));
    }));
    rows.push_back(row(Target::Broadcast, {"golden-hour-raffle"}, [](const json& m) {
        if (goldenHourManager.exists()) goldenHourManager->showWinnerNotification(payload(m));
    }));
    // Covers only the personal jackpot kind; a broadcast "notification" of another type fails the
    // condition and is left to the row without types below.
    rows.push_back(row(Target::Broadcast, {"notification"}, [](const json& m) {
        if (PJPManager.exists()) PJPManager->showWinnerNotification(payload(m));
    }, payloadIs("type", "personal-jackpot")));
    // With no types, this row is named "*" and sends broadcasts straight to the banner. It has to
    // stay behind the broadcast rows with their own types, or it would accept their messages too.
    rows.push_back(row(Target::Broadcast, {}, notify));
    rows.push_back(row(Target::User, {"friendRequest"}, [notify](const json& m) {
        if (!hasPayload(m)) return;
        // Raised before the listeners are told, so that they read the new count: 2 open
        // invitations become 3, then the notification and the banner follow.
        dataManager->setSessionField("friendInvitationCount", dataManager->getFriendInvitationCount() + 1);
        changeNotification();
        notify(m);
    }));
    rows.push_back(row(Target::User, {"friendAccept"}, [notify](const json& m) {
        if (!hasPayload(m)) return;
        changeNotification();
        notify(m);
    }));
    // The race's achievement pushes carry a list of entries, which the
    // object-only payload reader would drop.
    rows.push_back(row(Target::User, {"comp-achievement-completed"}, [](const json& m) {
        if (derby.exists()) derby->showAchievementWon(engine::json::field(m, "payload"));
    }));
    rows.push_back(row(Target::User, {"comp-achievement-meta-completed"}, [](const json& m) {
        if (derby.exists()) derby->showMetaAchievementWon(engine::json::field(m, "payload"));
    }));
    rows.push_back(row(Target::User, {"scrapbook"}, onScrapbook));
    rows.push_back(row(Target::Any, {"premiumshop"}, [](const json& m) {
        // The wallet is this player's currency: a message meant for anyone
        // else must not set it.
        if (field(m, "target") != "user") {
            return engine::log::warn("premiumshop push for target " + field(m, "target").dump() + " dropped");
        }
        const auto& wallet = payloadField(m, "wallet");
        if (!wallet.is_null()) premiumShopManager->setWallet(field(wallet, "amount"));
    }));
    rows.push_back(row(Target::Any, {"show-prizetool"}, [](const json&) { connectionManager->findAndShowOpenPrizes(); }));
    rows.push_back(row(Target::Any, {"slot-race-flags-data"}, [](const json& m) {
        if (hasPayload(m) && slotRaceManager.exists()) slotRaceManager->setFlags(payloadField(m, "flags"), payloadField(m, "steps"));
    }));
    rows.push_back(row(Target::User, {"biggest-winner-climb-down"}, [](const json& m) {
        if (!bigWinnerManager.exists()) return;
        const auto& p = payload(m);
        // Progress and layer are independent, and one message may bring both. The progress is set
        // first, so the layer opens on the new state.
        if (has(p, "climbDown")) bigWinnerManager->setClimbDownProgress(field(p, "climbDown"));
        if (text(p, "type") == "climb-down") bigWinnerManager->showClimbDownLayer();
    }));
    rows.push_back(row(Target::User, {"newBiggestWin2"}, [](const json& m) {
        const auto& record = winRecord(m);
        // Records marked climbDown are not shown as a win here.
        if (bigWinnerManager.exists() && !truthy(field(record, "climbDown"))) bigWinnerManager->showWinLayer(record);
    }));
    rows.push_back(row(Target::User, {"newBiggestWin"}, onNewBiggestWin));
    rows.push_back(row(Target::User, {"userLike"}, notify));
    // The banner goes out first in this row, and the count rises after it; the change notification
    // must stay last to announce the new count.
    rows.push_back(row(Target::User, {"gifting"}, [notify](const json& m) {
        if (!dataManager->isFeatureEnabled("gifting")) return;
        notify(m);
        dataManager->setSessionField("giftNotificationCount", dataManager->getGiftNotificationCount() + 1);
        changeNotification();
    }));
    rows.push_back(row(Target::User, {"messaging"}, [notify](const json& m) {
        if (!hasPayload(m)) return;
        // The inbox is updated before the notification and the banner, so both find the new
        // message in it.
        dataManager->updateInbox(payload(m));
        changeNotification();
        notify(m);
    }));
    // Another accepted type without effect.
    rows.push_back(row(Target::User, {"spindash"}, [](const json&) {}));
    rows.push_back(row(Target::User, {"unclaimedAchievements"}, onUnclaimedAchievements));
    rows.push_back(row(Target::User, {"freespinsBooked"}, [](const json&) {
        later(kFreeSpinsDelayMs, [] { webViewManager->callJSGetGameSessionZurivud(); });
    }));
    rows.push_back(row(Target::User, {"freespins"}, [](const json&) {
        later(kFreeSpinsDelayMs, [] { webViewManager->callJSStartVuzidiFreespinsZurivud(); });
    }));
    rows.push_back(row(Target::User, {"layer"}, applyOfferLayer));
    rows.push_back(row(Target::User, {"notification"}, [banners, memory](const json& m) {
        applyProgressNotification(*banners, m, *memory);
    }));
    rows.push_back(row(Target::User, {"loyalty"}, [](const json& m) {
        const auto& level = payloadField(m, "level");
        // Only null is left out: a level of 0 still opens the overlay.
        if (!level.is_null()) loyaltyManager->openStateUpOverlay(level);
    }));
    rows.push_back(row(Target::Any, {"mwheel"}, [](const json& m) {
        if (multiWheelManager->isFeatureEnabled()) multiWheelManager->updateWheelData(payload(m));
    }));
    // Here hasPayload is the row's condition and not a test in its handler, so the row does not
    // apply at all to a message without an object payload.
    rows.push_back(row(Target::User, {"boardgame"}, [](const json& m) {
        const auto& p = payload(m);
        if (text(p, "action") == "itemProgress" && has(p, "progress") && boardgameManager.exists()) {
            boardgameManager->updateProgress(field(p, "progress"));
        }
    }, hasPayload));
    rows.push_back(row(Target::User, {"pseudoAchievements"}, onPseudoAchievements));
    rows.push_back(row(Target::User, {"jokerJackpot"}, onJokerJackpot));
    rows.push_back(row(Target::User, {"wallet"}, onWallet));
    // The overlay gets payload.insurance as it came, or null if the event arrived without it.
    rows.push_back(row(Target::User, {"payload"}, [](const json& m) {
        changeNotification(true);
        insuranceManager->showOverlay(payloadField(m, "insurance"));
    }, payloadIs("event", "insurance-available")));
    // This row has no condition and so must remain behind the other "payload" rows; placed earlier
    // it would also accept the fortune, spin and insurance messages.
    rows.push_back(row(Target::User, {"payload"}, [memory](const json& m) { applyRoundUpdate(m, *memory); }));
}
