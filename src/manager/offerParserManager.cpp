#include "src/manager/offerParserManager.h"

#include <utility>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/splitTestManager.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "utils/kit/AssetPath.h"

engine::Global<OfferParserManager> offerParserManager;

using nlohmann::json;
using engine::json::field;

namespace {

constexpr const char* kRawDataPath = "offers/rawData";
constexpr const char* kStarterOverlay = "src.view.welcome-flow.starter-offer";
// The layouts the app has; a server name outside this list gets the default.
constexpr const char* kLayouts[] = {"default", "xmas2018"};

bool isKnownLayout(const std::string& name) {
    for (const char* known : kLayouts) {
        if (name == known) return true;
    }
    return false;
}

std::string offerString(const json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

double offerNumber(const json& value) { return value.is_number() ? value.get<double>() : 0; }

const json& none() {
    static const json null;
    return null;
}

// A number of the offer data held to its range: outside it (or of another
// type) the field is dropped, logged once, and reads as absent.
void holdNumber(json& record, const char* key, engine::json::Range range, const std::string& what) {
    if (!record.is_object() || !record.contains(key) || record[key].is_null()) return;
    const json& value = record[key];
    if (value.is_number() && engine::json::numberInRange(value.get<double>(), range, what)) return;
    if (!value.is_number())
        engine::log::once(engine::log::Level::Warn, what, what + ": not a number; read as absent");
    record.erase(key);
}

// The offers a layout arranges (one big, two small beside it) and the
// further rewards its strip holds side by side under the chips. A reply of
// more offers shows the layout's frame without any: the fourth is kept so
// the count still reads as more, the rest are dropped unread.
constexpr std::size_t kMostOffers = 3;
constexpr std::size_t kMostSecondRewards = 3;

// A price text the server formatted, kept when a screen can show it; one
// that reads as garbage ("1e+300 €", "-1") is dropped, so the buy button
// takes the store's price of the offer's own product and no struck price
// shows.
void holdPrice(json& record, const char* key) {
    if (!record.contains(key) || record[key].is_null()) return;
    if (!engine::json::getShownPrice(record, key, "", "native offer").empty()) return;
    record.erase(key);
}

// Holds every number the layouts show to what a screen can show: chips and
// loyalty points are amounts, a further reward's amount (a count or a
// duration) no less than zero, the bonus multipliers fractions of at most a
// tenfold bonus. An offer whose current price is of another type than text
// would leave its buy button without a price, and one whose chips are out
// of range would sell nothing the screen can name, so both are dropped: the
// layouts draw the others. Further rewards beyond what the strip holds, and
// offers after the first that makes more than a layout arranges, are
// dropped with one log line.
// Answers how many offers were dropped.
std::size_t holdOfferNumbers(json& data) {
    namespace range = engine::json::range;
    if (auto m = data.find("multipliers"); m != data.end() && m->is_object())
        for (const char* key : {"user", "event", "loyalty"})
            holdNumber(*m, key, {0, 10}, std::string("native offer:multipliers.") + key);
    auto offers = data.find("offers");
    if (offers == data.end() || !offers->is_array()) return 0;
    json kept = json::array();
    std::size_t beyond = 0;
    for (auto& offer : *offers) {
        if (!offer.is_object()) continue;
        const json& now = field(offer, "now");
        if (!now.is_null() && !now.is_string()) {
            engine::log::once(engine::log::Level::Warn, "native offer:now",
                              "native offer: an offer whose price \"now\" is not a text was dropped");
            continue;
        }
        const bool hadChips = offer.contains("chips") && !offer["chips"].is_null();
        holdNumber(offer, "chips", range::kAmount, "native offer:chips");
        if (hadChips && !offer.contains("chips")) {
            engine::log::once(engine::log::Level::Warn, "native offer:chips dropped",
                              "native offer: an offer whose chips are out of range was dropped");
            continue;
        }
        if (kept.size() > kMostOffers) {
            ++beyond;
            continue;
        }
        if (offer.contains("was") && !offer["was"].is_string()) offer.erase("was");
        holdPrice(offer, "now");
        holdPrice(offer, "was");
        holdNumber(offer, "loyaltyPoints", range::kAmount, "native offer:loyaltyPoints");
        if (auto rewards = offer.find("secondRewards"); rewards != offer.end() && rewards->is_array()) {
            // A reward whose amount is refused is dropped, not shown as one.
            json held = json::array();
            for (auto& reward : *rewards) {
                const bool hadAmount = reward.is_object() && reward.contains("d") && !reward["d"].is_null();
                holdNumber(reward, "d", range::kAmount, "native offer:secondRewards.d");
                if (!hadAmount || reward.contains("d")) held.push_back(std::move(reward));
            }
            *rewards = std::move(held);
            if (rewards->size() > kMostSecondRewards) {
                engine::log::once(engine::log::Level::Warn, "native offer:secondRewards cap",
                                  fmt::format("native offer: {} further rewards of an offer beyond the {} its strip "
                                              "holds were dropped",
                                              rewards->size() - kMostSecondRewards, kMostSecondRewards));
                rewards->erase(rewards->begin() + kMostSecondRewards, rewards->end());
            }
        }
        kept.push_back(std::move(offer));
    }
    if (kept.size() > kMostOffers)
        engine::log::warn(fmt::format("native offer: {} offers, more than the {} a layout arranges: the layout shows "
                                      "its frame alone",
                                      kept.size() + beyond, kMostOffers));
    const std::size_t dropped = offers->size() - kept.size();
    *offers = std::move(kept);
    return dropped;
}

}  // namespace

OfferParserManager::OfferParserManager() = default;
OfferParserManager::~OfferParserManager() = default;

bool OfferParserManager::isFeatureEnabled() const {
    if (!dataManager->isFeatureEnabled(FEATURE_NAME)) return false;
    return dataManager->isPennacorApp() || !splitTestManager->isInTestGroup(SPLIT_TEST_NAME, "disabled");
}

bool OfferParserManager::hasData() const { return data_ && field(*data_, "offers").is_array(); }

void OfferParserManager::storeReply(const json& reply) {
    const auto& offerData = field(reply, "offerData");
    if (!offerData.is_object()) {
        engine::log::warn("offers/rawData answered without offerData");
        data_.reset();
        return;
    }
    data_ = std::make_unique<json>(offerData);
    if (holdOfferNumbers(*data_) > 0 && field(*data_, "offers").empty()) {
        engine::log::warn("native offer: no offer of the reply can be shown");
        data_.reset();
        return;
    }
    checkLayoutParam();
}

void OfferParserManager::getOffer(const std::string& slug, const std::string& source, std::function<void()> callback) {
    const auto token = loginSession->token();
    apiManager->request(
        kRawDataPath,
        [this, token, callback = std::move(callback)](const json& reply) {
            if (!LoginSession::isLive(token)) return;  // asked for a player who has logged out
            storeReply(reply);
            if (callback) callback();
        },
        {}, json{{"slug", slug}, {"source", source}});
}

void OfferParserManager::getAndShowOffer(const std::string& slug, const std::string& source) {
    if (!isFeatureEnabled() || slug.empty()) return;
    getOffer(slug, source, [this] {
        // A reply without offers to draw would leave the player's tap unanswered.
        if (!hasData()) return servicealerts::showUnusableReply();
        getPriceDataFromStore([this] { showOffer(); });
    });
}

void OfferParserManager::checkLayoutParam() {
    if (!data_) return;
    auto& d = *data_;
    std::string layout = offerString(field(d, "layout"));
    if (!isKnownLayout(layout)) {
        if (!layout.empty()) engine::log::warn("native offer: unknown layout \"" + layout + "\", the default is used");
        layout = LAYER_DEFAULT;
    }
    std::string theme = offerString(field(d, "theme"));
    if (theme.empty()) theme = layout == LAYER_DEFAULT ? "default_" + dataManager->getBundleName() : layout;
    if (!kit::isSafeAssetPath(theme) || theme.find('/') != std::string::npos) {
        engine::log::warn("native offer: the theme \"" + theme + "\" is not a plain folder name");
        theme.clear();  // no image path can be built: the layout's image load fails and hides the layer
    }
    d["layout"] = layout;
    d["theme"] = theme;
}

std::vector<std::string> OfferParserManager::getShopIds() {
    std::vector<std::string> ids;
    if (!hasData()) return ids;
    for (auto& offer : (*data_)["offers"]) {
        if (!offer.is_object()) continue;
        const std::string price = offerString(field(offer, "eurPrice"));
        if (price.empty()) continue;
        const auto mapped = productids::getMappedProductId(price, "offer");
        if (!mapped) continue;
        offer["fullPriceId"] = *mapped;
        ids.push_back(*mapped);
    }
    return ids;
}

void OfferParserManager::getPriceDataFromStore(std::function<void()> callback) {
    const auto ids = getShopIds();
    const auto token = loginSession->token();
    storeLinks->loadProductsThen(ids, [this, token, callback = std::move(callback)] {
        if (!LoginSession::isLive(token) || !hasData()) return;
        for (auto& offer : (*data_)["offers"]) {
            const std::string id = offerString(field(offer, "fullPriceId"));
            if (!id.empty()) offer["fullPrice"] = storeLinks->productPrice(id);
        }
        if (callback) callback();
    });
}

void OfferParserManager::showOffer() {
    if (offerVisible) return;
    callListener(ACTION_SHOW_OFFER);
    offerVisible = true;
    checkOfferWebviewState();
}

void OfferParserManager::hideOffer() {
    if (!offerVisible) return;
    ++hides;
    setHidden();
}

void OfferParserManager::setHidden() {
    callListener(ACTION_HIDE_OFFER);
    offerVisible = false;
    checkOfferWebviewState();
}

void OfferParserManager::refreshView() {
    ++refreshes;
    if (!offerVisible) return;
    setHidden();
    // A layout needs data to build: with the data dropped the layer stays hidden.
    if (hasData()) showOffer();
}

void OfferParserManager::setOfferToFront() {
    ++toFronts;
    callListener(ACTION_TOFRONT);
}

void OfferParserManager::checkOfferWebviewState() {
    if (!uiManager->isGameWebViewOnTop()) return;
    auto* scene = dynamic_cast<WebViewSceneHooks*>(uiManager->getCurrentScene());
    if (!scene) return;
    if (offerVisible) {
        scene->hideWebView();
    } else if (!uiManager->isAnyOverlayShown()) {
        scene->showWebView(true);
    }
}

void OfferParserManager::addListener(const std::string& id, std::function<void(const std::string&)> fn) {
    listeners_[id] = std::move(fn);
}

void OfferParserManager::removeListener(const std::string& id) { listeners_.erase(id); }

void OfferParserManager::callListener(const std::string& action) {
    // A listener may remove itself or another one while it runs.
    const auto listeners = listeners_;
    for (const auto& [id, fn] : listeners) {
        if (fn) fn(action);
    }
}

bool OfferParserManager::showStartOffer() {
    ++startOfferShowings;
    const bool available = tutorialLinks->isStarterOfferAvailable();
    if (available) {
        uiManager->showOverlay(kStarterOverlay, json{{"noWelcome", true}}, {},
                               OverlayOptions{.ignoreBlock = true, .noLowProfile = true});
    }
    return available;
}

const json& OfferParserManager::getOfferData() const { return data_ ? *data_ : none(); }

const json& OfferParserManager::getOffers() const { return field(getOfferData(), "offers"); }

int OfferParserManager::getNumberOfOffers() const {
    const auto& offers = getOffers();
    return offers.is_array() ? static_cast<int>(offers.size()) : 0;
}

const json& OfferParserManager::getOfferById(int n) const {
    const auto& offers = getOffers();
    if (!offers.is_array() || n < 1 || n > static_cast<int>(offers.size())) return none();
    return offers[static_cast<std::size_t>(n - 1)];
}

int OfferParserManager::getOfferSecondRewardCountById(int n) const {
    const auto& rewards = field(getOfferById(n), "secondRewards");
    return rewards.is_array() ? static_cast<int>(rewards.size()) : 0;
}

const json& OfferParserManager::getOfferSecondRewardById(int n, int i) const {
    const auto& rewards = field(getOfferById(n), "secondRewards");
    if (!rewards.is_array() || i < 1 || i > static_cast<int>(rewards.size())) return none();
    return rewards[static_cast<std::size_t>(i - 1)];
}

OfferParserManager::Multipliers OfferParserManager::getMultipliers() const {
    const auto& m = field(getOfferData(), "multipliers");
    return {offerNumber(field(m, "user")), offerNumber(field(m, "event")), offerNumber(field(m, "loyalty"))};
}

double OfferParserManager::getSumMultipliers() const {
    const auto m = getMultipliers();
    return m.user + m.event + m.loyalty;
}

std::string OfferParserManager::getThemeId() const {
    if (!data_) return {};
    const std::string theme = offerString(field(*data_, "theme"));
    return field(*data_, "theme").is_string() ? theme : LAYER_DEFAULT;
}

void OfferParserManager::init() {
    ++inits;
    if (loadHost) {
        loadHost();
    } else {
        engine::log::debug("offerParserManager.init: no layer host linked");
    }
}

void OfferParserManager::reset() {
    ++resets;
    hideOffer();
    offerVisible = false;
    data_.reset();
    listeners_.clear();
    engine::log::debug("offerParserManager.reset");
}
