/*
 * Decides whether an offer page may open and asks the server for its address. Server replies for
 * slug, upsell and cart requests meet in openReplyLayer, which checks the address and opens the
 * web layer. Timed blocks by reason, a short window between slug requests and the login token can
 * each stop an offer on its way. A separate part remembers one offer with an end time and keeps
 * its record, timer and state in step. init has to run before a cart offer can appear, since its
 * percentage is read from the config copied there.
 */
#include "src/manager/offerManager.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/appSwitchManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/stateChangeManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/weblayer/webLayer.h"
#include "utils/kit/AddressRule.h"

engine::Global<OfferManager> offerManager;

using nlohmann::json;
using engine::json::field;

namespace {

constexpr const char* kFeature = "offer";
constexpr const char* kStarterSource = "qsb-click";
constexpr const char* kNoticeTimer = "lastoffertimer";
constexpr const char* kNoticeState = "offerdeal";
constexpr std::int64_t kSlugWindowSeconds = 7;
constexpr std::int64_t kShownPushWindowSeconds = 2;

std::int64_t now() { return engine::runtime().deviceTime(); }

std::string textOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Numbers become their JSON text, so an id of 12 reads "12"; null, booleans, arrays and
    // objects give "".
    if (value.is_number()) return value.dump();
    return {};
}

// The caller's close step also runs when no page opens, so a flow waiting
// for the offer's end (a help teaser's close) never stalls.
void closeUnopened(const std::function<void()>& onClose) {
    if (onClose) onClose();
}

}  // namespace

OfferManager::OfferManager() = default;
OfferManager::~OfferManager() = default;

void OfferManager::init() {
    ++inits;
    const auto& offer = dataManager->getConfigValue("offer");
    // This is a copy, so a changed config is seen only after another init. Anything but an object
    // becomes an empty one.
    offerConfig_ = std::make_unique<json>(offer.is_object() ? offer : json::object());
    engine::log::debug("offerManager.init");
}

// Record, timer and state of the notice are cleared together, so no timer is left running for a
// notice that is gone. Hard blocks are not touched.
void OfferManager::reset() {
    ++resets;
    lastOfferData.reset();
    TWEEN->stopIdTimer(kNoticeTimer);
    stateChangeManager->callState(kNoticeState, false);
    engine::log::debug("offerManager.reset");
}

// --- Blocks -------------------------------------------------------------------

void OfferManager::setBlockEnd(double seconds, const std::string& reason) {
    // A NaN or infinite duration counts as 0, and fractions are cut: 90.7 seconds set at device
    // time 1000 end at 1090. Setting the same reason again replaces its end, even with an earlier
    // one.
    const double s = std::isfinite(seconds) ? seconds : 0;
    hardBlockTable[reason] = now() + engine::json::wholeNumber(std::floor(s), 0, engine::json::range::kSeconds);
}

void OfferManager::offerHardBlockSeconds(double seconds, const std::string& reason) {
    setBlockEnd(seconds, reason);
    // Keeps the duration as asked for; isOfferAllowed decides by the end times in hardBlockTable
    // alone.
    hardBlocks[reason] = seconds;
    engine::log::debug("offerManager.offerHardBlockSeconds " + reason);
}

// Clears the reason from all three tables, so it lifts a block whichever of the two setters made
// it.
void OfferManager::removeHardBlock(const std::string& reason) {
    hardBlockTable.erase(reason);
    hardBlocks.erase(reason);
    forbiddenFor.erase(reason);
    engine::log::debug("offerManager.removeHardBlock " + reason);
}

void OfferManager::removeAllHardBlocks() {
    hardBlockTable.clear();
    hardBlocks.clear();
    forbiddenFor.clear();
    ++hardBlockRemovals;
    engine::log::debug("offerManager.removeAllHardBlocks");
}

void OfferManager::setOfferForbidden(double seconds, const std::string& reason) {
    setBlockEnd(seconds, reason);
    forbiddenFor[reason] = seconds;
}

void OfferManager::setOfferAllowed(const std::string& reason) { removeHardBlock(reason); }

bool OfferManager::isOfferAllowed() {
    const auto& block = dataManager->getConfigValue("blockServerOffer");
    if (block.is_boolean() && block.get<bool>()) return false;
    const auto t = now();
    // Expired reasons are removed along the way. A block ending at 1090 still holds at 1089 and is
    // gone at 1090.
    for (auto it = hardBlockTable.begin(); it != hardBlockTable.end();) {
        if (it->second > t) return false;  // the walk stops at the first live reason
        // The key is read through the iterator, so the table's own entry has to be erased last.
        hardBlocks.erase(it->first);
        forbiddenFor.erase(it->first);
        it = hardBlockTable.erase(it);
    }
    if (uiManager->isGameWebViewOnTop() && !FeatureConfigManager::isValue(kFeature, "show-over-slot")) return false;
    return true;
}

// --- Opening ------------------------------------------------------------------

void OfferManager::openReplyLayer(const json& reply, std::function<void()> onClose, const std::string& source,
                                  const char* context) {
    const auto& layer = field(reply, "layer");
    if (!layer.is_object()) {
        engine::log::debug(std::string(context) + ": no offer");
        closeUnopened(onClose);
        return;
    }
    const std::string url = textOf(field(layer, "url"));
    if (!kit::address::isUsable(url, kit::address::Use::Page, context)) {
        closeUnopened(onClose);
        return;
    }
    // Once the page is open, onClose is left to the web layer; if open returns false, it runs
    // here.
    if (!webLayer->open(url, false, textOf(field(layer, "slug")), textOf(field(layer, "id")), {}, onClose, source)) {
        closeUnopened(onClose);
    }
}

void OfferManager::showOfferWithSlug(const std::string& slug, bool ignoreDelay, const std::string& source) {
    showOfferWithSlug(slug, ignoreDelay, {}, source);
}

void OfferManager::showOfferWithSlug(const std::string& slug, bool, std::function<void()> onClose,
                                     const std::string& source) {
    // Recorded before the checks, so dropped requests are listed too.
    slugRequests.push_back(slug);
    slugSources.push_back(source);
    if (appSwitchManager->isBlockMode()) {
        closeUnopened(onClose);
        return;
    }
    if (now() < slugWindowEnd_) {
        engine::log::debug("offerManager.showOfferWithSlug dropped within the request window: " + slug);
        closeUnopened(onClose);
        return;
    }
    // A starter click goes to the start offer if one is available, otherwise to the offer parser
    // if that feature is on. Everything else asks the server for a layer address.
    if (source == kStarterSource && tutorialLinks->isStarterOfferAvailable()) {
        offerParserManager->showStartOffer();
    } else if (source == kStarterSource && offerParserManager->isFeatureEnabled()) {
        offerParserManager->getAndShowOffer(slug, source);
    } else {
        const auto token = loginSession->token();
        connectionManager->getOfferLayerURL(
            slug.empty() ? json() : json(slug), source.empty() ? json() : json(source),
            [this, token, onClose, source](const json& reply) {
                if (!LoginSession::isLive(token)) return;  // asked for a player who has logged out
                openReplyLayer(reply, onClose, source, "offers/get");
            },
            [token, onClose](const json&) {
                engine::log::debug("offers/get failed");
                if (LoginSession::isLive(token)) closeUnopened(onClose);
            });
    }
    // The window starts with the request, not with its reply. After a request at 100, further ones
    // are dropped up to 106 and accepted from 107; a dropped one does not extend it.
    slugWindowEnd_ = now() + kSlugWindowSeconds;
}

bool OfferManager::showOfferWithURL(const std::string& url, const std::string& layerId, bool,
                                    const std::string& source) {
    urlRequests.push_back(url);
    if (appSwitchManager->isBlockMode()) return false;
    // Unlike a request by slug, opening by address respects the hard blocks and the rule for a
    // game page on top.
    if (!isOfferAllowed()) return false;
    if (!kit::address::isUsable(url, kit::address::Use::Page, "offerManager.showOfferWithURL")) return false;
    return webLayer->open(url, false, {}, layerId, {}, {}, source);
}

void OfferManager::resetOfferSlugRequestTime() {
    ++slugRequestTimeResets;
    // Sets the end anew instead of adding to it, which can also shorten a running window: one
    // lasting until 107 ends at 103 when this is called at 101.
    slugWindowEnd_ = now() + kShownPushWindowSeconds;
}

// --- The remembered notice ----------------------------------------------------

const json& OfferManager::getLastOfferData() const {
    // A static null lets the method return a reference in every case. A reference to the real
    // record holds only until the notice is replaced, reset or timed out.
    static const json none;
    if (!lastOfferData) return none;
    const auto& end = field(*lastOfferData, "noticeEndTime");
    // Compared with server time, the clock setLastOfferData used for the end. The notice still
    // counts in the second in which it ends.
    if (!end.is_number() || end.get<double>() < static_cast<double>(dataManager->getServerTime())) return none;
    return *lastOfferData;
}

void OfferManager::setLastOfferData(const json& data) {
    if (!FeatureConfigManager::isValue(kFeature, "mainbar-icon")) return;
    const auto& timer = field(data, "noticeTimer");
    const double seconds = timer.is_number() ? timer.get<double>() : 0;
    // Written as a negation so that NaN is refused along with zero and negative times. A refused
    // offer leaves an earlier notice in place.
    if (!(seconds > 0)) {
        engine::log::debug("offerManager.setLastOfferData: no notice time, offer dropped");
        return;
    }
    if (!kit::address::isUsable(textOf(field(data, "url")), kit::address::Use::Page, "offer notice")) return;
    auto record = data.is_object() ? data : json::object();
    const auto noticeSeconds = engine::json::wholeNumber(seconds, 0, engine::json::range::kSeconds, "offer:noticeTimer");
    record["noticeEndTime"] = dataManager->getServerTime() + noticeSeconds;
    if (!record.contains("theme")) record["theme"] = "default";
    lastOfferData = std::make_unique<json>(std::move(record));
    const auto token = loginSession->token();
    // The timer runs one second past the end: 60 seconds from server time 1000 end at 1060, and
    // the timer fires after 61000 ms, so it does not clear a notice that getLastOfferData still
    // returns.
    TWEEN->timerId(kNoticeTimer, (noticeSeconds + 1) * 1000, [this, token] {
        if (!LoginSession::isLive(token)) return;  // the notice belonged to a login that has ended
        lastOfferData.reset();
        stateChangeManager->setState(kNoticeState, false);
    });
    // Set after the record is stored, so whoever reacts to the state can already read the offer.
    stateChangeManager->setState(kNoticeState, true);
    engine::log::debug("offerManager.setLastOfferData");
}

// --- Spin, upsell, cart abandonment -------------------------------------------

void OfferManager::checkGameSpinOffer() {
    ++spinOfferChecks;
    engine::log::debug("offerManager.checkGameSpinOffer");
    const auto& rate = FeatureConfigManager::getValue(kFeature, "spincount-show-rate");
    if (!rate.is_number()) return;
    const auto every = engine::json::wholeNumber(rate.get<double>(), 0, engine::json::range::kCount, "offer:spin rate");
    // With a rate of 5 the offer is requested on checks 5, 10, 15 and so on. Zero is tested first
    // because the remainder by zero is undefined.
    if (every <= 0 || spinOfferChecks % every != 0) return;
    showOfferWithSlug(textOf(FeatureConfigManager::getValue(kFeature, "request-slug")), false, {}, {});
}

void OfferManager::showOfferAfterBuyUpsell(const std::string& productId) {
    // Products with either of these marks in their id get no upsell and are not recorded.
    if (productId.find("appstore_inv") != std::string::npos || productId.find("playstore_inv") != std::string::npos) {
        return;
    }
    upsellRequests.push_back(productId);
    const auto token = loginSession->token();
    connectionManager->getOfferLayerURLAfterBuyUpsell([this, token](const json& reply) {
        if (LoginSession::isLive(token)) openReplyLayer(reply, {}, {}, "offers/upselling");
    });
}

void OfferManager::showOfferCartAbandonment() {
    if (!isOfferAllowed()) return;
    double percentage = 0;
    if (offerConfig_) {
        const auto& share = field(field(*offerConfig_, "cart_abandonment"), "percentage");
        if (share.is_number()) percentage = share.get<double>();
    }
    // The roll is from 1 to 100, so 30 lets the rolls 1 to 30 through, 0 none and 100 all. Without
    // init or a numeric percentage the value stays 0 and no request is sent.
    if (static_cast<double>(engine::runtime().random().integer(1, 100)) > percentage) return;
    const auto token = loginSession->token();
    connectionManager->getOfferLayerURLCartAbandonment([this, token](const json& reply) {
        if (LoginSession::isLive(token)) openReplyLayer(reply, {}, {}, "offers/afterOffer");
    });
}
