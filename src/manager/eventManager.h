#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// An event record or one of its teaser records, shared with whoever reads
// it: a record kept past a rebuild stays valid (a teaser record shares the
// ownership of its event).
using EventRecordPtr = std::shared_ptr<nlohmann::json>;
using TeaserRecordPtr = std::shared_ptr<nlohmann::json>;

// A teaser with the slug of the event that holds it; both empty for none.
struct TeaserHit {
    TeaserRecordPtr record;
    std::string eventSlug;
};

// The min-bet teaser with its event's theme ("" without one).
struct MinBetTeaser {
    TeaserRecordPtr record;
    std::string theme;
};

// The live-event list: the heartbeat's events within the app's version
// window, each with its feature controller started, the client features'
// own events added, highest `order` first. Records stay the server's JSON
// objects; the registry only fills in the default `order`, the "{type}"
// word and the teasers' `eventSlug`. When a rebuild brings a new slug the
// event asset check runs before the listeners hear of the new list.
class EventManager {
public:
    EventManager();
    ~EventManager();
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // --- Rebuild and state -------------------------------------------------
    // `events` is the reply's array (anything else counts as empty). Silent:
    // nobody is told and the asset check does not run.
    void refreshFromServer(const nlohmann::json& events, bool silent = false);
    // The same, taking the events over instead of copying them.
    void refreshFromServer(nlohmann::json&& events, bool silent = false);
    // Rebuilds from the last admitted server events; a failure is logged
    // under "reInitEventData" and goes no further.
    void reInitEventData(bool silent = false);
    // The logout: stops the running controllers, drops every listener and
    // forgets the lists and the last slugs.
    void reset();
    // Same tag replaces; without a function the tag's listener goes.
    void addUpdateListener(const std::string& tag, std::function<void()> fn = {});
    void removeUpdateListener(const std::string& tag);
    void setEventMinBet(std::optional<double> value) { eventMinBet_ = value; }
    std::optional<double> getEventMinBet() const { return eventMinBet_; }

    // Starts the controller that the event's manager key names; true only
    // for the team competition, whose event is listed through its own step.
    // Then puts the "{type}" word into the event's teasers.
    bool executeCustomEventCode(nlohmann::json& event);
    // Every "{type}" in the event's teaser slugs and params and its reward
    // layer's slug becomes `word`.
    static void modifyHybridSlugs(nlohmann::json& event, const std::string& word);

    // --- Events and parameters (first match in list order) -------------------
    // With search, the first slug that contains `slug`.
    EventRecordPtr getEventBySlug(std::string_view slug, bool search = false) const;
    // Type or slug without regard to case; a sub-type given must match too.
    EventRecordPtr getEventByEventType(std::string_view type, std::string_view subType = {}) const;
    bool isEventActive(std::string_view slug) const;
    // outputData[key] of the first event where it is set and not false; null otherwise.
    nlohmann::json getEventParam(std::string_view key) const;
    // outputData[key] (settings[key]) of the first event of that slug that has it, false included.
    nlohmann::json getOutputDataBySlugAndKey(std::string_view slug, std::string_view key) const;
    nlohmann::json getSettingDataBySlugAndKey(std::string_view slug, std::string_view key) const;
    // 1 when no event carries it; nothing when the first one's is not numeric.
    std::optional<double> getEventAssetLoadVersion() const;
    nlohmann::json getEventImplementVersion() const;  // 1 when no event carries it
    nlohmann::json getMinBetAsset() const;            // null when none
    // The events' spin-point icon ("spinpointcollect" by default), every
    // "_id_" replaced by the icon group id when one is given (text or number).
    std::string getSpinPointIcon() const;
    std::string getSpinPointIcon(const nlohmann::json& iconId) const;
    // Widths (left, right) kept free beside the slot's web view.
    std::pair<double, double> getWebviewFreeZone() const;
    std::string getEventPriceId(std::string_view id) const;

    // --- Teasers (each returned record gets its event's slug as `eventSlug`) --
    std::vector<TeaserRecordPtr> getLobbyTeaserList();
    // The games-list teasers without fixed positions.
    std::vector<TeaserRecordPtr> getGameListTeaserList();
    // Once per entry of `fixedpositions` equal to position.
    std::vector<TeaserRecordPtr> getGameListTeaserListInPosition(double position);
    std::vector<TeaserRecordPtr> getMainBarTeaserList();
    std::vector<TeaserRecordPtr> getGameViewTeaserList();
    TeaserRecordPtr getLobbyTeaserBySlug(std::string_view slug);
    TeaserRecordPtr getGameListTeaserBySlug(std::string_view slug);
    TeaserRecordPtr getGameViewTeaserBySlug(std::string_view slug);
    TeaserHit getMainBarTeaserBySlug(std::string_view slug);
    TeaserHit getInfoTeaserBySlug(std::string_view slug);
    TeaserHit getLeaderBoardTeaserBySlug(std::string_view slug);
    // The info teaser (`infoteaser`) of the event with that slug.
    TeaserHit getInfoTeaserByEvent(std::string_view eventSlug);
    // The first help teaser whose `autostart` is the boolean true.
    TeaserHit getAutoStartInfoTeaser();
    MinBetTeaser getMinBetTeaser();
    // Changes whenever the games-list teasers' slugs change (order counted);
    // 0 without any.
    std::uint64_t getChecksum() const;

    // The list as it stands, in display order, and the admitted server events.
    const std::vector<EventRecordPtr>& getEvents() const { return events_; }
    const std::vector<EventRecordPtr>& getEventsRaw() const { return eventsRaw_; }
    int rebuildCount() const { return rebuilds_; }

private:
    struct Rebuild;

    void rebuild(std::vector<EventRecordPtr> input, bool silent);
    void appendSyntheticEvents(Rebuild& next);
    void tellListeners();
    // The teaser of that kind of every listed event that has one, with `eventSlug` written.
    std::vector<TeaserRecordPtr> teasersOf(const char* kind);
    TeaserHit teaserBySlug(const char* kind, std::string_view slug);

    std::vector<EventRecordPtr> events_;
    std::vector<EventRecordPtr> eventsRaw_;
    std::optional<std::vector<std::string>> lastEventSlugs_;  // none before the first rebuild
    std::map<std::string, std::function<void()>> listeners_;
    std::optional<double> eventMinBet_;
    int rebuilds_ = 0;
};

extern engine::Global<EventManager> eventManager;
