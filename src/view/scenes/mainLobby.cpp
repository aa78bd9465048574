/*
 * Runs the main lobby: a games list and, when there are teasers, a frame that slides in beside it.
 * Each draw reads the managers, lets buildLobbyList choose the entries, turns them into GamesList
 * entries by entryFor and mixes in the teaser cells; the items are then set up in timed batches.
 * Filter changes and updates of the event registry come back to the same draw. Timers and
 * listeners hold a weak alive_ and check it before touching the scene. The list object outlives a
 * redraw, and with it the last scroll position.
 */
#include "src/view/scenes/mainLobby.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/platform/native/NativePlugin.h"
#include "engine/scene/SceneManager.h"
#include "engine/transition/Easing.h"
#include "engine/transition/Transition.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/adManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/eventManager.h"
#include "src/view/ui/sidebar/sideBar.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/firstvisit.h"
#include "src/manager/gameManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/intercomManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/rewardManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"
#include "src/view/scenes/lobby/listCell.h"
#include "src/view/scenes/lobby/listEntries.h"
#include "src/view/scenes/lobby/lobbyListBuilder.h"
#include "src/view/ui/components/gameslist.h"
#include "src/view/ui/customEffects.h"
#include "src/view/webview/featurebar/components/VideoAdsComponentClass.h"
#include "utils/kit/LobbySlide.h"

using nlohmann::json;

namespace {

constexpr const char* kRegistryListener = "mainlobby-sub";
constexpr double kListHeight = 270;
constexpr double kListCentre = 105;

// Holds the one factory shared by all lobby scenes. It is empty until setTeaserFrameFactory is
// called, and drawTeaser then goes on without a frame.
MainLobbyScene::TeaserFrameFactory& teaserFrameFactory() {
    static MainLobbyScene::TeaserFrameFactory factory;
    return factory;
}

// Anything but an array gives an empty list, and elements that are not strings are skipped: ["a",
// 3, "b"] gives a and b.
std::vector<std::string> slugList(const json& value) {
    std::vector<std::string> out;
    if (!value.is_array()) return out;
    for (const auto& v : value)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

// The list places the registry's games-list teasers at these positions: every
// whole number >= 0 that some record's `fixedpositions` holds, ascending. A
// teaser stands at a few places; a longer list is cut, and the refused
// entries of a record are told in one line, not one each.
std::set<std::size_t> fixedCellPositions() {
    constexpr std::size_t kMostPositions = 50;
    std::set<std::size_t> out;
    for (const auto& event : eventManager->getEvents()) {
        if (!event) continue;
        const json& teaser = engine::json::field(engine::json::field(*event, "mobileTeasers"), "gamelistteaser");
        const json& positions = engine::json::field(teaser, "fixedpositions");
        if (!positions.is_array()) continue;
        std::size_t refused = 0, kept = 0;
        for (const auto& at : positions) {
            // kept counts accepted entries, duplicates included, so [3, 3] uses up two of the
            // fifty although the set holds one 3.
            if (kept == kMostPositions) break;
            // A value that is no number becomes -1 and fails the test below like a negative one.
            // So 2 is taken, while 2.5, -1 and "3" are refused. The upper bound keeps the
            // conversion to size_t in range.
            const double p = at.is_number() ? at.get<double>() : -1;
            if (p >= 0 && p == std::floor(p) && p < 1e6) {
                out.insert(static_cast<std::size_t>(p));
                ++kept;
            } else {
                ++refused;
            }
        }
        const std::string slug = engine::json::getString(teaser, "slug");
        if (refused > 0) {
            engine::log::warn("main lobby: games-list teaser \"" + slug + "\" has " + std::to_string(refused) +
                              " positions with no place in the list; left out");
        }
        // Warns only when entries were left unread: 60 good positions stop after 50 and are
        // reported, exactly 50 are not.
        if (kept == kMostPositions && positions.size() > kept + refused) {
            engine::log::warn("main lobby: games-list teaser \"" + slug + "\" keeps its first " +
                              std::to_string(kMostPositions) + " of " + std::to_string(positions.size()) +
                              " positions");
        }
    }
    return out;
}

// The games with the registry's games-list teaser cells among them: those
// without a place first, in registry order; one at position p before the
// p-th game (0 the very first), so sticky games keep their order after it;
// a position beyond the last game at the end. Cells of one position stand
// in registry order.
std::vector<GamesList::Entry> withCells(std::vector<GamesList::Entry> games) {
    std::vector<GamesList::Entry> out;
    std::optional<std::pair<double, double>> size;  // every cell's, read once
    auto addCells = [&out, &size](const std::vector<TeaserRecordPtr>& records) {
        for (const auto& record : records) {
            if (!record) continue;
            if (!size) size = ListCell::cellSize();
            // make captures the record pointer by value, because the loop's reference may be gone
            // by the time it runs.
            out.push_back({.width = size->first, .height = size->second, .slug = {}, .cell = true,
                           .make = [record] { return std::make_shared<ListCell>(*record); }});
        }
    };
    addCells(eventManager->getGameListTeaserList());
    const auto positions = fixedCellPositions();
    auto next = positions.begin();
    // The loop runs one step past the last game to place what is left. With games A, B, C and
    // positions 0, 2 and 9 the result is cell 0, A, B, cell 2, C, cell 9.
    for (std::size_t i = 0; i <= games.size(); ++i) {
        for (; next != positions.end() && (*next <= i || i == games.size()); ++next)
            addCells(eventManager->getGameListTeaserListInPosition(static_cast<double>(*next)));
        if (i < games.size()) out.push_back(std::move(games[i]));
    }
    return out;
}

}  // namespace

void MainLobbyScene::setTeaserFrameFactory(TeaserFrameFactory factory) { teaserFrameFactory() = std::move(factory); }

MainLobbyScene::MainLobbyScene() {
    // The app's exit leaves the current scene in place until the scene
    // manager goes after the managers; the icons end while those still live.
    std::weak_ptr<int> alive = alive_;
    exitListener_ = engine::runtime().addSystemListener([this, alive](const engine::SystemEvent& event) {
        if (alive.expired() || event.type != engine::SystemEventType::ApplicationExit) return;
        dropTeaserFrame();
        if (list_) list_->destroy();
    });
}

// Pending timers check alive_ and end with it.
MainLobbyScene::~MainLobbyScene() = default;

// The listeners go first, so that no update reaches a scene whose frame and list are being taken
// down. The base class comes last.
void MainLobbyScene::destroy() {
    engine::runtime().removeSystemListener(exitListener_);
    eventManager->removeUpdateListener(kRegistryListener);
    dropTeaserFrame();
    if (list_) list_->destroy();
    engine::Scene::destroy();
}

void MainLobbyScene::show(engine::ScenePhase phase, const json& params) {
    (void)params;
    // All drawing happens before the scene comes on, so the other phase has nothing to do here.
    if (phase != engine::ScenePhase::Will) return;
    googleAnalyticsManager->trackScreen("Main Lobby");
    // Passing the current filter counts as no change, so the list can return to where the player
    // left it.
    drawGamesList(filter_, false);
    drawTeaser();
    // Read once up front, because firstVisit clears the flag.
    const bool first = firstvisit->value;
    firebaseManager->trackEvent("screen_mainlobby_open", json{{"first_visit", first}});
    if (first)
        firstVisit();
    else
        adManager->backToLobby();
    // A lobby step, or the starter offer after the game, is asked again, so
    // a tutorial whose screen was closed shows where it stands.
    if (tutorialLinks->isActive()) {
        const int step = tutorialLinks->getCurrentStep();
        if ((step >= TutorialLinks::STEP_INTRO && step <= TutorialLinks::STEP_PLAY_GAME) ||
            step == TutorialLinks::STEP_SHOW_OFFER)
            loginSession->later(kTutorialRecheckMs, [] { tutorialLinks->evaluateStep(); });
    }
}

void MainLobbyScene::firstVisit() {
    // Cleared before anything else, so the set-up below is not run again when the player comes
    // back to the lobby.
    firstvisit->value = false;
    CustomEffects->startAll();
    auto& plugin = engine::platform::nativePlugin();
    const bool tracking = plugin.getBundleId() == "de.vantrel.glimmora" && firebaseManager->isTrackingEnabled();
    // json::value throws on anything but an object, hence the check before the id is read.
    const json& id = dataManager->getUserData().is_object() ? dataManager->getUserData().value("id", json())
                                                            : json();
    // A text id is used as it is and the number 42 becomes "42"; any other type gives an empty id.
    const std::string userId = id.is_string() ? id.get<std::string>() : id.is_number() ? id.dump() : std::string();
    plugin.initUserId(userId, engine::json::wholeNumber(dataManager->getLevel(), 0, engine::json::range::kLevel, "level"),
                      tracking);
    if (!dataManager->isHuaweiGlimmoraApp() && !deviceConfig->isAmazonDevice()) {
        // The token is optional and may be empty; the user's stats are sent only with a real one.
        if (auto token = plugin.getFCMToken(); token && !token->empty())
            connectionManager->updateUserStats(dataManager->getBundleName(), *token);
    }
    rewardManager->startCheckingDataParams();
    intercomManager->registerUser();
}

// Waits until the scene is off the screen, so the icons do not vanish in view. The batch timer is
// cancelled because it would go on setting up items of a destroyed list. list_ itself is kept, and
// the next draw asks it for its last exit position.
void MainLobbyScene::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Did) return;
    soundManager->stopSound("lobbyBG");
    eventManager->removeUpdateListener(kRegistryListener);
    engine::runtime().cancelTimer(batchTimer_);
    dropTeaserFrame();
    if (list_) list_->destroy();
}

void MainLobbyScene::enableLowProfile() {
    if (list_) list_->low();
}

void MainLobbyScene::disableLowProfile() {
    if (list_) list_->high();
}

// A new callback replaces one still waiting and is called when the running timer ends. An empty
// one just clears it.
void MainLobbyScene::setIntroAnimationEndCallback(std::function<void()> callback) {
    introCallback_ = std::move(callback);
    // Without a draw under way the callback would wait for one that may never
    // come (the casino start waits for it): it gets the intro's time now.
    if (introCallback_ && !engine::runtime().isTimerActive(introTimer_)) startIntroTimer();
}

// Starts the wait over at each draw, so the callback comes kIntroDelayMs after the latest one.
void MainLobbyScene::startIntroTimer() {
    engine::runtime().cancelTimer(introTimer_);
    std::weak_ptr<int> alive = alive_;
    introTimer_ = engine::runtime().performWithDelay(kIntroDelayMs, [this, alive](const engine::TimerEvent&) {
        if (alive.expired() || !introCallback_) return;
        // Moved out and cleared before the call, so it runs once and may itself set a new
        // callback.
        auto callback = std::move(introCallback_);
        introCallback_ = nullptr;
        callback();
    });
}

// Turns one slug or placeholder into a list entry, or nothing if its game is gone or no item fits
// it. Without a game pointer the record is looked up by slug, as refreshGame needs; drawGamesList
// passes a pointer to a null record for an unknown slug, which spares that search.
std::optional<GamesList::Entry> MainLobbyScene::entryFor(const std::string& entry, bool favouritesRow,
                                                        const json* game) const {
    const json record = game ? *game : dataManager->getGameBySlug(entry);
    // These three names stand for no game, so a missing record does not drop them.
    const bool placeholder = entry == "seperator" || entry == "vip-slots" || entry == kLobbySlotBack;
    if (!placeholder && !record.is_object()) return std::nullopt;  // left the game list
    LobbyItemContext ctx;
    ctx.alternativeLobby = dataManager->isFeatureEnabled("pennacor-lobby") || realVuzidiManager->isRealVuzidiVisible();
    ctx.realVuzidiList = realVuzidiManager->isRealVuzidiVisible() && filter_ == "realVuzidi";
    ctx.tolvaneEdition = dataManager->isTolvaneApp() || dataManager->getBundleName() == "ambrelle";
    ctx.favouritesRow = favouritesRow;
    const auto choice = chooseLobbyItem(entry, record.is_object() ? record : json(), ctx);
    if (choice.module.empty()) return std::nullopt;
    // The slot-back entry is exempt because it is built below and not by the registry.
    if (choice.module != kLobbySlotBack && !lobbyItemRegistry->containsItem(choice.module)) {
        engine::log::warn("main lobby: no lobby item \"" + choice.module + "\" for \"" + entry + "\"; left out");
        return std::nullopt;
    }
    GamesList::Entry out;
    // In the alternative lobby each entry of the favourites row gets the same size, whatever
    // chooseLobbyItem answered.
    out.width = favouritesRow && ctx.alternativeLobby ? 140 : choice.width;
    out.height = favouritesRow && ctx.alternativeLobby ? 230 : choice.height;
    if (!placeholder) out.slug = engine::json::getString(record, "slug", {}, "GameRecord");
    // The closure owns a copy of the record, so it still works if the game list has been replaced
    // when the item is made. A placeholder passes its name as a JSON string instead.
    auto value = std::make_shared<const json>(record.is_object() ? record : json(entry));
    out.make = [module = choice.module, value]() -> std::shared_ptr<LobbyItem> {
        if (module == kLobbySlotBack) {
            return std::make_shared<PlainEntry>(kLobbySlotBack, [](engine::Group& content) {
                engine::Rect::create(&content, 0, 0, 20, 100)->setAlpha(0);
            });
        }
        return lobbyItemRegistry->createItem(module, *value);
    };
    return out;
}

// Rebuilds the whole list for a filter; an empty filter means the current one. The steps depend on
// their order: the filter is settled before the entries are chosen, the list is initialised before
// it is placed and filled, and the first batch is set up before the scroll position is restored.
void MainLobbyScene::drawGamesList(const std::string& filter, bool effect) {
    if (!view()) return;
    ++drawCount_;
    const std::string wanted = filter.empty() ? filter_ : filter;
    const bool alternative = dataManager->isFeatureEnabled("pennacor-lobby") || realVuzidiManager->isRealVuzidiVisible();
    if (!list_) list_ = std::make_unique<GamesList>(alternative);
    list_->setSingleRow(alternative);
    // Compared before filter_ is overwritten. A new filter shows other games, so the old scroll
    // position is dropped.
    const bool changed = wanted != filter_;
    if (changed) list_->resetLastExitXPos();
    filter_ = wanted;
    // The teasers that show which filter is on (the VIP slots' small teaser)
    // follow it only when told.
    if (changed) gameManager->notifyGameListFilterUpdateListener();

    LobbyListInput in;
    // Only a pointer to the manager's own list, so it and the record table below are good for this
    // draw alone.
    in.games = &dataManager->getGames();
    in.loyaltyRank = loyaltyManager->getCurrentRank();
    in.vipSlots = dataManager->isFeatureEnabled("vip-slots");
    in.newGames = slugList(dataManager->getConfigValue("new_games"));
    in.featuredGames = slugList(dataManager->getConfigValue("featured_games"));
    in.stickyGames = slugList(dataManager->getConfigValue("sticky_games"));
    in.lastPlayed = slugList(dataManager->getLastPlayedGames());
    const auto entries = buildLobbyList(in, filter_);

    if (filter_ != "realVuzidi" && realVuzidiManager->isRealVuzidiVisible())
        realVuzidiManager->changeRealVuzidiVisible(false, false);

    // The side menu stands at the right edge; the list ends under its rim.
    list_->init(layoutManager->getWidth() - SideBar::kWidth - kSideMenuAir, kListHeight, kListCentre);
    startIntroTimer();
    // With a screen centre at y 160 the list's top is 160 + 2 - 105 = 57. fitBetween takes its
    // limits relative to that top, so a bar ending at y 40 gives -17.
    const double listTop = layoutManager->getCenterY() + 2 - kListCentre;
    list_->view()->setY(listTop);
    // The list shows between the bars, never under them.
    list_->fitBetween(layoutManager->getTop() + kTopBarRoom - listTop,
                      layoutManager->getBottom() - kBottomBarRoom - listTop);
    view()->insert(list_->view());

    // Each game's record found once, not once per entry.
    std::unordered_map<std::string, const json*> records;
    if (in.games->is_array()) {
        for (const auto& game : *in.games) {
            const json& slug = engine::json::field(game, "slug");
            // emplace keeps the first record if two games share a slug.
            if (slug.is_string()) records.emplace(slug.get<std::string>(), &game);
        }
    }
    // A slug the table lacks is in no game record either: it answers the
    // null record rather than a second search through every game.
    static const json kNoGame;
    const auto recordOf = [&records](const std::string& slug) -> const json* {
        const auto found = records.find(slug);
        return found == records.end() ? &kNoGame : found->second;
    };
    std::vector<GamesList::Entry> content, favourites;
    for (const auto& entry : entries)
        if (auto item = entryFor(entry, false, recordOf(entry))) content.push_back(std::move(*item));
    // The cells stand in the filtered list, never in the player's own row.
    content = withCells(std::move(content));
    const auto favs = slugList(gameManager->getFavoriteGames());
    // The favourites row needs the feature and at least one favourite or last-played game;
    // otherwise it stays empty.
    if ((!in.lastPlayed.empty() || !favs.empty()) && dataManager->hasLobbyFavs()) {
        for (const auto& slug : buildFavouritesRow(*in.games, favs, in.lastPlayed))
            if (auto item = entryFor(slug, true, recordOf(slug))) favourites.push_back(std::move(*item));
    }
    if (filter_ != previousFilter_) list_->resetLastExitXPos();
    previousFilter_ = filter_;
    // A negative value means that no position is stored, and the list then opens at its start.
    const double exitX = list_->getLastExitXPos();
    list_->fill(std::move(content), std::move(favourites), effect,
                exitX < 0 ? std::nullopt : std::optional<double>(exitX));
    setUpBatch(0);

    if (list_->getLastExitXPos() < 0)
        list_->scrollToStart();
    else
        list_->scrollToPosition(list_->getLastExitXPos());
}

// Sets up one batch now and leaves the next to a timer, so a long list does not hold up a single
// frame. The chain ends when all items are done or the list has lost its view.
void MainLobbyScene::setUpBatch(std::size_t from) {
    // A new draw starts again from 0, and the chain of the earlier draw must not go on beside it.
    engine::runtime().cancelTimer(batchTimer_);
    if (!list_ || !list_->view()) return;
    // The main items are set up first, then the favourites row before them.
    const std::size_t total = list_->size();
    const std::size_t favourites = list_->favouritesCount();
    const std::size_t to = std::min(total, from + kBatchSize);
    // With 25 items, 5 of them favourites, k = 0 gives place 5 and k = 19 gives place 24; then k =
    // 20 to 24 give the favourites at places 0 to 4.
    for (std::size_t k = from; k < to; ++k) {
        // k counts in set-up order: content (after the favourites), then favourites.
        const std::size_t place = k < total - favourites ? favourites + k : k - (total - favourites);
        // The order number counts from 1, and the last argument is true for the first batch only.
        list_->setUp(place, static_cast<int>(k) + 1, k < kBatchSize);
    }
    if (to >= total) return;
    std::weak_ptr<int> alive = alive_;
    batchTimer_ = engine::runtime().performWithDelay(kBatchMs, [this, alive, to](const engine::TimerEvent&) {
        if (!alive.expired()) setUpBatch(to);
    });
}

// Replaces the teaser frame and the registry listener, then calls the listener once by hand, so
// the frame slides in or the list takes the full width without waiting for an update.
void MainLobbyScene::drawTeaser() {
    if (!view()) return;
    dropTeaserFrame();
    if (auto& factory = teaserFrameFactory()) frame_ = factory();
    std::shared_ptr<engine::Group> content = frame_ ? frame_->content() : nullptr;
    if (content) {
        view()->insert(content);
        // In the middle between the bars, so that neither covers its frame.
        const double top = layoutManager->getTop() + kTopBarRoom + kFrameMargin;
        const double room = layoutManager->getBottom() - kBottomBarRoom - kFrameMargin - top;
        // Shrinks the frame to the free height and never enlarges it. If it reaches 100 up and 60
        // down, a room of 120 gives scale 0.75 and y = top + 75, while a room of 200 gives scale 1
        // and y = top + 20 + 100. The lower bound keeps the scale positive when there is hardly
        // any room.
        const double scale = std::clamp(room / (kFrameReachUp + kFrameReachDown), 0.1, 1.0);
        content->setScale(scale, scale);
        content->setPosition(kFrameHiddenX,
                             top + (room - (kFrameReachUp + kFrameReachDown) * scale) / 2 + kFrameReachUp * scale);
        if (FeatureConfigManager::isValue(AdManager::kFeature, "ad-gift-box-visible")) addVideoAdIcon(*content);
    }
    // Shared, so that copies of the listener compare against the same last value. It starts at the
    // present checksum, which is why the call at the end does not draw the list a second time.
    auto lastChecksum = std::make_shared<std::uint64_t>(eventManager->getChecksum());
    std::weak_ptr<int> alive = alive_;
    auto listener = [this, alive, lastChecksum] {
        if (alive.expired() || !view()) return;
        if (const auto now = eventManager->getChecksum(); now != *lastChecksum) {
            *lastChecksum = now;
            drawGamesList(filter_, false);
            // The redraw inserts the list's view again, which would otherwise cover the frame.
            if (frame_ && frame_->content()) frame_->content()->toFront();
        }
        // The frame comes in only if it has teasers itself and the registry still lists some.
        const bool teasers = frame_ && frame_->hasTeasers() && !eventManager->getLobbyTeaserList().empty();
        if (frame_ && frame_->content()) {
            const double shownX = deviceConfig->hasNotch() ? 87 : 73;
            // Out of the screen the frame (with its video-ad icon) is hidden,
            // so nothing off the screen waits for touches.
            if (teasers) frame_->content()->setVisible(true);
            engine::transition::to(frame_->content(),
                                   {.x = teasers ? shownX : kFrameHiddenX,
                                    .timeMs = kSlideMs,
                                    .easing = engine::easing::outQuad,
                                    .tag = kit::kLobbySlideTag,
                                    .onComplete = [teasers](engine::DisplayObject& slid) {
                                        if (!teasers) slid.setVisible(false);
                                    }});
        }
        // Without teasers the list takes over the room of the frame.
        if (list_) list_->enableFullMode(!teasers);
    };
    eventManager->addUpdateListener(kRegistryListener, listener);
    listener();
}

void MainLobbyScene::addVideoAdIcon(engine::Group& content) {
    videoAdIcon_ = VideoAdsComponentClass::create({.iconStyle = VideoAdsComponentClass::kGiftStyle});
    videoAdIcon_->setCallback([] { adManager->startVideoAd(false, AdManager::kTeaserUnit); });
    auto icon = videoAdIcon_->content();
    // The width is taken unscaled, so the scale is multiplied in: an icon 80 wide at 0.5 has a
    // half width of 20. The dots must then end left of its edge by the gap.
    const double halfWidth = icon->width() * kVideoAdIconScale / 2;
    icon->setScale(kVideoAdIconScale, kVideoAdIconScale);
    icon->setPosition(kVideoAdIconX, kVideoAdIconY);
    content.insert(icon);
    if (frame_) frame_->keepDotsLeftOf(kVideoAdIconX - halfWidth - kVideoAdIconGap);
}

// The icon sits inside the frame's content and goes first. Both pointers are emptied, so the call
// can be repeated.
void MainLobbyScene::dropTeaserFrame() {
    if (videoAdIcon_) videoAdIcon_->destroy();
    videoAdIcon_.reset();
    if (frame_) frame_->destroy();
    frame_.reset();
}

// Switches the list to a filter, with a fade if wanted and if there is a list to fade. A call
// during a running fade cancels it together with its timer, so only the latest filter is drawn and
// the earlier onComplete is not called.
void MainLobbyScene::filterGamesList(const std::string& filter, bool effect, std::function<void()> onComplete) {
    if (!view()) return;
    auto scroll = getScrollListView();
    if (scroll) engine::transition::cancel(*scroll);
    engine::runtime().cancelTimer(fadeTimer_);
    if (effect && scroll) {
        std::weak_ptr<int> alive = alive_;
        engine::transition::to(scroll, {.alpha = 0, .timeMs = kFilterFadeMs});
        fadeTimer_ = engine::runtime().performWithDelay(
            kFilterFadeMs, [this, alive, filter, effect, onComplete = std::move(onComplete)](const engine::TimerEvent&) {
                if (!alive.expired()) redraw(filter, effect, onComplete);
            });
        return;
    }
    redraw(filter, effect, onComplete);
}

// The frame goes back over the new list before onComplete runs; only then does drawTeaser replace
// it, so the callback still meets the old frame.
void MainLobbyScene::redraw(const std::string& filter, bool effect, const std::function<void()>& onComplete) {
    drawGamesList(filter, effect);
    if (frame_ && frame_->content()) frame_->content()->toFront();
    if (onComplete) onComplete();
    drawTeaser();
}

void MainLobbyScene::drawLobby(const std::string& filter, bool effect, std::function<void()> callback) {
    // The event data comes first, because the draw takes its teaser cells from the event manager.
    eventManager->reInitEventData(true);
    filterGamesList(filter, effect, std::move(callback));
}

// Draws nothing itself: the listener set in drawTeaser redraws the list when it is told and finds
// a new checksum.
void MainLobbyScene::reloadList() { eventManager->reInitEventData(); }

void MainLobbyScene::scrollToStart(bool toStart) {
    if (!list_) return;
    list_->scrollToStart(toStart);
}

// Renews one game's icon in place and does nothing while another scene is current. The list says
// for which row it asks, since the favourites row can use another module and size, and the record
// is looked up afresh.
void MainLobbyScene::refreshGame(const std::string& slug) {
    if (!list_ || !list_->view() || uiManager->getCurrentScene() != this) return;
    list_->refreshListIcon(slug, [this, slug](bool favouritesRow) { return entryFor(slug, favouritesRow); });
}

// Before the first draw there is no list; this and the getters below then answer null or nothing,
// which callers have to expect.
std::shared_ptr<LobbyItem> MainLobbyScene::getGameIcon(const std::string& slug) {
    return list_ ? list_->getGameIcon(slug) : nullptr;
}

std::optional<engine::Point> MainLobbyScene::getGamePosition(const std::string& slug) const {
    return list_ ? list_->getGamePosition(slug) : std::nullopt;
}

std::optional<engine::Point> MainLobbyScene::getPositionOfFirstGame() const {
    return list_ ? list_->getFirstGamePosition() : std::nullopt;
}

std::shared_ptr<engine::widgets::ScrollView> MainLobbyScene::getScrollListView() const {
    return list_ ? list_->getView() : nullptr;
}

std::shared_ptr<engine::Group> MainLobbyScene::getContainer() const { return list_ ? list_->getContainer() : nullptr; }

void registerMainLobbyScene(engine::SceneRegistry& registry) {
    // A second registration is ignored, and the first factory stays.
    if (registry.contains(kMainLobbyScene)) return;
    registry.add(kMainLobbyScene, [] { return std::make_unique<MainLobbyScene>(); });
}
