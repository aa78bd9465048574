#include "src/view/webview/webView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/WebView.h"
#include "engine/platform/url/Url.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/gamemanager/GameLaunch.h"
#include "src/manager/layoutManager.h"
#include "src/manager/riskyBarManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/GameViewTeaserComponentClass.h"
#include "src/view/derby/derbyManager.h"
#include "src/view/goldrush/goldrushManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/weblayer/webLayer.h"
#include "src/view/webview/JackpotBadge.h"
#include "src/view/webview/SlotSide.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/Globals.h"

namespace jr = engine::json;

namespace {
constexpr double kNotchInset = 28;
// The side bar's cards: their height, and how far below the visible centre
// their middle lies.
constexpr double kTeaserBarHeight = 300, kTeaserBarDrop = 8;
constexpr double kRiskyBarHalfWidth = 30;
// The task panel's top centre: from the visible right edge, under the main bar.
constexpr double kTaskPanelRightInset = 78, kTaskPanelTop = 54;
// A change of the room beside the page smaller than this lays nothing out.
constexpr double kRoomTolerance = 0.5;
}

GameWebViewScene::~GameWebViewScene() { close(); }

// Beside the page while the registry lists in-game teasers: at the left
// edge (clear of a notch), a little below the visible centre.
void GameWebViewScene::showTeaserBar() {
    removeTeaserBar();
    if (eventManager->getGameViewTeaserList().empty()) return;
    teaserBar_ = GameViewFrameClass::create(0, [this] { updateWebViewRect(); });
    view()->insert(teaserBar_->content());
    updateWebViewRect();
}

// A race frame in the top bar hangs below it: the bar then moves into the
// room under the frame and is drawn smaller to fit it, so that the frame
// hides no part of a card.
void GameWebViewScene::placeTeaserBar() {
    if (!teaserBar_) return;
    const auto& m = engine::displayMetrics();
    const double frame = raceFrameOffsetTop();
    const double top = layoutManager->getTop() + MainBarClass::kHeight + frame;
    const double bottom = layoutManager->getBottom();
    double y = layoutManager->getCenterY() + kTeaserBarDrop, scale = 1;
    if (frame > 0) {
        scale = std::clamp((bottom - top) / kTeaserBarHeight, 0.1, 1.0);
        y = (top + bottom) / 2;
    }
    auto& content = *teaserBar_->content();
    content.setScale(scale, scale);
    content.setPosition(m.screenOriginX + teaserBarInset(), y);
    // The flags keep clear of the top bar and the frame; the bar measures
    // their room in its own, scaled units.
    const double margin = 2;
    teaserBar_->fitFlagsTo(y - (y - top - margin) / scale, y + (bottom - y) / scale);
}

double GameWebViewScene::teaserBarInset() const { return deviceConfig->hasNotch() ? kNotchInset : 0; }

void GameWebViewScene::removeTeaserBar() {
    if (auto bar = std::move(teaserBar_)) bar->destroy();
}

void GameWebViewScene::show(engine::ScenePhase phase, const nlohmann::json& params) {
    if (phase != engine::ScenePhase::Will) return;
    posX_.reset();
    posY_.reset();
    if (jr::field(params, "posX").is_number() && jr::field(params, "posY").is_number()) {
        posX_ = params["posX"].get<double>();
        posY_ = params["posY"].get<double>();
    }
    bottomMargin_ = jr::getNumber(params, "bottomMargin", 0, "webView");
    const std::string slug = jr::getString(params, "gameId", "", "webView");
    open(jr::getString(params, "link", "", "webView"), slug, !slug.empty());
    showJackpotBadge(slug);
    showTeaserBar();
    showRiskyBar();
    showTaskPanel();
    showRaceTrack();
    followRoom();
}

// While a race runs, its track stands around the page, under the teaser
// bar: a panel the bar opens beside the slot (the journey's tasks) stays
// usable.
void GameWebViewScene::showRaceTrack() {
    removeRaceTrack();
    if (!slotRaceManager.exists()) return;
    if (!raceLayer_ || raceLayer_->isRemoved()) {
        raceLayer_ = kit::_newGrp();
        const int bar = teaserBar_ ? view()->indexOf(*teaserBar_->content()) : -1;
        view()->insert(bar < 0 ? engine::Group::kOnTop : static_cast<std::size_t>(bar), raceLayer_);
    }
    raceTrack_ = slotRaceManager->createTrack(*raceLayer_);
    if (raceTrack_) raceTrack_->show();
    updateWebViewRect();
}

void GameWebViewScene::removeRaceTrack() {
    if (auto track = std::move(raceTrack_)) track->destroy();
}

void GameWebViewScene::showJackpotBadge(const std::string& slug) {
    removeJackpotBadge();
    if (slug.empty()) return;
    jackpotBadge_ = JackpotBadge::create(dataManager->getGameBySlug(slug));
    if (!jackpotBadge_) return;
    view()->insert(jackpotBadge_->view());
    updateWebViewRect();
}

void GameWebViewScene::removeJackpotBadge() {
    if (auto badge = std::move(jackpotBadge_)) badge->destroy();
}

// The room a running race's frame keeps free above the page. The slot
// race's track stands around the page instead, and takes its room there.
double GameWebViewScene::raceOffsetTop() { return raceFrameOffsetTop(); }

double GameWebViewScene::raceFrameOffsetTop() {
    const double gold = goldrush.exists() ? goldrush->getOffsetTop() : 0;
    return std::max(gold, derby.exists() ? derby->getOffsetTop() : 0.0);
}

// The welcome tutorial's task panel, at the top right of the visible screen:
// the left belongs to the side bar's cards.
void GameWebViewScene::showTaskPanel() {
    taskPanel_.reset();
    if (!tutorialLinks->isActive()) return;
    auto panelGroup = kit::_newGrp(view());
    const auto& m = engine::displayMetrics();
    panelGroup->setPosition(m.screenOriginX + m.actualContentWidth - kTaskPanelRightInset,
                            m.screenOriginY + kTaskPanelTop);
    taskPanelGroup_ = panelGroup;
    taskPanel_ = tutorialLinks->createTaskPanel(*panelGroup);
    // The task and its pointer must stay in sight: the page gives way.
    slotside::keepClear(panelGroup, slotside::Edge::Right);
}

// In the room the event keeps free right of the page, a little below the
// visible centre.
void GameWebViewScene::showRiskyBar() {
    auto bar = riskyBarManager->createRiskyBar();
    if (!bar) return;
    view()->insert(bar);
    const auto& m = engine::displayMetrics();
    const double freeRight = eventManager->getWebviewFreeZone().second;
    const double right = m.screenOriginX + m.actualContentWidth;
    bar->setPosition(right - (freeRight > 0 ? freeRight / 2 : kRiskyBarHalfWidth), layoutManager->getCenterY() + 30);
}

void GameWebViewScene::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will) return;
    engine::runtime().removeFrameListener(std::exchange(frameListener_, {}));
    close();
    removeTeaserBar();
    removeTaskPanel();
    removeRaceTrack();
    removeJackpotBadge();
    riskyBarManager->destroyRiskyBar();
    // The launch blocked the web layer for the game; the game is over.
    webLayer->blockLayer(false);
    gameLaunch->removeGameLoadingIcon();
}

void GameWebViewScene::removeTaskPanel() {
    taskPanel_.reset();
    if (auto group = std::move(taskPanelGroup_)) group->removeSelf();
}

void GameWebViewScene::destroy() {
    engine::runtime().removeFrameListener(std::exchange(frameListener_, {}));
    close();
    removeTeaserBar();
    removeTaskPanel();
    removeRaceTrack();
    removeJackpotBadge();
    riskyBarManager->destroyRiskyBar();
    engine::Scene::destroy();
}

void GameWebViewScene::open(const std::string& url, const std::string& slug, bool countStart) {
    close();
    // The page runs with the player's session: every page it is given, the
    // first and each reload, passes the one address rule.
    if (!kit::address::isUsable(url, kit::address::Use::Page, "game page \"" + slug + "\"")) {
        pageSettled();
        return;
    }
    link_ = url;
    gameSlug_ = slug;
    webView_ = engine::platform::WebView::create(0, 0, 0, 0);
    webView_->setOwner(view());
    pageListener_ = webView_->addUrlRequestListener([this](const engine::platform::UrlRequestEvent& event) {
        if (event.errorCode != 0) {
            engine::log::warn(fmt::format("webView: the game page failed ({}: {}): {}", event.errorCode,
                                          event.errorMessage, engine::platform::urlForTrace(event.url)));
            pageSettled();
        } else if (event.type == "loaded") {
            pageSettled();
        }
    });
    updateWebViewRect();
    webView_->request(url);
    if (countStart) {
        dataManager->increaseGameStarts();
        dataManager->addLastPlayedGame(slug);
    }
}

void GameWebViewScene::close() {
    if (!webView_) return;
    auto view = std::move(webView_);
    view->removeUrlRequestListener(pageListener_);
    pageListener_ = {};
    view->removeSelf();
}

// The page shows (or will not): the loading icon's blocker goes, and the
// player may leave at once.
void GameWebViewScene::pageSettled() {
    gameLaunch->removeGameLoadingIcon();
    if (uiManager->isGameWebViewOnTop()) uiManager->unblockSceneChanges();
}

void GameWebViewScene::hideWebView() {
    if (webView_) webView_->setVisible(false);
}

void GameWebViewScene::showWebView(bool) {
    if (webView_) webView_->setVisible(true);
}

void GameWebViewScene::reloadContent() {
    if (webView_) webView_->reload();
}

void GameWebViewScene::reloadFullSceneWithUrl(const std::string& url, const std::string& gameSlug) {
    open(url, gameSlug, !gameSlug.empty());
}

void GameWebViewScene::reloadFullScene() { open(link_, gameSlug_, false); }

std::array<double, 4> GameWebViewScene::getWebViewTransform() const {
    if (!webView_) return {0, 0, 0, 0};
    return {webView_->x(), webView_->y(), webView_->width(), webView_->height()};
}

void GameWebViewScene::updateWebViewRect() {
    placeTeaserBar();
    if (!webView_) return;
    const auto& m = engine::displayMetrics();
    const slotroom::Box screen{m.screenOriginX, m.screenOriginY, m.screenOriginX + m.actualContentWidth,
                               m.screenOriginY + m.actualContentHeight};
    const auto taken = roomTaken();
    auto page = slotroom::place(screen, taken);
    trackRoom_ = raceTrack_ && raceTrack_->takesRoom();
    if (trackRoom_) {
        // A race's track frames the page. It stands where the top bar and
        // the race frames leave room, whatever banner drops over it for a
        // while: the page inside it gives way below the banner alone.
        slotroom::Taken fixed = taken;
        fixed.top = fixedTop();
        const double bannerTop = page.top;
        page = slotroom::place(screen, fixed);
        raceTrack_->fitPage(page.left, page.top, page.right, page.bottom);
        page.top = std::min(std::max(page.top, bannerTop), page.bottom);
    }
    const double x = posX_.value_or(page.left);
    const double y = posY_.value_or(page.top);
    webView_->setPosition(x, y);
    // The jackpot strip lies under the page, where the page leaves it room.
    const double strip = jackpotBadge_ ? JackpotBadge::kHeight : 0;
    webView_->setSize(std::max(0.0, page.right - x), std::max(0.0, page.bottom - y));
    if (jackpotBadge_) {
        jackpotBadge_->placeAt(webView_->x() + webView_->width() / 2, page.bottom + strip / 2, webView_->width());
    }
    if (slotRaceManager.exists()) {
        slotRaceManager->onSlotStarted(webView_->x(), webView_->y(), webView_->width(), webView_->height());
    }
    if (derby.exists()) derby->onSlotStarted(webView_->x(), webView_->y(), webView_->width(), webView_->height());
    if (goldrush.exists()) goldrush->onSlotStarted(webView_->x(), webView_->y(), webView_->width(), webView_->height());
}

// Everything beside the page at once: the side bar (in either of its modes,
// at its full width even while a race frame draws it smaller), the room
// the events ask for, the panels, tabs and banners that are marked to stay
// in view, the race frames under the top bar and the competition's insets.
slotroom::Taken GameWebViewScene::roomTaken() {
    marked_ = markedRoom();
    const auto& marked = marked_;
    const auto [freeLeft, freeRight] = eventManager->getWebviewFreeZone();
    const double barRoom = teaserBar_ ? teaserBarInset() + teaserBar_->getWidth() : 0;
    const double frameRight = std::max(goldrush.exists() ? goldrush->getOffsetRight() : 0.0,
                                       derby.exists() ? derby->getOffsetRight() : 0.0);
    const auto insets = competitionInsets();
    slotroom::Taken taken;
    taken.left = std::max({freeLeft, barRoom, marked.left}) + insets.left;
    taken.right = std::max({freeRight, marked.right, frameRight}) + insets.right;
    taken.top = std::max(fixedTop(), marked.top);
    taken.bottom = bottomMargin_ + insets.bottom + (jackpotBadge_ ? JackpotBadge::kHeight : 0);
    return taken;
}

// What the marked panels, tabs and banners take now.
slotroom::Taken GameWebViewScene::markedRoom() {
    const auto& m = engine::displayMetrics();
    const slotroom::Box screen{m.screenOriginX, m.screenOriginY, m.screenOriginX + m.actualContentWidth,
                               m.screenOriginY + m.actualContentHeight};
    return slotside::measure(screen, m.screenOriginY + mainBar->getTopBarHeight());
}

// Below the top bar, the race frames hanging from it and the competition's inset.
double GameWebViewScene::fixedTop() {
    return mainBar->getTopBarHeight() + competitionInsets().top + raceOffsetTop();
}

// Panels slide in and out and banners drop and rise without telling the
// scene: each frame it looks whether the room they take has changed and, if
// so, lays the page out again, so the page follows them. (What else takes
// room, the side bar, the events' zones and the race frames, asks for a
// layout when it changes.)
void GameWebViewScene::followRoom() {
    engine::runtime().removeFrameListener(std::exchange(frameListener_, {}));
    frameListener_ = engine::runtime().addFrameListener(*view(), [this](const engine::FrameEvent&) {
        if (!webView_) return;
        const auto now = markedRoom();
        const auto moved = [](double a, double b) { return std::fabs(a - b) > kRoomTolerance; };
        const bool track = raceTrack_ && raceTrack_->takesRoom();
        if (moved(now.left, marked_.left) || moved(now.top, marked_.top) || moved(now.right, marked_.right) ||
            moved(now.bottom, marked_.bottom) || track != trackRoom_) {
            updateWebViewRect();
        }
    });
}

// While the competition's display is in view the page leaves it the room
// its scenario asks for; a page not aligned to the bottom gives up as much
// below as above.
GameWebViewScene::Insets GameWebViewScene::competitionInsets() {
    if (!Rivozadiravi2.exists() || !Rivozadiravi2->isInGameVisible()) return {};
    const auto value = [](const char* key) {
        return jsonvalues::toNumber(Rivozadiravi2->getScenarioConfigValue(key)).value_or(0);
    };
    Insets insets{value("INGAME_TOP_PADDING"), value("INGAME_LEFT_PADDING"), value("INGAME_RIGHT_PADDING"), 0};
    if (Rivozadiravi2->getScenarioConfigValue("INGAME_BOTTOM_ALIGNED") != true) insets.bottom = insets.top;
    return insets;
}

void registerGameWebViewScene(engine::SceneRegistry& registry) {
    registry.add(GameWebViewScene::kModule, [] { return std::make_unique<GameWebViewScene>(); });
}
