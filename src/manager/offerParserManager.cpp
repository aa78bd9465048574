#include "src/manager/offerParserManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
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
        if (!hasData()) return;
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
