/*
 * Holds the player's tombola tickets, the winner record and the event's figures, and opens the
 * overlays that show them. A briefcase/userInit answer replaces tickets and winner as a whole;
 * initConfig then refills the figures from shop and event data, so it has to run after
 * applyUserInit. Pushed tickets are only appended to data that is already there. Reply handlers
 * reach the object through the global shopTombolaManager, not a captured this. Overlays open
 * through withPack, which loads the themed pack first and gives up if the session ended meanwhile.
 */
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"

#include <cmath>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/TimeFormat.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/eventmanager/SyntheticEvent.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/shopManager.h"
#include "src/manager/shopmanager/ShopRecords.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TimeKit.h"

namespace jr = engine::json;
using nlohmann::json;

engine::Global<ShopTombolaManager> shopTombolaManager;

namespace {

constexpr const char* kTombolaLog = "shopTombolaManager";
constexpr const char* kBriefcaseUserInit = "briefcase/userInit";
constexpr const char* kClaimPrize = "briefcase/claimPrize";
// Draw order given to the lobby teaser while no winner is known; the finished tombola uses 888
// below.
constexpr double kBeforeDrawOrder = 999;
constexpr double kAfterDrawOrder = 888;
constexpr std::size_t kLotChars = 32;

// Ids and figures the server sends as numbers or texts alike.
std::optional<std::string> asText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    if (value.is_number()) {
        // A whole float loses its fraction, so 42.0 becomes "42" and equals an id sent as the
        // integer 42. For 42.5 the comparison fails and the value prints as it came.
        const double d = value.get<double>();
        const auto whole = jr::wholeNumber(d, 0);
        return static_cast<double>(whole) == d ? std::to_string(whole) : value.dump();
    }
    return std::nullopt;
}

// A ticket's number as text: a number sent for it is whole and of at most 15
// digits; a fraction or a wider one (which prints in exponent form,
// "1E+300") is none.
std::optional<std::string> lotText(const json& value) {
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The finite test comes first, so infinity and NaN never reach the floor comparison.
        // 1234.0 passes, while 12.5 and 1e15 are refused. Integers skip this block and go straight
        // to shownText.
        if (!(std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)) {
            engine::log::once(engine::log::Level::Warn, "shopTombola:lot",
                              "shopTombolaManager: a ticket number is not a whole number of at most 15 digits");
            return std::nullopt;
        }
    }
    // A ticket code is a few characters: one of hundreds of characters or a
    // run of digits no code has would fill the tickets' screen with noise.
    std::string text = jr::shownText(value, "shopTombola:lot", kLotChars);
    if (text.empty()) return std::nullopt;
    return text;
}

// Reads a number sent as such or as text; anything else gives nullopt, which callers treat as
// "keep or skip".
std::optional<double> asNumber(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        try {
            std::size_t used = 0;
            const double d = std::stod(text, &used);
            // std::stod stops at the first character it can't read, so the whole text must have
            // been used: "12" passes, "12abc" uses 2 of 5 characters and is refused. Text with no
            // number at all, or one out of range, throws and ends in nullopt too.
            if (used == text.size()) return d;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

std::string dateAndTime(std::int64_t seconds) {
    return kit::Utils::timeToDateReadable(seconds).readable + " " + engine::formatTime("%H:%M", seconds);
}

}  // namespace

ShopTombolaManager::ShopTombolaManager() = default;
ShopTombolaManager::~ShopTombolaManager() = default;

// --- Data ---------------------------------------------------------------------------------

void ShopTombolaManager::init() {
    // One request at a time: the flag is cleared by the success and the failure handler of
    // refreshData, so after a failed first load another init asks again.
    if (data_ || initAsked_) return;
    initAsked_ = true;
    refreshData();
}

// onComplete may be empty. It runs only on success, after the data and figures are replaced and
// before the listeners hear of it.
void ShopTombolaManager::refreshData(std::function<void()> onComplete) {
    apiSessionCall(
        kBriefcaseUserInit, json::object(),
        [onComplete = std::move(onComplete)](const json& reply) {
            auto& self = *shopTombolaManager;
            self.initAsked_ = false;
            self.applyUserInit(reply);
            self.initConfig();
            // Comes after initConfig so that the event data is rebuilt with the new winner and
            // figures in place.
            eventManager->reInitEventData();
            if (onComplete) onComplete();
            self.notifyListeners();
        },
        // The last good tickets stay: dropping them would lose the pushes
        // that come until the next answer.
        [] {
            shopTombolaManager->initAsked_ = false;
            engine::log::info("shopTombolaManager: the tickets stay as they were");
        },
        kTombolaLog);
}

void ShopTombolaManager::applyUserInit(const json& reply) {
    // The answer is read into a fresh record and moved over data_ at the end, so nothing of the
    // old tickets or winner survives, even when a field is missing from the answer.
    Data next;
    const json& lots = jr::field(reply, "lots");
    if (lots.is_array()) {
        for (const json& entry : lots) {
            if (!entry.is_object()) {
                engine::log::warn("shopTombolaManager: a ticket that is no record skipped");
                continue;
            }
            // A ticket whose number can't be read is kept with an empty text, so it still counts
            // in getLotAmount and holds its place in the list.
            next.lots.push_back({lotText(jr::field(entry, "lot")).value_or(""), jr::getInt(entry, "created", 0, kTombolaLog)});
        }
    } else if (!lots.is_null()) {
        engine::log::warn("shopTombolaManager: lots is no list; no tickets");
    }
    const json& winner = jr::field(reply, "winner");
    if (winner.is_object()) {
        // An unreadable user id falls back to NO_WINNER, the value isTombolaDone tests, so the
        // tombola then counts as not drawn yet.
        next.winner.userId = asText(jr::field(winner, "userId")).value_or(NO_WINNER);
        next.winner.lot = lotText(jr::field(winner, "lot")).value_or("");
        next.winner.claimed = jr::getBool(winner, "claimed", false, kTombolaLog);
    }
    data_ = std::move(next);
}

void ShopTombolaManager::initConfig() {
    if (!data_) return;
    // The tickets each item earns come with the shop's own items; a refill
    // replaces the table, so an item the shop dropped earns none.
    shopLotMatrix_.clear();
    const ShopData& shop = shopManager->getShopData();
    for (const json* list : {&shop.customShopItems, &shop.chips, &shop.extras}) {
        // The conditional yields a temporary copy of the list, or an empty array when it is no
        // list; the range-for keeps that temporary alive for the whole loop.
        for (const json& item : list->is_array() ? *list : json::array()) {
            const auto id = asText(jr::field(item, "id"));
            const auto tickets = asNumber(jr::field(item, "tombola_tickets"));
            // An item needs both a readable id and a ticket count to enter the table; without an
            // entry getLotAmountByShopId answers 0.
            if (!id || !tickets) continue;
            shopLotMatrix_.push_back({*id, jr::wholeNumber(*tickets, 0, jr::range::kCount, "shopTombola:tombola_tickets")});
        }
    }
    const auto event = eventManager->getEventByEventType(EVENT_TYPE);
    if (!event) {
        // Without the event only the teaser is switched off; theme, amounts and dates keep their
        // last values.
        figures_.showLobbyTeaser = false;
        return;
    }
    // Back to its default whenever the event is listed: an event that was
    // away for one heartbeat must not hide the teaser for good.
    const json& output = jr::field(*event, "outputData");
    const json& lobbyTeaser = jr::field(output, "showLobbyTeaser");
    // Missing or null means shown. Otherwise only the JSON value true shows the teaser; 1 or
    // "true" is another type and hides it.
    figures_.showLobbyTeaser = lobbyTeaser.is_null() || lobbyTeaser == true;
    if (!output.is_object()) return;
    if (const json& v = jr::field(output, "assetTheme"); !v.is_null()) {
        if (auto text = asText(v)) figures_.assetTheme = *text;
        else engine::log::warn("shopTombolaManager: assetTheme is no text; kept");
    }
    // Each figure held to its range: a value beyond it keeps the figure.
    auto number = [&output](const char* key) -> std::optional<double> {
        // A missing figure and an unreadable one both give nullopt, so the present value stays;
        // only the unreadable one is logged.
        const json& v = jr::field(output, key);
        if (v.is_null()) return std::nullopt;
        const auto n = asNumber(v);
        if (!n) engine::log::warn(std::string("shopTombolaManager: ") + key + " is no number; kept");
        return n;
    };
    if (const auto n = number("winAmount"))
        if (const auto held = jr::numberInRange(*n, jr::range::kAmount, "shopTombola:winAmount")) figures_.winAmount = *held;
    if (const auto n = number("raffleDate"))
        figures_.raffleDate = jr::wholeNumber(*n, figures_.raffleDate, jr::range::kTimeSeconds, "shopTombola:raffleDate");
    if (const json& v = jr::field(output, "minPurchase"); !v.is_null()) {
        // The least purchase is an amount: one outside that range is kept out too.
        const auto least = asNumber(v);
        // Checked as a number but stored as text, so a minimum sent as "10.50" keeps its trailing
        // zero.
        if (least && jr::numberInRange(*least, jr::range::kAmount, "shopTombola:minPurchase")) {
            if (auto text = asText(v)) figures_.minPurchase = *text;
        } else {
            engine::log::warn("shopTombolaManager: minPurchase is no amount; kept");
        }
    }
    // Start and end are read from the event itself, not from outputData, and fall back to 0
    // instead of keeping their earlier value.
    figures_.startEvent = jr::getInt(*event, "start", 0, kTombolaLog, jr::range::kTimeSeconds);
    figures_.endEvent = jr::getInt(*event, "end", 0, kTombolaLog, jr::range::kTimeSeconds);
}

// Refreshes the figures first, then returns a list with at most one teaser: the running tombola's
// or the finished one's. The list is empty while the teaser is off or no data has arrived.
json ShopTombolaManager::getEventTeaserConfig() {
    initConfig();
    json events = json::array();
    // -1 stands for no teaser, 1 for a tombola still open, 2 for one with a winner.
    int state = -1;
    if (figures_.showLobbyTeaser && data_) {
        const std::string prefix = "shoptombola" + figures_.assetTheme;
        json teaser = {{"multilanguage", true}, {"action", "show-shoptombola"}};
        if (!isTombolaDone()) {
            state = 1;
            teaser["slug"] = teaser["theme"] = prefix + "-event";
            teaser["source"] = "shop-tombola";
            events.push_back(syntheticevent::make("shoptombola-event-auto-teaser", kBeforeDrawOrder,
                                                  syntheticevent::openEnd(), "gamelistteaser", teaser));
        } else {
            state = 2;
            // The winner gets the "-winneryou" teaser and everybody else "-winner"; the name
            // serves as slug, as theme and as part of the event's id.
            const std::string name = prefix + (isUserLooser() ? "-winner" : "-winneryou");
            teaser["slug"] = teaser["theme"] = name;
            events.push_back(syntheticevent::make("shoptombola-event-done-teaser" + name, kAfterDrawOrder,
                                                  syntheticevent::openEnd(), "gamelistteaser", teaser));
        }
    }
    // Compares with the previous call only: going from 1 to 2 sets the flag, and the next call
    // that finds 2 again clears it.
    teaserChanged_ = state != lastTeaserState_;
    lastTeaserState_ = state;
    return events;
}

// --- Pushes -------------------------------------------------------------------------------

void ShopTombolaManager::updateLots(const json& lots) {
    if (!data_) return engine::log::info("shopTombolaManager: tickets pushed before the first data dropped");
    if (!lots.is_array()) return engine::log::warn("shopTombolaManager: pushed tickets are no list");
    json fresh = json::array();
    for (const json& entry : lots) {
        const json& lot = jr::field(entry, "lot");
        // Pushed tickets must carry their number as text; entries with any other type are passed
        // over without a log line.
        if (!lot.is_string()) continue;
        const auto shown = lotText(lot);
        if (!shown) continue;
        const std::string& number = *shown;
        bool held = false;
        // Compares the cleaned text, the same form that is stored. As each new ticket is appended
        // before the next entry is checked, a number repeated within one push is caught too.
        for (const Lot& known : data_->lots) held = held || known.lot == number;
        if (held) continue;
        data_->lots.push_back({number, jr::getInt(entry, "created", 0, kTombolaLog)});
        // The overlay gets the entry as it was pushed, while data_ holds the cleaned number.
        fresh.push_back(entry);
    }
    if (!fresh.empty()) showOverlayNewLots(fresh);
}

void ShopTombolaManager::showOverlayNewLots(const json& lots) {
    // The list is captured by value because the pack may finish loading after the caller's list is
    // gone.
    withPack([lots] {
        if (uiManager->showOverlayOrQueue(kNewTicketOverlay, OverlayParams(lots)) == OverlayResult::Failed) {
            engine::log::warn(std::string("shopTombolaManager: ") + kNewTicketOverlay + " did not open");
        }
    });
}

// --- The shop -----------------------------------------------------------------------------

bool ShopTombolaManager::isTombolaDone() const { return data_ && data_->winner.userId != NO_WINNER; }

// Returns the first match, so for an id in several lists customShopItems wins over chips, and
// chips over extras. An unknown id earns 0.
std::int64_t ShopTombolaManager::getLotAmountByShopId(const std::string& shopId) const {
    for (const auto& entry : shopLotMatrix_) {
        if (entry.shopId == shopId) return entry.lotAmount;
    }
    return 0;
}

// The theme comes from the event data and ends up in pack names and file paths, so it is tested
// together with its prefix before either is used.
bool ShopTombolaManager::themeIsSafe() const { return kit::isSafeAssetPath("shoptombola" + figures_.assetTheme); }

std::string ShopTombolaManager::getTheme() const { return themeIsSafe() ? figures_.assetTheme : std::string(); }

// --- The screens --------------------------------------------------------------------------

int ShopTombolaManager::getLotAmount() const { return data_ ? static_cast<int>(data_->lots.size()) : 0; }

std::optional<ShopTombolaManager::Lot> ShopTombolaManager::getLotByIndex(int index) const {
    // The index counts from 1: with three tickets 1 to 3 are valid, and 0 or 4 give nullopt.
    if (!data_ || index < 1 || index > static_cast<int>(data_->lots.size())) return std::nullopt;
    return data_->lots[static_cast<std::size_t>(index - 1)];
}

std::string ShopTombolaManager::getWinnerLotNumber() const { return data_ ? data_->winner.lot : std::string(); }

bool ShopTombolaManager::isUserLooser() const {
    // Also true before the draw, so a caller that means "somebody else won" has to ask
    // isTombolaDone as well.
    if (!isTombolaDone()) return true;
    // The left side is an optional: a missing user id never equals the winner's, so such a player
    // counts as not having won.
    return asText(dataManager->userField("userId")) != data_->winner.userId;
}

bool ShopTombolaManager::isPrizeBooked() const { return data_ && data_->winner.claimed; }

void ShopTombolaManager::bookPrize(const std::string& email, const std::string& phone, ClaimCallback callback) {
    if (!data_) {
        engine::log::warn("shopTombolaManager: a claim without tombola data not sent");
        // Here the callback runs before bookPrize returns; otherwise it is called from the reply
        // handlers.
        if (callback) callback(false);
        return;
    }
    // The prize counts as claimed only once the server took the claim, so a
    // failed one is never shown as booked.
    auto shared = std::make_shared<ClaimCallback>(std::move(callback));
    apiSessionCall(
        kClaimPrize, json{{"email", email}, {"phone", phone}},
        [shared](const json&) {
            auto& self = *shopTombolaManager;
            // A logout may have cleared data_ while the claim was under way, so it is tested again
            // here.
            if (self.data_) self.data_->winner.claimed = true;
            if (*shared) (*shared)(true);
        },
        [shared] {
            if (*shared) (*shared)(false);
        },
        kTombolaLog);
}

std::string ShopTombolaManager::getWinAmountReadable() const { return kit::Utils::formatNumber(figures_.winAmount); }

std::string ShopTombolaManager::getEventStart() const { return dateAndTime(figures_.startEvent); }
std::string ShopTombolaManager::getEventEnd() const { return dateAndTime(figures_.endEvent); }

std::string ShopTombolaManager::getRaffleDate() const {
    return kit::Utils::timeToDateReadable(figures_.raffleDate).readable;
}

std::string ShopTombolaManager::getRaffleTime() const { return engine::formatTime("%H:%M", figures_.raffleDate); }

int ShopTombolaManager::getFinalDay(int minusDay) const {
    // Goes back in steps of 86400 seconds and then takes the local day of the month, so month ends
    // work out: one day before a raffle at noon on the 1st is the last day of the previous month.
    return engine::toLocalTime(figures_.raffleDate - static_cast<std::int64_t>(minusDay) * 86400).day;
}

bool ShopTombolaManager::isRaffleToday() const {
    // Comparing formatted dates leaves out the time of day: 00:05 and 23:50 on one date match.
    return engine::formatTime("%Y-%m-%d", figures_.raffleDate) ==
           engine::formatTime("%Y-%m-%d", dataManager->getServerTime());
}

std::string ShopTombolaManager::getAssetTheme() const {
    return themeIsSafe() ? "shoptombola" + figures_.assetTheme + "/" : std::string();
}

void ShopTombolaManager::playSound(const std::string& name, std::int64_t delayMs,
                                   const engine::PlayOptions& options) {
    if (name.empty()) return;
    const std::string folder = getAssetTheme();
    // An empty folder means the theme was refused; the name is tested separately because it is
    // appended to the path as well.
    if (folder.empty() || !kit::isSafeAssetPath(name)) {
        return engine::log::warn("shopTombolaManager: the sound \"" + name + "\" has no safe path");
    }
    const std::string path = folder + "sounds/" + name;
    if (delayMs != 0) soundManager->playDelayedSound(path, delayMs, options);
    else soundManager->playSFX(path, options);
}

void ShopTombolaManager::playSound(const std::string& name, std::int64_t delayMs) {
    playSound(name, delayMs, engine::PlayOptions{});
}

// --- Openings -----------------------------------------------------------------------------

std::string ShopTombolaManager::packName() const { return "shoptombola" + figures_.assetTheme; }

void ShopTombolaManager::withPack(std::function<void()> onReady) {
    if (!themeIsSafe()) {
        return engine::log::warn("shopTombolaManager: the asset theme \"" + figures_.assetTheme +
                                 "\" names no pack; nothing opens");
    }
    // Taken before loading starts, so the callback can tell whether the player who asked is still
    // logged in.
    const auto session = loginSession->token();
    uiManager->initFeature(
        packName(), kit::S_("shoptombola.loadtitle"),
        [session, onReady = std::move(onReady)](bool ok, const json&, int code) {
            if (!LoginSession::isLive(session)) return;
            if (!ok) {
                return engine::log::warn("shopTombolaManager: the pack failed (" + std::to_string(code) +
                                         "); the tombola screen stays closed");
            }
            onReady();
        },
        "");
}

void ShopTombolaManager::showMyTicketsOverlay() {
    if (showBlocker_) return engine::log::debug("shopTombolaManager: my tickets asked for while loading");
    // Blocks repeated taps while the request runs. Both handlers must clear it, or the overlay
    // could not be opened again until reset.
    showBlocker_ = true;
    apiSessionCall(
        kBriefcaseUserInit, json::object(),
        [](const json& reply) {
            auto& self = *shopTombolaManager;
            self.applyUserInit(reply);
            self.showBlocker_ = false;
            self.initConfig();
            // Follows initConfig because a new assetTheme changes the name of the pack to load.
            self.withPack([] {
                if (uiManager->showOverlay(kMyTicketsOverlay) == OverlayResult::Failed) {
                    engine::log::warn(std::string("shopTombolaManager: ") + kMyTicketsOverlay + " did not open");
                }
            });
            self.notifyListeners();
        },
        [] { shopTombolaManager->showBlocker_ = false; }, kTombolaLog);
}

void ShopTombolaManager::showInfoOverlay(bool openEventOnClose) {
    withPack([openEventOnClose] {
        UiManager::HideCallback onHide;
        if (openEventOnClose) {
            // The token is taken when the overlay opens, so closing it leads on to the tickets
            // only within that same session.
            onHide = [session = loginSession->token()] {
                if (LoginSession::isLive(session)) shopTombolaManager->showMyTicketsOverlay();
            };
        }
        if (uiManager->showOverlay(kInfoOverlay, {}, std::move(onHide)) == OverlayResult::Failed) {
            engine::log::warn(std::string("shopTombolaManager: ") + kInfoOverlay + " did not open");
        }
    });
}

// --- Listeners and logout -------------------------------------------------------------------

void ShopTombolaManager::addListenerCallback(const std::string& tag, Listener callback) {
    // One listener per tag: adding under a tag already in use replaces the earlier callback.
    listeners_[tag] = std::move(callback);
}

void ShopTombolaManager::removeListenerCallback(const std::string& tag) { listeners_.erase(tag); }

void ShopTombolaManager::notifyListeners() {
    // A listener may remove itself or another one while it runs; one that
    // fails must not keep the others from hearing.
    const auto listeners = listeners_;
    const json event = {{"eventType", EVENT_REFRESH_DATA}, {"eventData", nullptr}};
    for (const auto& [tag, fn] : listeners) {
        if (!fn) continue;
        try {
            fn(event);
        } catch (const std::exception& e) {
            engine::log::warn("shopTombolaManager: the listener " + tag + " failed: " + e.what());
        }
    }
}

void ShopTombolaManager::reset() {
    // Without data_ pushed tickets are dropped, the tombola counts as not drawn and init may ask
    // the server again.
    data_.reset();
    listeners_.clear();
    showBlocker_ = false;
    initAsked_ = false;
}
