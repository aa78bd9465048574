#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/manager/dbcManager.h"
#include "src/manager/localization/TextParams.h"
#include "src/manager/taggedListeners.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"
#include "utils/JsonBox.h"

namespace dbc {

// The service operations by number; an edition uses a subset.
enum class Operation {
    UserInit = 1,
    OpenCalendarDoor,
    OpenPlusReward,
    BookCompletionRewards,
    BookNewRaffle,
    Donate,
    ExchangeJokers,
    BuyBooster,
    CollectSecondaries,
    UpgradeSecondaries,
    SetHideAndSeek,
    ParticipateInWorldEvent,
    CollectWorldEventReward,
};
const char* pathOf(Operation operation);

// How one operation ended: `ok` for an answer with r true; `transport` when
// no answer came; `message` the server's reason of a refusal.
struct CallResult {
    bool ok = false;
    bool transport = false;
    std::string message;
    // A spend whose answer never came: it may be booked. `message` says so
    // and the calendar reloads its state.
    bool outcomeUnknown = false;
};

// What sets one calendar generation apart from the others.
struct Edition {
    ThemeConfig theme;
    std::string firstStartPrefix = "xmas19_first_start_";
    // The sub-theme that names the folder, sounds, mute key and teasers when
    // the edition does not take it from the answer.
    std::optional<std::string> fixedSubTheme;
    bool readsSubTheme = true;  // also: the pack's title is "title_" + sub-theme
    bool readsWorldEvent = true;
    bool readsSecondary = true;
    bool readsHideAndSeek = true;
    bool readsRanking = true;
    bool readsSwitches = true;           // donation, minigame and worldevent of outputData
    bool door31Active = false;           // the winter edition opens its last door
    bool pushNeedsCollectables = false;  // older generations expect it in every push
    bool donationByTheme = false;        // the donation row by the theme, not by switch and pack
    bool chipsInCalendarRow = true;      // "-chips" on the calendar row without real prizes
    bool drawRowsInGamesList = false;    // the draw rows as games-list teasers
    bool liveRowNeedsRealPrizes = false;
    std::string liveBannerPath;          // the banner view of the live-draw reminder
};

// The state, protocol, listeners, lobby entries and openings every calendar
// generation shares; an edition is this core with its own `Edition`.
class CalendarCore : public DbcGeneration {
public:
    static constexpr const char* kEventType = "daily-bonus-calendar";

    explicit CalendarCore(Edition edition);
    ~CalendarCore() override;

    // --- Callers outside the calendar ---------------------------------------
    void init(const nlohmann::json& outputData) override;
    void reset() override;
    void forgetPlayer() override;
    bool isActive() const override;
    // A refused or failed userInit: reset, and no stored answer either.
    void deactivate(const char* why);
    void updateData(const nlohmann::json& payload) override;
    void updateBroadcast(const nlohmann::json& payload) override;
    nlohmann::json getEventConfig() override;
    void showOverlay(const std::string& initalMenu, const nlohmann::json& initalMenuParams) override;
    void showSeparateOverlay(const std::string& path, const nlohmann::json& params) override;

    // --- Protocol ------------------------------------------------------------
    // Sends userInit unless one is under way (then the callback waits for
    // that one's end). onComplete(true) once its state is taken;
    // onComplete(false) after a refusal or a failure, which have reset the
    // calendar: a button waiting on it is never left dead.
    void loadInit(std::function<void(bool ok)> onComplete = {});
    // Sends an operation other than userInit and applies its answer by the
    // operation's rule; `done` hears how it ended. Answers of an ended login
    // are dropped.
    void call(Operation operation, const nlohmann::json& fields, std::function<void(const CallResult&)> done = {});
    // The state step: takes a whole `CalendarReply`.
    void setData(const nlohmann::json& reply);

    // --- Listeners -----------------------------------------------------------
    void addDataUpdateListener(const std::string& tag, std::function<void()> fn);
    void removeDataUpdateListener(const std::string& tag);
    bool hasDataUpdateListener(const std::string& tag) const { return dataListeners_.has(tag); }
    void addLiveRaffleUpdateListener(const std::string& tag, std::function<void()> fn);
    void removeLiveRaffleUpdateListener(const std::string& tag);
    void callDataUpdateListener();
    void callLiveRaffleUpdateListener();

    // --- Theme, texts, sounds ------------------------------------------------
    const Edition& edition() const { return edition_; }
    // The running sub-theme; empty before the first answer.
    const std::string& getTheme() const { return subTheme_; }
    // Whether the sub-theme may name packs and pictures (a safe path part).
    bool themeUsable() const;
    nlohmann::json getThemeValue(const std::string& key) const;
    const std::string& getThemeFont() const { return edition_.theme.font; }
    std::optional<double> getThemeMaxScrollWidth() const { return edition_.theme.maxScrollWidth; }
    std::string getLocaText(const std::string& key) const;
    std::string getLocaText(const std::string& key, const kit::TextParams& params) const;
    void playSound(const std::string& name, std::int64_t delayMs = 0);
    void showCollectIcon(const std::string& imagePath, std::optional<double> x = {}, std::optional<double> y = {});
    bool isFirstStart(const std::string& slug) const;
    void setFirstStart(const std::string& slug, bool state);

    // --- Doors and figures ---------------------------------------------------
    const std::vector<FieldConfig>& getFields() const { return fields_; }
    // Changes whenever the door records are replaced (not by a pushed
    // currency update), so a view can tell new records from the ones it built.
    std::uint64_t fieldsVersion() const { return fieldsVersion_; }
    const FieldConfig* getFieldByDay(std::int64_t day) const;
    std::int64_t getCurrentDay() const { return currentDay_; }
    struct CalendarDay {
        std::string dayOfMonth;  // two digits
        std::string month;       // the first three letters of its name
        std::string date;        // "%Y%m%d"
        std::int64_t moment = 0;
    };
    // The date of door `day` in the device's time zone.
    CalendarDay getCalendarDay(std::int64_t day) const;
    bool allFieldsUnlocked() const;
    const nlohmann::json& getCompletionRewards() const { return *completionRewards_; }
    bool hasBookedCompletion() const { return hasBookedCompletionRewards_; }
    double getStarCount() const { return starCount_; }
    const nlohmann::json& getStarCountProgress() const { return *starCountProgress_; }

    // --- The rest of the state, as the last answer brought it ---------------
    const std::vector<BroadcastConfig>& getBroadcasts() const { return broadcasts_; }
    const std::vector<Raffle>& getRaffles() const { return raffles_; }
    const std::vector<RaffleConfig>& getRaffleConfigs() const { return raffleConfigs_; }
    const nlohmann::json& getPlus() const { return *plus_; }
    const nlohmann::json& getWorldEvent() const { return *worldEvent_; }
    const nlohmann::json& getSecondary() const { return *secondary_; }
    const nlohmann::json& getHideAndSeek() const { return *hideAndSeek_; }
    const nlohmann::json& getJokerExchange() const { return *jokerExchange_; }
    const nlohmann::json& getBoosters() const { return *boosters_; }
    double getDonationAmount() const { return donationAmount_; }
    const nlohmann::json& getDonationProgress() const { return *donationProgress_; }
    const nlohmann::json& getDonators() const { return *donators_; }  // {today, yesterday, lastHour}
    bool isInited() const { return isInited_; }
    bool isLoadingInit() const { return isLoadingInit_; }
    bool worldEventEnabled() const { return worldEventEnabled_; }
    const nlohmann::json& donationSwitch() const { return *donationActive_; }
    const nlohmann::json& miniGameSwitch() const { return *miniGame_; }

    // The overlay path of a module of this edition.
    std::string modulePath(const std::string& module) const;

    // --- Broadcasts, tickets and the hide-and-seek game -----------------------
    const BroadcastConfig* getBroadcast(const std::string& slug) const;
    struct NextBroadcast {
        const BroadcastConfig* broadcast = nullptr;
        std::size_t position = 0;  // counted from 1; 0 for no broadcast
    };
    // The first broadcast from today's date on that has not ended, else the
    // last one of the list.
    NextBroadcast getNextBroadcast() const;
    // What the lobby's draw teasers read, for every edition.
    std::optional<std::int64_t> nextDrawStart() const override;
    std::string themeFont() const override { return getThemeFont(); }
    std::string todayTitle() const override {
        const auto* today = getFieldByDay(currentDay_);
        return today ? today->title : std::string();
    }
    bool isBroadcastRunning(const std::string& slug) const;
    bool isBroadcastToday(const std::string& slug) const;
    bool isBroadcastEnded(const std::string& slug) const;
    const BroadcastConfig* getBroadcastByDay(std::int64_t day) const;
    const BroadcastConfig* getNextBroadcastByDay(std::int64_t day) const;
    std::vector<Raffle> getRaffleTicketsByBroadcastSlug(const std::string& slug) const;
    const RaffleConfig* getRaffleConfig(const std::string& slug) const;
    double getNewTicketCost(const std::string& slug) const;
    // The broadcast's first prize; null for an empty prize list, an empty
    // object without a ticket-price record.
    nlohmann::json getPrize(const std::string& slug) const;
    // Books a ticket for a door (source "calendar", its day) or a broadcast
    // (source "broadcast", its slug): done(reward of the sent day's door, or
    // true) on success, done(false, message) on a refusal, done(false) when
    // no answer came.
    void bookNewRaffle(const std::string& source, std::optional<std::int64_t> day,
                       const std::optional<std::string>& broadcast, const nlohmann::json& numbers,
                       std::function<void(const nlohmann::json& result, const std::string& message)> done,
                       bool fromPlusReward = false);
    void createRaffleTicket(const nlohmann::json& numbers, const std::function<void()>& onComplete);
    // 0 to 99 over the broadcast's start to end, on the server clock.
    int liveShowProgressPercentage(const BroadcastConfig* broadcast) const;
    bool isMiniGameOn() const;
    struct MiniGameStep {
        JsonBox imgId;
        double min = 0;
        double max = 25;
    };
    std::vector<MiniGameStep> parseMiniGameStep(const BroadcastConfig* broadcast) const;
    nlohmann::json getCollectedIcons(const std::string& slug) const;
    std::size_t getCollectedIconsCount(const std::string& slug) const;
    void miniGameIconClicked(const std::string& slug, const nlohmann::json& iconIndex);
    // The world event while the event's switch is on, else null.
    nlohmann::json getWorldEventData() const;

    // Called whenever a rebuild lists the "live now" entry; the live-draw
    // banner's timer hangs here.
    std::function<void()> liveDrawBannerHook;

    // --- Doors, gifts, donations, world event --------------------------------
    // done(reward) on success, done(null, message) on a refusal, done(null)
    // when no answer came.
    using RewardDone = std::function<void(const nlohmann::json& reward, const std::string& message)>;
    void buyField(std::int64_t day, RewardDone done);
    void collectPlus(std::int64_t day, RewardDone done);
    // done(true), done(false, message) or done(false); `numbers` is not sent.
    using OkDone = std::function<void(bool ok, const std::string& message)>;
    void collectGift(const nlohmann::json& numbers, OkDone done);
    // noAnswer runs when no answer came, so a view may take taps again.
    void donate(double amount, OkDone done, std::function<void()> noAnswer = {});
    // "today", "yesterday" or "last_hour"; null for other kinds or no donor.
    nlohmann::json getDonator(const std::string& kind) const;
    // The world event's pay-in and milestone collection apply their answer
    // whatever it says; `done` hears every ending, a transport failure too,
    // so the page may take the player's next try.
    void donateWorldEvent(double amount, std::function<void(const CallResult&)> done = {});
    void collectWorldEventMilestone(std::function<void(const CallResult&)> done = {});

    // --- Plus ----------------------------------------------------------------------
    // The store product of the Plus offer; nothing without an offer.
    std::optional<std::string> plusStoreProductId() const;
    void loadPlusProduct(std::function<void()> done);
    // The store's price text; nothing while the product is not loaded.
    std::optional<std::string> getPlusPrice() const;
    bool hasPlus() const;
    // Buys Plus; whether booked or cancelled, the state is fetched again and
    // done() runs after that answer.
    void buyPlusFeature(std::function<void()> done);

    // --- Cookie factory --------------------------------------------------------
    // The player's cookies: the trophy shop's wallet, none until it is loaded.
    std::optional<double> getCookieCount() const;
    static int getMaxCookieCount() { return 10; }
    std::int64_t getElfLevel() const;
    double getAmountPerHour() const;
    double getSecondaryStackCapacity() const;
    double getNextUpgradeCapacity() const;
    bool canUpgradeSecondaryStack() const;
    double getUpgradeSecondaryStackCost() const;
    std::int64_t getSecondaryAmountRaw() const;
    std::int64_t getSecondaryAmount() const;
    bool canReceiveSecondary() const;
    std::optional<double> getNextSecondaryAt() const;
    std::string getTimeToNextSecondaryAsString() const;
    int getSecondaryProgress() const;
    void collectSecondaries(OkDone done = {}, std::function<void()> noAnswer = {});
    void upgradeSecondaries(OkDone done = {}, std::function<void()> noAnswer = {});

    // --- Jokers and boosters ---------------------------------------------------
    double getJ2EElixirAmountOnPostion(int position) const;
    double getJ2EJokerPriceOnPostion(int position) const;
    void doJ2EExchange(double jokerPrice, OkDone done = {}, std::function<void()> noAnswer = {});
    struct BoosterInfo {
        double jokers = 0;
        double hours = 0;
    };
    std::optional<BoosterInfo> getBoosterInfo() const;
    void doJ2BoosterExchange(double jokerPrice, OkDone done = {}, std::function<void()> noAnswer = {});
    // Seconds left of the active booster item.
    std::optional<std::int64_t> getActiveBoosterInfo() const;

    // A door picture's number, the same again for the same day (run-wide).
    int getNextPumpkinNo(bool isMilestone, const nlohmann::json& multiplier, std::int64_t day);

protected:
    // Takes the theme an edition picks at its start; a theme without slug
    // leaves the calendar without folder, so it lists and opens nothing.
    void chooseTheme(const ThemeConfig& theme);
    // The pack step and then `ready`, only while the login that asked lasts.
    void withPack(std::function<void()> ready);

private:
    Edition edition_;
    bool isInited_ = false;
    bool isLoadingInit_ = false;
    std::vector<std::function<void(bool)>> initWaiters_;
    JsonBox data_;
    std::int64_t currentDay_ = 0;
    std::vector<FieldConfig> fields_;
    std::uint64_t fieldsVersion_ = 0;
    std::vector<BroadcastConfig> broadcasts_;
    std::vector<Raffle> raffles_;
    std::vector<RaffleConfig> raffleConfigs_;
    double starCount_ = 0;
    JsonBox starCountProgress_;
    JsonBox plus_;
    JsonBox completionRewards_;
    bool hasBookedCompletionRewards_ = false;
    JsonBox jokerExchange_;
    JsonBox boosters_;
    JsonBox secondary_;
    JsonBox hideAndSeek_;
    std::string subTheme_;
    JsonBox worldEvent_;
    bool worldEventEnabled_ = false;
    JsonBox donationActive_;
    JsonBox miniGame_;
    double donationAmount_ = 0;
    JsonBox donationProgress_;
    JsonBox donators_;
    struct PumpkinCounters {
        int plain = 0, double_ = 0, triple = 0;
        std::map<std::int64_t, int> byDay;
    };
    PumpkinCounters pumpkins_;
    TaggedListeners<> dataListeners_;
    TaggedListeners<> liveRaffleListeners_;

    // Sends the request; `onAnswer` gets the `CalendarReply` (null when the
    // answer lacks it), `onFailure` a transport failure; both only while the
    // login that sent it lasts.
    void send(Operation operation, const nlohmann::json& fields, std::function<void(const nlohmann::json&)> onAnswer,
              std::function<void(const nlohmann::json& reply)> onFailure);
    void open(const std::string& overlayPath, const nlohmann::json& params);
    void addDrawEntry(nlohmann::json& entries, const std::string& t, const std::string& x);
    void addWorldEventEntry(nlohmann::json& entries, const std::string& t);
    void takeDonations(const nlohmann::json& donations);
    // A factory record that produces: without one every factory figure is 0.
    bool factoryRuns() const;
};

}  // namespace dbc

namespace dbc {
// The running calendar generation when it is built on this core, else null.
CalendarCore* runningCalendar();
}  // namespace dbc
