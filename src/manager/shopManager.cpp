/*
 * Turns the shop reply of the server into kept records, and derives from them the store product
 * ids to load and the cards of the shop screen. A refresh stores the reply, starts the product
 * load and then runs the caller's callback; that order matters because serverProductIds reads the
 * records just stored. After a failed request the load runs on the older records and the callback
 * is left out. Replies and bonus calls write into Kept, which the payment-bar methods reach
 * through paymentBarRecord. The bonus countdown is a chain of one-second ticks, restarted by a
 * reply with a bonus and cut by endSession.
 */
#include "src/manager/shopManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/shopmanager/ShopRecords.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/stateChangeManager.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/uiManager.h"

namespace jr = engine::json;

engine::Global<ShopManager> shopManager;

// The header has these records as forward declarations, so this struct must be complete before the
// constructor and destructor below. The two json members start as null, which stands for "none
// received".
struct ShopManager::Kept {
    ShopData data;
    std::vector<EventShopItemVo> eventShopItems;
    std::optional<ShopBonus> shopBonus;
    nlohmann::json dailyShopBonus;
    nlohmann::json paymentBar;
};

namespace {

constexpr const char* kContext = "ShopData";
// ShopBonus::nextBook counts seconds and a tick takes off one, so the period must stay at one
// second for the countdown to keep real time.
constexpr std::int64_t kCountdownMs = 1000;
constexpr double kCardWidth = 130;

// A price id or package id as text: servers send "499" or 499.
std::string idText(const nlohmann::json& package, std::string_view key) {
    const auto& value = jr::field(package, key);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
    // A null gives an empty text without a log. Other kinds, such as 4.99 or true, are logged once
    // per field name and give an empty text too, which the id builders take as "no id".
    if (!value.is_null()) engine::log::once(engine::log::Level::Warn, "shop-id-" + std::string(key),
                                            "shop package field " + std::string(key) + " is neither text nor a whole number");
    return {};
}

const nlohmann::json& listOf(const nlohmann::json& j, std::string_view key) {
    // Static, because the function returns a reference and the empty list must outlive the call. A
    // list that is found still belongs to j, so j has to outlive the result.
    static const nlohmann::json empty = nlohmann::json::array();
    const auto& list = jr::getArray(j, key, kContext);
    return list.is_array() ? list : empty;
}

// The store ids of the configuration's inventory items, a table by item name
// (a list is read the same way).
void appendInventoryIds(std::vector<std::string>& ids, const nlohmann::json& config) {
    const auto& items = jr::getObject(config, "inventoryItems", kContext);
    // Iterating a json object yields its values, so the table's item names play no part here; a
    // null yields nothing.
    for (const auto& item : items) {
        if (auto id = jr::getString(item, "shopId", {}, kContext); !id.empty()) ids.push_back(id);
    }
}

// Copies of a kept list for the card list, each with its order value.
void appendCards(nlohmann::json& cards, const nlohmann::json& list, const std::function<void(nlohmann::json&)>& mark) {
    int place = 0;
    for (const auto& entry : list) {
        // Counted before the type check, so a skipped entry still uses up its place: of object,
        // number, object the two cards get index 1 and 3. An index the entry brings itself is
        // kept.
        ++place;
        if (!entry.is_object()) continue;
        nlohmann::json card = entry;
        if (!card.contains("index")) card["index"] = place;
        // Works on the copy, so the fields added for the cards do not get into the kept shop data.
        mark(card);
        cards.push_back(std::move(card));
    }
}

}  // namespace

ShopManager::ShopManager() : kept_(std::make_unique<Kept>()) {}

// The pending tick calls back through the global shopManager, so it must not outlive this object.
ShopManager::~ShopManager() { engine::runtime().cancelTimer(countdown_); }

const ShopData& ShopManager::getShopData() const { return kept_->data; }

// The pointer looks into the kept record and is null again after endSession, so callers should ask
// anew rather than store it.
const ShopBonus* ShopManager::getShopBonusData() const { return kept_->shopBonus ? &*kept_->shopBonus : nullptr; }

const nlohmann::json& ShopManager::getDailyShopBonus() const { return kept_->dailyShopBonus; }

nlohmann::json& ShopManager::paymentBarRecord() { return kept_->paymentBar; }

const nlohmann::json& ShopManager::paymentBarRecord() const { return kept_->paymentBar; }

// --- Shop data ---------------------------------------------------------------------------------

void ShopManager::refreshShopData(std::function<void()> callback) {
    // Taken before the request goes out, so that both handlers can tell whether the login that
    // asked is still the current one. For an ended session nothing is stored or loaded and the
    // callback does not run.
    const auto session = loginSession->token();
    apiManager->request(
        API.SHOP_DATA,
        [session, callback](const nlohmann::json& reply) {
            if (!LoginSession::isLive(session)) return engine::log::debug("shop data of an ended session dropped");
            shopManager->keepShopData(reply);
            shopManager->loadProducts();
            // The product load has just been started and reports nothing back, so the callback
            // cannot count on store prices being there.
            if (callback) callback();
        },
        [session](const nlohmann::json&) {
            if (!LoginSession::isLive(session)) return;
            engine::log::warn("shop data not loaded; the store products follow the data kept before");
            shopManager->loadProducts();
        },
        nlohmann::json::object());
}

namespace {

// A package of no chips, of fewer than none or of more than 15 digits is no
// offer to show as a card: left out, logged once. One that names no amount
// shows what its card's texts say.
nlohmann::json chipPackages(const nlohmann::json& list) {
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& package : list) {
        // A package without the field passes on the first test alone. With it the amount must read
        // as above 0: 1 stays, 0 and -5 are left out.
        if (!jr::has(package, "amount") || jr::getInt(package, "amount", 0, "shop package", jr::range::kAmount) > 0) {
            kept.push_back(package);
        } else {
            engine::log::once(engine::log::Level::Warn, "shop:package amount",
                              "shop: a chips package without a chip amount of 1 to 15 digits was left out");
        }
    }
    return kept;
}

}  // namespace

// What a missing part means differs: without a chips or customShopItems list the kept one stays,
// as do multipliers, bonus and payment bar, while missing others or eventShopItems empty their
// lists and a missing multiplier becomes 0.
void ShopManager::keepShopData(const nlohmann::json& reply) {
    ShopData& data = kept_->data;
    // The type check must come first, since operator[] on a const json may not be given a key that
    // is missing.
    if (jr::getArray(reply, "chips", kContext).is_array()) data.chips = chipPackages(reply["chips"]);
    if (jr::getArray(reply, "customShopItems", kContext).is_array()) data.customShopItems = reply["customShopItems"];
    data.extras = listOf(reply, "others");
    // Ends the life of pointers handed out by getEventShopItemBySlug.
    kept_->eventShopItems.clear();
    for (const auto& item : listOf(reply, "eventShopItems")) kept_->eventShopItems.push_back(createEventShopItemVo(item));
    if (const auto& bonus = jr::getObject(reply, "shopBonus", kContext); bonus.is_object()) {
        // A record without its waiting time waits instead of offering a
        // collect the server may refuse.
        kept_->shopBonus = ShopBonus{jr::getInt(bonus, "nextBook", ShopBonus::kUnknownWait, kContext, jr::range::kSeconds),
                                     jr::getInt(bonus, "amount", 0, kContext, jr::range::kAmount)};
        restartCountdown();
    }
    if (jr::has(reply, "multipliers")) data.multipliers = reply["multipliers"];
    data.multiplier = jr::getNumber(reply, "multiplier", 0, kContext);
    // This calls the payment-bar listeners; standing last, it lets them find the other records of
    // this reply already in place.
    if (jr::has(reply, "paymentBar")) parsePaymentBarDataVo(reply["paymentBar"]);
}

void ShopManager::openOverlay(const nlohmann::json& params, std::function<void()> hideCallback) {
    // The overlay hangs on the success callback: if the request fails or the session ends
    // meanwhile, neither the overlay nor hideCallback follows.
    refreshShopData([params, hideCallback] {
        uiManager->showOverlay(kShopOverlay, params, hideCallback, {.ignoreBlock = true});
    });
}

void ShopManager::resetShopCards() { engine::log::debug("shopManager.resetShopCards: no cards kept"); }

// --- Store products ----------------------------------------------------------------------------

void ShopManager::loadProducts() {
    // Any group text other than kGroupA takes the server's list. For kGroupA the ids come from the
    // configuration, so the shop reply does not change them.
    std::vector<std::string> ids = testGroup_ == kGroupA ? configurationProductIds() : serverProductIds();
    storeLinks->loadProducts(ids);
}

std::string ShopManager::configStoreId(const nlohmann::json& package) {
    const std::string id = idText(package, "id");
    // Without this, a package lacking an id would yield the bare prefix and suffix, which the
    // callers would load as a product.
    if (id.empty()) return {};
    if (!idParts_) {
        // Read once and kept for the life of the object, past endSession too. With the parts "a."
        // and ".z", id 12 would become "a.12.z".
        auto parts = productids::configIdParts();
        idParts_ = {parts.prefix, parts.suffix};
    }
    return idParts_->first + id + idParts_->second;
}

bool ShopManager::isAvailableForThisPlatform(const nlohmann::json& package) const {
    const auto& device = engine::runtime().device();
    // A missing flag reads as 0, so a package has to name a store with 1 to be sold there.
    auto sold = [&](const char* flag) { return jr::getInt(package, flag, 0, kContext) == 1; };
    if (device.platform == "android") {
        // The target store picks the flag: an Android device set to amazon needs "amazon" to be 1,
        // whatever "android" says, and an unlisted target store sells nothing.
        if (device.targetStore == "google") return sold("android");
        if (device.targetStore == "amazon") return sold("amazon");
        return false;
    }
    return device.platform == "ios" && sold("ios");
}

std::vector<std::string> ShopManager::configurationProductIds() {
    std::vector<std::string> ids;
    if (!dataManager->hasConfig()) return ids;
    const auto& config = dataManager->getConfig();
    // The Polish list needs both the country and the feature switch; either one alone leaves the
    // general list.
    const bool polish = dataManager->getCountryCode() == "pl" && dataManager->isFeatureEnabled("shop_pl_coinprices");
    for (const auto& pack : listOf(config, polish ? "shop_packs_coins_pl" : "shop_packs_coins")) {
        if (!isAvailableForThisPlatform(pack)) continue;
        std::string id = jr::getString(pack, "storeId", {}, kContext);
        // An explicit storeId wins; the id built from prefix and suffix is the fallback.
        if (id.empty()) id = configStoreId(pack);
        if (!id.empty()) ids.push_back(id);
    }
    for (const auto& pack : listOf(config, "shop_packs_special")) {
        if (!isAvailableForThisPlatform(pack)) continue;
        if (auto id = configStoreId(pack); !id.empty()) ids.push_back(id);
    }
    appendInventoryIds(ids, config);
    return ids;
}

std::vector<std::string> ShopManager::serverProductIds() {
    std::vector<std::string> ids;
    auto addPrice = [&ids](const nlohmann::json& package, std::string_view key) {
        const std::string price = idText(package, key);
        if (price.empty()) return;
        // A price without a matching offer id adds nothing, so the list can be shorter than the
        // packages it was read from.
        if (auto id = productids::offerIdForPrice(price)) ids.push_back(*id);
    };
    for (const auto& offer : kept_->data.customShopItems) addPrice(offer, "mobilepriceid");
    for (const auto& chips : kept_->data.chips) addPrice(chips, "usdPrice");
    // Must be taken between the chips and the extras: it is the place, counted from 1, of the
    // first extra in ids. With 2 offers and 5 chips packages that all have ids it is 8.
    extraSeparatorPosition = static_cast<int>(ids.size()) + 1;
    for (const auto& extra : kept_->data.extras) {
        if (auto id = configStoreId(extra); !id.empty()) ids.push_back(id);
    }
    appendInventoryIds(ids, dataManager->getConfig());
    return ids;
}

// --- Card list ---------------------------------------------------------------------------------

nlohmann::json ShopManager::getShopConfigList() {
    const ShopData& data = kept_->data;
    nlohmann::json cards = nlohmann::json::array();
    appendCards(cards, data.customShopItems, [](nlohmann::json& card) { card["cardType"] = "offer"; });
    appendCards(cards, data.chips, [](nlohmann::json& card) {
        card["storeId"] = jr::field(card, "itemSlug");
        card["cardType"] = "chips";
        card["genericId"] = jr::field(card, "id");
    });
    appendCards(cards, data.extras, [this](nlohmann::json& card) {
        card["genericId"] = jr::field(card, "id");
        // If no id can be built, a storeId the entry brought along stays as it is.
        if (auto id = configStoreId(card); !id.empty()) card["storeId"] = id;
        card["cardType"] = jr::field(card, "type");
    });
    numChipCards = static_cast<int>(data.chips.size());
    // For 6 chips packages this is -(6 + 2) * 130 - 30 = -1070. It is worked out here alone, so
    // getExtraScrollPosition answers 0 until the card list has been asked for once.
    positionExtraCards = -(numChipCards + 2) * kCardWidth - extrasSeparatorWidth;
    return cards;
}

// --- Event shop items --------------------------------------------------------------------------

EventShopItemVo ShopManager::createEventShopItemVo(const nlohmann::json& item) {
    constexpr const char* kItem = "eventShopItemVo";
    EventShopItemVo vo;
    vo.slug = jr::getString(item, "slug", "", kItem);
    // Read through idText, so the number 499 and the text "499" give the same id.
    vo.shoppingCartId = idText(item, "shoppingCartId");
    vo.amount = jr::getNumber(item, "amount", 0, kItem);
    vo.wasAmount = jr::getNumber(item, "wasAmount", 0, kItem);
    vo.mobilepriceid = idText(item, "mobilepriceid");
    for (const auto& extra : listOf(item, "extras")) {
        EventShopExtra e;
        e.type = jr::getString(extra, "type", "", kItem);
        e.amount = jr::getNumber(extra, "amount", 0, kItem);
        e.amountText = jr::getString(extra, "amountText", "", kItem);
        e.title = jr::getString(extra, "title", "", kItem);
        // Anything but an object leaves meta as the empty object it starts as, so readers need not
        // check its type.
        if (const auto& meta = jr::getObject(extra, "meta", kItem); meta.is_object()) e.meta = meta;
        vo.extras.push_back(std::move(e));
    }
    return vo;
}

// Null when no item has the slug. The result points into the kept list, which the next shop reply
// clears, so it must not be held across a refresh.
const EventShopItemVo* ShopManager::getEventShopItemBySlug(const std::string& slug) const {
    const EventShopItemVo* found = nullptr;
    for (const auto& item : kept_->eventShopItems) {
        if (item.slug == slug) found = &item;  // the last one with the slug wins
    }
    return found;
}

// --- Free shop bonus ---------------------------------------------------------------------------

void ShopManager::restartCountdown() {
    // Drops the running chain first; with two chains alive the countdown would lose two seconds
    // per second.
    engine::runtime().cancelTimer(countdown_);
    scheduleTick();
}

// One tick a second until the session ends, which cancels the next tick.
void ShopManager::scheduleTick() {
    countdown_ = loginSession->later(kCountdownMs, [] {
        shopManager->updateShopBonus();
        // Renews itself at zero too, so the chain keeps running until it is cancelled or the
        // session ends.
        shopManager->scheduleTick();
    });
}

void ShopManager::updateShopBonus() {
    // Stops at 0, which means collectable. The kUnknownWait of 99999999 seconds is counted down as
    // well, but lasts over three years.
    if (kept_->shopBonus && kept_->shopBonus->nextBook > 0) --kept_->shopBonus->nextBook;
}

void ShopManager::setDailyShopBonus(const nlohmann::json& bonusInfo) {
    engine::log::debug("shopManager.setDailyShopBonus");
    // Stored before the state call, so that whoever reacts to it reads the new record.
    kept_->dailyShopBonus = bonusInfo;
    stateChangeManager->callState("shopbonus-changed", true);
}

void ShopManager::setCollectAndBooked(bool value) {
    collectAndBooked_ = value;
    stateChangeManager->callState("shopbonus-changed", true);
}

bool ShopManager::isCollectable() const {
    const auto& bonus = kept_->dailyShopBonus;
    if (!bonus.is_object()) return false;
    const auto nextBookTime = jr::getInt(bonus, "nextBookTime", 0, "dailyShopBonus", jr::range::kTimeSeconds);
    // With nextBookTime 1000 the bonus is closed at server time 990 (10 left) and open from 1000
    // on, unless collectAndBooked_ is set. A record without the time reads as 0 and counts as due.
    return nextBookTime - dataManager->getServerTime() <= 0 && !collectAndBooked_;
}

// --- Split group -------------------------------------------------------------------------------

void ShopManager::setTestGroup(const nlohmann::json& group) {
    engine::log::debug("shopManager.setTestGroup");
    if (!group.is_string()) {
        engine::log::warn("shop front-end group is not text; it stays " + testGroup_);
        return;
    }
    // Any text is taken, and it takes effect at the next product load.
    testGroup_ = group.get<std::string>();
}

bool ShopManager::isShopBarFeatureEnabled() const {
    // Either spelling of the switch is enough; the payment bar's methods depend on this answer
    // too.
    return dataManager->isFeatureEnabled("shop-progress-bar-feature") ||
           dataManager->isFeatureEnabled("shop-progressbar-feature");
}

// --- Session -----------------------------------------------------------------------------------

void ShopManager::endSession() {
    // Without this a tick of the old login could count down the bonus of the next one. Shop data,
    // event items and payment-bar listeners are left in place.
    engine::runtime().cancelTimer(countdown_);
    countdown_ = {};
    kept_->shopBonus.reset();
    kept_->dailyShopBonus = nullptr;
    kept_->paymentBar = nullptr;
    collectAndBooked_ = false;
    testGroup_ = kGroupA;
}
