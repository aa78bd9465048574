/*
 * Keeps one player's trophy wallet, item list and selection end, fills them from service replies
 * and opens the shop screen. Opening runs as a chain: show() picks the theme, loads its pack, asks
 * for the wallet if none is known, then for the items, and shows the overlay last. Each reply
 * callback compares the login session it was asked under with the live one before it touches this
 * state, so a late answer cannot fill another player's shop. Bookings update the item list and the
 * wallet from the same reply.
 */
#include "src/view/premiumshop/manager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"

// The reply callbacks reach the shop through this global and capture no pointer to the manager.
engine::Global<PremiumShopManager> premiumShopManager;

using nlohmann::json;
using engine::json::field;

namespace {

// Settings by theme name, built once on first use and never changed, so references into it stay
// valid. A theme may lack a key: SHADOW3 exists only under premiumshop, so readers must cope with
// null.
const json& themeConfigs() {
    static const json configs = {
        {"premiumshop",
         {{"MULTILANGUAGE_LOGO", true}, {"TITLE", false}, {"COLOR1", "FFF77D"}, {"SHADOW1", "FF7B0A"},
          {"COLOR2", "D28CFF"}, {"COLOR3", "FFFFFF"}, {"SHADOW3", "FF0099"}, {"CELL_WIDTH", 143.75},
          {"CELL_HEIGHT", 115.75}, {"CELL_PADDING", 8}, {"BAND_Y", 0}, {"AMOUNTX", 0}, {"CUSTOMTHEMENAME", false}}},
        {"derby2019",
         {{"MULTILANGUAGE_LOGO", false}, {"TITLE", false}, {"COLOR1", "fff4b9"}, {"SHADOW1", "431e07"},
          {"COLOR2", "965730"}, {"CELL_WIDTH", 143.75}, {"CELL_HEIGHT", 115.75}, {"CELL_PADDING", 8},
          {"BAND_Y", 0}, {"AMOUNTX", 0}, {"CUSTOMTHEMENAME", false}}},
        {"spincup",
         {{"MULTILANGUAGE_LOGO", false}, {"TITLE", true}, {"COLOR1", "ffff8d"}, {"SHADOW1", "ff7e00"},
          {"COLOR2", "a43dbc"}, {"CELL_WIDTH", 143.75}, {"CELL_HEIGHT", 115.75}, {"CELL_PADDING", 0},
          {"BAND_Y", 0}, {"AMOUNTX", 0}, {"CUSTOMTHEMENAME", false}}},
        {"dbcxmas19",
         {{"MULTILANGUAGE_LOGO", true}, {"TITLE", false}, {"COLOR1", "ffff8d"}, {"SHADOW1", "ff7e00"},
          {"COLOR2", "a43dbc"}, {"CELL_WIDTH", 143.75}, {"CELL_HEIGHT", 115.75}, {"CELL_PADDING", 6},
          {"BAND_Y", 5}, {"AMOUNTX", 0}, {"CUSTOMTHEMENAME", false}}},
        {"blackfriday19",
         {{"MULTILANGUAGE_LOGO", false}, {"TITLE", false}, {"COLOR1", "bdf0f8"}, {"SHADOW1", "000000"},
          {"COLOR2", "a43dbc"}, {"CELL_WIDTH", 143.75}, {"CELL_HEIGHT", 115.75}, {"CELL_PADDING", 8},
          {"BAND_Y", 0}, {"AMOUNTX", -30}, {"CUSTOMTHEMENAME", true}}},
    };
    return configs;
}

const json& payloadOf(const json& reply) { return engine::json::getObject(reply, "payload", "premiumshop"); }

// An item without a slug is known by its id.
void giveSlug(json& item) {
    if (!item.is_object()) return;
    // The id is copied with its JSON type, so a numeric id 17 gives a numeric slug 17; getItem()
    // allows for that.
    if (!engine::json::has(item, "slug") || item["slug"].is_null()) item["slug"] = field(item, "id");
}

}  // namespace

// An amount that cannot be read as a number empties the wallet, which makes the next show() ask
// for it again. A number out of range is refused and the old amount kept: with 120 stored, -5
// leaves 120.
void PremiumShopManager::setWallet(const json& amount) {
    const auto number = jsonvalues::toNumber(amount);
    if (!number) {
        wallet_.reset();
        engine::log::warn("trophy wallet is not a number: " + amount.dump().substr(0, 200));
        return;
    }
    // A balance below zero or of more than 15 digits leaves the wallet as it was.
    constexpr auto kRange = engine::json::range::kAmount;
    // Written as a negated in-range test so that NaN, which fails every comparison, is refused as
    // well.
    if (!(*number >= static_cast<double>(kRange.min) && *number <= static_cast<double>(kRange.max))) {
        engine::log::once(engine::log::Level::Warn, "premiumshop:wallet",
                          "trophy wallet: a balance below zero or of more than 15 digits; it stays");
        return;
    }
    wallet_ = number;
}

std::int64_t PremiumShopManager::getWallet() const { return engine::json::wholeNumber(wallet_.value_or(0)); }

// After a change of login neither callback runs. An amount setWallet() refuses still counts as a
// completed load, since only a missing wallet object leads to onFailed.
void PremiumShopManager::requestWallet(std::function<void()> onComplete, std::function<void()> onFailed) {
    ++walletRequests;
    const auto session = loginSession->token();
    apiManager->request(
        kWalletService,
        [session, onComplete = std::move(onComplete), onFailed](const json& reply) {
            if (!LoginSession::isLive(session)) return;
            const json& wallet = engine::json::getObject(payloadOf(reply), "wallet", kWalletService);
            if (wallet.is_null()) {
                engine::log::warn("trophy wallet answer without wallet");
                if (onFailed) onFailed();
                return;
            }
            // Stored as a number like a pushed amount, so prices never meet text.
            premiumShopManager->setWallet(field(wallet, "amount"));
            if (onComplete) onComplete();
        },
        [session, onFailed](const json&) {
            engine::log::warn("trophy wallet not loaded");
            if (LoginSession::isLive(session) && onFailed) onFailed();
        },
        json::object());
}

// The list is replaced only by a reply that holds an items array; on any other outcome the old
// list stays and onComplete does not run.
void PremiumShopManager::requestItems(std::function<void()> onComplete) {
    const auto session = loginSession->token();
    apiManager->request(
        kItemsService,
        [session, onComplete = std::move(onComplete)](const json& reply) {
            if (!LoginSession::isLive(session)) return;
            const json& p = payloadOf(reply);
            const json& items = engine::json::getArray(p, "items", kItemsService);
            if (items.is_null()) return engine::log::warn("trophy items answer without items");
            auto& self = *premiumShopManager;
            self.items_ = json::array();
            // Each item is taken by value because the reply is const and giveSlug() may write to
            // the item.
            for (json item : items) {
                giveSlug(item);
                self.items_.push_back(std::move(item));
            }
            self.compositionEnd_ = jsonvalues::toNumber(field(p, "compositionEnd"));
            if (onComplete) onComplete();
        },
        [](const json&) { engine::log::warn("trophy items not loaded"); }, json::object());
}

// The reference points into items_ and is good only until the list is next replaced or reset; copy
// the item to keep it longer.
const json& PremiumShopManager::getItem(const std::string& slug) const {
    static const json none;
    if (!items_.is_array()) return none;
    for (const auto& item : items_) {
        const json& s = field(item, "slug");
        // A slug that is not text is compared by its JSON form, so the number 17 is found by "17".
        // A null slug is skipped, or the text "null" would find it.
        if ((s.is_string() && s.get<std::string>() == slug) || (!s.is_string() && !s.is_null() && s.dump() == slug)) {
            return item;
        }
    }
    return none;
}

// Sends the booking and takes over the server's new record of the item and the new wallet. The
// item is replaced before onComplete runs, so a caller that then looks it up by slug gets the
// booked state.
void PremiumShopManager::bookItem(const json& itemId, std::function<void()> onComplete,
                                  std::function<void()> onFailed) {
    const auto session = loginSession->token();
    apiManager->request(
        kBookService,
        [session, onComplete = std::move(onComplete), onFailed](const json& reply) {
            if (!LoginSession::isLive(session)) return;
            auto& self = *premiumShopManager;
            const json& p = payloadOf(reply);
            json bought = field(p, "boughtItem");
            if (bought.is_object() && self.items_.is_array()) {
                giveSlug(bought);
                const json& id = field(bought, "id");
                // Without this check a bought item with no id would equal every listed item that
                // also has none, and overwrite them all.
                if (!id.is_null()) {
                    for (auto& item : self.items_) {
                        // The record is replaced in its place, which keeps the list's order, and
                        // the loop goes on so that repeated entries of one id change together.
                        if (field(item, "id") == id) item = bought;
                    }
                }
            }
            const json& wallet = engine::json::getObject(p, "wallet", kBookService);
            if (wallet.is_null()) {
                engine::log::warn("trophy booking answer without wallet");
                if (onFailed) onFailed();
                return;
            }
            self.setWallet(field(wallet, "amount"));
            if (onComplete) onComplete();
        },
        [session, onFailed](const json& reply) {
            if (!LoginSession::isLive(session)) return;
            engine::log::warn("trophy booking failed");
            if (servicewire::isOutcomeUnknown(reply)) {
                // It may be booked (the player is told so): the wallet and the
                // items come again as the server holds them.
                premiumShopManager->requestWallet();
                // Both reloads are only started here; onFailed below runs at once and does not
                // wait for their answers.
                premiumShopManager->requestItems();
            }
            if (onFailed) onFailed();
        },
        json{{"itemId", itemId}});
}

std::optional<double> PremiumShopManager::getCompositionEnd() const {
    if (!compositionEnd_) return std::nullopt;
    // The end comes in milliseconds and the server time in seconds: an end of 1700000060000 at
    // time 1700000000 leaves 60. Past the end the result is negative, so callers clamp or test it.
    return *compositionEnd_ / 1000 - static_cast<double>(dataManager->getServerTime());
}

const json& PremiumShopManager::getThemeConfigValue(std::string_view name) {
    static const json none;
    const json& configs = themeConfigs();
    // Covers both no theme and an unknown one, and stores the default, so theme_ holds a key of
    // the table from here on and at() below cannot throw.
    if (!theme_ || !configs.contains(*theme_)) theme_ = kDefaultTheme;
    const json& config = configs.at(*theme_);
    const auto it = config.find(std::string(name));
    return it == config.end() ? none : *it;
}

std::string PremiumShopManager::themeFolder() {
    // The result is not needed; the call gives theme_ a value, without which the dereference below
    // would be undefined. The folder is then "derby2019/premiumshop/" for derby2019 and plain
    // "premiumshop/" for the default.
    getThemeConfigValue("CELL_WIDTH");  // settles an unknown theme
    return *theme_ == kDefaultTheme ? std::string("premiumshop/") : *theme_ + "/premiumshop/";
}

void PremiumShopManager::show() {
    ++shows;
    const auto event = eventManager->getEventByEventType("premiumshop");
    // The conditional yields a temporary copy, which this reference keeps alive to the end of the
    // function.
    const json& theme = event ? field(field(*event, "outputData"), "theme") : json();
    if (!theme.is_string() || theme.get<std::string>().empty()) {
        theme_.reset();
        return engine::log::debug("no running trophy shop event: the shop does not open");
    }
    const std::string name = theme.get<std::string>();
    theme_ = name;
    // This read also settles an unknown theme, so initFeature() below is given a name from the
    // table.
    const bool custom = getThemeConfigValue("CUSTOMTHEMENAME") == true;
    // The text key is "blackfriday19.title" for a theme with the switch set and
    // "rivozadiravi2_derby2019.title" for one without.
    const std::string title = kit::S_(custom ? name + ".title" : "rivozadiravi2_" + name + ".title");
    uiManager->initFeature(
        *theme_, title,
        [session = loginSession->token()](bool ok, const json&, int code) {
            if (!LoginSession::isLive(session)) return;
            if (!ok) return engine::log::warn("trophy shop pack missing (" + std::to_string(code) + ")");
            auto& self = *premiumShopManager;
            // The overlay reads the items while it is set up, so it is shown only from the items'
            // onComplete. If that load fails, the shop stays closed.
            auto openScreen = [] {
                premiumShopManager->requestItems([] {
                    uiManager->showOverlay(kOverlay, {}, [] { connectionManager->makeHeartbeat(); });
                });
            };
            // One load: a wallet that comes back as no number is logged and
            // the shop opens with it unknown, instead of asking again.
            if (!self.wallet_) return self.requestWallet(openScreen);
            openScreen();
        },
        "");
}

// The empty wallet makes the next show() load it anew. The theme is left alone, as show() sets or
// clears it at every opening.
void PremiumShopManager::reset() {
    wallet_.reset();
    items_ = json();
    compositionEnd_.reset();
    engine::log::debug("premiumShopManager.reset");
}
