/*
 * Builds the screen's frame once per opening, swaps one tab's page at a time inside the scroll
 * view and moves the bars as the offset changes. init() builds the frame, then the first tab, then
 * draws the controller's state; later changes arrive through a listener that calls redraw().
 * Scroll events and finished jumps both end in barLayout(), which works out from the collapse and
 * the open tab what the side views show. Challenges open through a short timer, while the other
 * windows take turns in one slot. Callbacks that reach the overlay hold it weakly, and destroy()
 * drops listener, timer and views before the base class closes.
 */
#include "src/view/roadtovegasv2/overlay.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "src/view/roadtovegasv2/component/faq.h"
#include "src/view/roadtovegasv2/component/filter.h"
#include "src/view/roadtovegasv2/component/map.h"
#include "src/view/roadtovegasv2/component/mapspot.h"
#include "src/view/roadtovegasv2/component/maptop.h"
#include "src/view/roadtovegasv2/component/navigation.h"
#include "src/view/roadtovegasv2/overlays/challenge/challenge.h"
#include "src/view/roadtovegasv2/overlays/restart.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using engine::widgets::ScrollDirection;
using engine::widgets::ScrollPhase;
namespace jr = engine::json;
using V2 = RoadToVegasV2Overlay;

namespace {

// A list starts at 200 + 20 = 220. After a jump to -180 it stands at 40, again 20 below the button
// row, which has moved from 200 to 20. The help page starts at 310 + 50 = 360.
constexpr double kListOffset = 20, kHelpOffset = 50;
// A list starts just below the side buttons' row under the shown top bar, so
// its header shows under the top bar and, once the bar has collapsed (the
// content jumped up by the collapse), right under the buttons' upper row:
// the map's offset would leave the list below the screen at first and half
// the screen empty once collapsed.
constexpr double kBackdropAlpha = 0.6;

// The ids travel as text: the bar hands one back to selectTab(), which turns it into a number
// again through tabOf().
std::vector<RoadToVegasMapTop::Tab> tabList() {
    auto tab = [](int id, const char* slug, const char* icon) {
        return RoadToVegasMapTop::Tab{std::to_string(id), kit::S_(slug), roadToVegasV2Asset(icon)};
    };
    return {tab(V2::NAVI_ID_RTV, "journeyv2.top_navi_map", "/map_top/ico_vegas"),
            tab(V2::NAVI_ID_RANG, "journeyv2.top_navi_rang", "/map_top/ico_top_player"),
            tab(V2::NAVI_ID_TOP, "journeyv2.top_navi_topplayer", "/map_top/ico_leaderboard"),
            tab(V2::NAVI_ID_HELP, "journeyv2.top_navi_help", "/map_top/ico_help")};
}

// A value that gives no number counts as 0, so a reward window can still be built from an
// incomplete record.
double numberAt(const json& record, const char* path) { return jsonvalues::toNumber(jr::field(record, path)).value_or(0); }

}  // namespace

// A number outside the four ids is not turned away here: buildTab() draws the map for whatever is
// neither a list nor the help page.
int V2::tabOf(const json& value) {
    const auto n = jsonvalues::toNumber(value);
    return n ? static_cast<int>(engine::json::wholeNumber(*n, NAVI_ID_RTV, engine::json::range::kInt)) : NAVI_ID_RTV;
}

// Two things are watched because the same overlay object can be opened again. The overlay may
// still live while the tween group of the showing that made the callback is gone, and then a late
// reply is dropped instead of acting on the new showing. A callback made while there is no tween
// group never runs. The locked pointer keeps the overlay alive until `then` returns, even if
// `then` closes it.
std::function<void()> V2::whileOpen(std::function<void(V2&)> then) {
    std::weak_ptr<Overlay> self = weak_from_this();
    std::weak_ptr<TweenGroup> showing = tweenGroup();
    return [self, showing, then = std::move(then)] {
        auto held = self.lock();
        if (!held || !showing.lock()) return;
        auto& overlay = static_cast<V2&>(*held);
        if (overlay.isDestroyed()) return;
        then(overlay);
    };
}

// --- Opening and closing ---------------------------------------------------------------------------

void V2::init(const OverlayParams& params) {
    setDarkenerAlpha(kBackdropAlpha);
    BaseOverlay::init(params);
    // No tab has the id -1, so the selectTab() below builds a page instead of taking the call for
    // a second tap on the open tab. The far-off last offset likewise keeps the first scroll event
    // from being skipped as unchanged.
    tab_ = -1;
    jumping_ = false;
    topShown_ = true;
    lastOffset_ = -99999;
    lastDirection_ = ScrollDirection::None;
    lists_.setKind(RoadToVegasManager::FILTER_NONE);
    const int tab = tabOf(params.data().contains("startView") ? params.data()["startView"] : json());
    buildFrame();
    // The tab has to exist before redraw(), which fills only the parts that are there. The
    // listener is added after that, keyed by `this`, the same key destroy() removes it with.
    selectTab(std::to_string(tab));
    redraw();
    roadToVegasManager->addListenerCallback(this, whileOpen([](V2& o) { o.redraw(); }));
    // Both checks load into the one slot, so a month win, checked second, takes the place of a
    // star-goal win.
    starGoalCheck();
    monthWinnerCheck();
    soundManager->playSFX(roadToVegasV2Asset("/sounds/funk_loop"), {}, soundManager->getVolume() - 0.2);
    present();
}

void V2::buildFrame() {
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    // Everything below is placed in screen coordinates, as the windows over
    // the tabs place themselves.
    frame_ = kit::_newGrp(content());
    frame_->setPosition(-kit::_screenCenterX(), -kit::_screenCenterY());
    auto backdrop = engine::Rect::create(frame_.get(), w / 2, h / 2, w, h);
    backdrop->setFill(kit::Utils::toPaint(kit::Utils::gradient("ab3761", "331d3d")));
    scroll_ = engine::widgets::ScrollView::create(
        frame_.get(), {.left = 0,
                       .top = 0,
                       .width = w,
                       .height = h,
                       .horizontalLocked = true,
                       .scrollBar = false,
                       .listener = [weak = std::weak_ptr<Overlay>(weak_from_this())](
                                       const engine::widgets::ScrollEvent& e) {
                           // The overlay owns the scroll view, and the scroll view holds this
                           // listener. A strong pointer here would close a circle and neither
                           // would ever be freed.
                           if (auto self = weak.lock()) static_cast<V2&>(*self).onScroll(e);
                       }});
    scroll_->setName("roadtovegasv2.scroll");

    filterButton_ = RoadToVegasNaviButton::filter(whileOpen([](V2& o) { o.pressFilterButton(); }));
    stars_ = RoadToVegasStarCountInfo::init();
    std::weak_ptr<Overlay> weak = weak_from_this();
    // True means go to the top and show the bar; false means go down just far enough to collapse
    // it.
    backToTop_ = RoadToVegasNaviButton::backToTop([weak](bool up) {
        auto self = weak.lock();
        if (!self) return;
        auto& o = static_cast<V2&>(*self);
        if (up) return o.jumpTo(0, true);
        o.jumpTo(JUMP_DOWN, false);
    });
    // Filter button and star count share the left place, since barLayout() never shows both. Half
    // the width is added because the views are placed by their middle: one 100 wide goes to x = 25
    // + 50 = 75.
    for (const auto& left : {filterButton_->getView(), stars_->getView()}) {
        frame_->insert(left);
        left->setPosition(kSideInset + left->width() / 2, kRowCollapsed);
    }
    frame_->insert(backToTop_->getView());
    backToTop_->getView()->setPosition(w - kSideInset - backToTop_->getView()->width() / 2, kRowCollapsed);

    top_ = RoadToVegasMapTop::init({.width = w,
                                    .naviConf = tabList(),
                                    .onNaviTouchCallback =
                                        [weak](const std::string& id) {
                                            if (auto self = weak.lock()) static_cast<V2&>(*self).selectTab(id);
                                        },
                                    .onPressMainButton =
                                        [weak](bool restart) {
                                            if (auto self = weak.lock()) static_cast<V2&>(*self).onMainButton(restart);
                                        }});
    // The bar stands at the very top: its tallest part, the background, starts at the screen's edge.
    const auto topBox = top_->getView()->contentBounds();
    frame_->insert(top_->getView());
    // A box that begins at -40 puts the bar at y = 40, so its upper edge lands on 0.
    top_->getView()->setPosition(w / 2, topBox.isEmpty() ? 0.0 : -topBox.yMin);

    // The old challenge, or one still waiting on its timer, is removed first, because
    // showChallenge() does nothing while a timer is pending. Stage 0 asks for the running stage.
    infoBar_ = RoadToVegasInfoBarV2::init(whileOpen([](V2& o) {
        o.removeChallenge();
        o.showChallenge(0);
    }));
    frame_->insert(infoBar_->getView());
    infoBar_->getView()->setPosition(w / 2, h);

    subGroup_ = kit::_newGrp(frame_);
    // No tab exists yet, so this only sets a starting state; selectTab() calls it again once the
    // page is built.
    barLayout(false);
}

void V2::destroy() {
    // The listener goes first, so no report from the controller reaches a half-emptied overlay.
    // The timer must be stopped while the tween group is still there, so BaseOverlay::destroy()
    // comes last. Each part is checked and then reset, which lets this run on an overlay that was
    // never fully built.
    roadToVegasManager->removeListenerCallback(this);
    if (challengeTimer_ && tweenGroup()) tweenGroup()->stopTimer(challengeTimer_);
    challengeTimer_ = {};
    destroySubOverlay();
    removeChallenge();
    if (leaving_) leaving_->destroy();
    leaving_.reset();
    soundManager->stopAll();
    if (countdown_) countdown_->destroy();
    countdown_.reset();
    if (scroll_) scroll_->removeSelf();
    scroll_.reset();
    clearTab();
    for (auto* bar : {&infoBar_}) {
        if (*bar) (*bar)->destroy();
        bar->reset();
    }
    if (top_) top_->destroy();
    top_.reset();
    for (auto* button : {&backToTop_, &filterButton_}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    if (stars_) stars_->destroy();
    stars_.reset();
    frame_.reset();
    subGroup_.reset();
    tab_ = -1;
    jumping_ = false;
    lists_.setKind(RoadToVegasManager::FILTER_NONE);
    BaseOverlay::destroy();
}

// --- Tabs ------------------------------------------------------------------------------------------

void V2::clearTab() {
    // An open or waiting challenge does not outlive the tab it was opened over. The components are
    // destroyed before the page group that holds their views, and the pointers must end up null,
    // because barLayout() and redraw() take a set pointer to mean that the tab is open.
    removeChallenge();
    if (map_) map_->destroy();
    map_.reset();
    for (auto* list : {&ranking_, &topPlayers_}) {
        if (*list) (*list)->destroy();
        list->reset();
    }
    if (help_) help_->destroy();
    help_.reset();
    if (page_) page_->removeSelf();
    page_.reset();
}

// Switching tabs follows a fixed order. The old page and the window in the slot go first, because
// building a list tab loads its own filter into that slot. barLayout() comes after buildTab(),
// since it asks the new map or help page whether it is showing.
void V2::selectTab(const std::string& id) {
    if (isDestroyed() || !scroll_) return;
    const int tab = tabOf(json(id));
    if (tab != tab_) {
        clearTab();
        destroySubOverlay();
        page_ = kit::_newGrp();
        scroll_->insert(page_);
        buildTab(tab);
        tab_ = tab;
        barLayout(false);
    } else {
        // Re-tapping the open tab collapses the top bar.
        jumpTo(JUMP_DOWN, false);
    }
    if (top_) top_->setNaviBarFocus(id);
}

// Fills the fresh, empty page_ that selectTab() has just put into the scroll view. At most one of
// map_, ranking_, topPlayers_ and help_ is set afterwards.
void V2::buildTab(int tab) {
    const double w = kit::_screenWidth();
    if (tab == NAVI_ID_RANG || tab == NAVI_ID_TOP) {
        const bool ranking = tab == NAVI_ID_RANG;
        const std::string kind = ranking ? RoadToVegasManager::FILTER_LEADER_BOARD : RoadToVegasManager::FILTER_TOP_PLAYER;
        auto list = RoadToVegasLeaderboard::init(
            ranking ? RoadToVegasList::rankingColumns() : RoadToVegasList::topPlayerColumns(), kRowShown + kListOffset,
            w);
        (ranking ? ranking_ : topPlayers_) = list;
        list->fetchPicturesIn(scroll_);
        page_->insert(list->getView());
        // The kind must be set before loadFilter(), which reads it to fetch the matching filter
        // data, and before rows arrive, since reinsertPage() picks the list by it.
        lists_.setKind(kind);
        lists_.setView(kind, list);
        lists_.onApplied = whileOpen([](V2& o) { o.reinsertPage(); });
        // Without a held state the controller has no filters and no list is asked for.
        if (!roadToVegasManager->getFilterData(kind).is_null()) lists_.requestDefault();
        loadFilter();
        page_->setScale(1, 1);
        backToTop_->switchText("leaderboard");
    } else if (tab == NAVI_ID_HELP) {
        help_ = RoadToVegasFaq::init(kTopOffset + kHelpOffset, w);
        // The page is built about its middle: it stands in the screen's middle.
        help_->getView()->setX(w / 2);
        page_->insert(help_->getView());
        help_->show(true);
        page_->setScale(1, 1);
        backToTop_->switchText("help");
    } else {
        map_ = RoadToVegasMapComponent::init(
            {.yPos = kTopOffset, .onPressSpotCallback = [weak = std::weak_ptr<Overlay>(weak_from_this())](std::int64_t stage) {
                 if (auto self = weak.lock()) static_cast<V2&>(*self).onSpot(stage);
             }});
        page_->insert(map_->getView());
        map_->show(true);
        // The whole page is scaled so the map is one unit wider than the screen: a map 800 wide on
        // a screen of 1000 gets 1001 / 800 = 1.25125. A map without a width keeps scale 1, which
        // avoids a division by zero.
        const double mapWidth = map_->getView()->width();
        const double scale = mapWidth > 0 ? (w + 1) / mapWidth : 1;
        page_->setScale(scale, scale);
        backToTop_->switchText("map");
    }
    // Measured last, when the page has both its content and its final scale.
    scroll_->measureContent();
}

void V2::reinsertPage() {
    // The scroll view measures the list's new rows.
    if (!scroll_ || !page_) return;
    // With any kind but top players the ranking list is taken; if that is null, just the page
    // itself is put in again.
    auto list = lists_.kind() == RoadToVegasManager::FILTER_TOP_PLAYER ? topPlayers_ : ranking_;
    if (list) page_->insert(list->getView());
    scroll_->insert(page_);
}

double V2::mapContentScale() const { return page_ ? page_->xScale() : 1; }

// --- Scrolling -------------------------------------------------------------------------------------

void V2::onScroll(const engine::widgets::ScrollEvent& event) {
    // The content's y is 0 at the top and falls as the page moves up, so -180 means scrolled down
    // by 180. Phases other than these three leave the bars alone.
    if (event.phase != ScrollPhase::Began && event.phase != ScrollPhase::Moved && event.phase != ScrollPhase::Ended) {
        return;
    }
    const double y = event.content.y;
    // An event at an unchanged offset still counts when the direction has turned, because the snap
    // below depends on it. An event without a direction keeps the last one, so the end of a touch
    // can still tell which way the page was going.
    const bool turned = event.direction != ScrollDirection::None && event.direction != lastDirection_;
    if (y == lastOffset_ && !turned) return;
    if (event.direction != ScrollDirection::None) lastDirection_ = event.direction;
    // The bar shows from -10 upwards: -5 shows it, -11 collapses it, and a page pulled below its
    // top (y above 0) shows it too.
    const bool showTop = y >= kShowTop;
    if (top_) top_->show(showTop);
    topShown_ = showTop;
    barLayout(!showTop);
    // A page let go between -190 and 0 does not stay half way. Released at -100 while moving up it
    // goes on to -180 and collapses the bar; moving down it returns to 0. At -250 it is left where
    // it is, and at exactly -180 jumpTo() finds nothing to do for an upward move.
    if (event.phase == ScrollPhase::Ended && y >= kSnapFrom && y <= 0) {
        if (lastDirection_ == ScrollDirection::Up) {
            jumpTo(JUMP_DOWN, false);
        } else if (lastDirection_ == ScrollDirection::Down) {
            jumpTo(0, true);
        }
    }
    lastOffset_ = y;
}

void V2::jumpTo(double offset, bool showTop) {
    // One jump runs at a time, and a second request is dropped, not queued. A jump to the present
    // offset ends here too and leaves the bars as they are.
    if (isDestroyed() || !scroll_ || jumping_) return;
    if (scroll_->contentPosition().y == offset) return;
    // Set before the scroll starts, so a completion that came at once would still be the last to
    // write it. On completion the bars are put into the state asked for, whatever the scroll
    // events on the way made of them.
    jumping_ = true;
    scroll_->scrollToPosition({.y = offset, .timeMs = kJumpMs, .onComplete = whileOpen([showTop](V2& o) {
                                   if (o.top_) o.top_->show(showTop);
                                   o.topShown_ = showTop;
                                   o.barLayout(!showTop);
                                   o.jumping_ = false;
                               })});
}

void V2::slide(const std::shared_ptr<engine::DisplayObject>& view, double y, bool animated) {
    if (!view) return;
    // A slide still running would go on writing y, so it is cancelled even when the view is to be
    // placed at once.
    tweenGroup()->cancel(view);
    if (!animated) return view->setY(y);
    tweenGroup()->to(view, {.y = y, .timeMs = kSlideMs, .easing = engine::easing::outSine});
}

// On the map the star count shows, and the info bar joins it once the top is collapsed. On the
// lists the filter button shows instead, and on the help page neither. The back button shows on
// each tab. A hidden star count is placed without a slide.
void V2::barLayout(bool collapsed) {
    const bool mapShows = map_ && map_->isShowing();
    const bool helpShows = help_ && help_->isShowing();
    if (infoBar_) infoBar_->show(mapShows && collapsed);
    const double y = collapsed ? kRowCollapsed : kRowShown;
    if (backToTop_) {
        backToTop_->switchTo(collapsed);
        backToTop_->show(true);
        slide(backToTop_->getView(), y, true);
    }
    if (filterButton_) {
        filterButton_->show(!mapShows && !helpShows);
        slide(filterButton_->getView(), y, true);
    }
    if (stars_) {
        stars_->show(mapShows);
        slide(stars_->getView(), y, mapShows);
    }
}

// --- The sub-overlay slot ----------------------------------------------------------------------------

void V2::loadSubOverlay(SubOverlay next) {
    // `next` is held by value, so the new window is safely in hand while the old one is destroyed.
    destroySubOverlay();
    sub_ = std::move(next);
    if (sub_.view && subGroup_) {
        subGroup_->insert(sub_.view);
    }
}

void V2::destroySubOverlay() {
    // The slot is emptied before the window's own destroy runs, so a call back into this method
    // from there finds nothing to destroy a second time. The explicit reset is needed because a
    // moved-from string or function has no promised content.
    auto gone = std::move(sub_);
    sub_ = {};
    if (gone.destroy) gone.destroy();
}

void V2::pressFilterButton() {
    // Only the filter fills in `show`; with another window in the slot, or none, a press does
    // nothing.
    if (sub_.show) sub_.show();
}

void V2::loadFilter() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto filter = RoadToVegasFilter::init(roadToVegasManager->getFilterData(lists_.kind()), [weak](const json& values) {
        auto self = weak.lock();
        if (self && !static_cast<V2&>(*self).isDestroyed()) static_cast<V2&>(*self).lists_.requestSearch(values);
    });
    // The two functions hold the filter strongly, so the slot is what keeps it alive, and emptying
    // the slot lets it go.
    loadSubOverlay({OVERLAY_FILTER, filter->getView(), [filter] { filter->show(); }, [filter] { filter->destroy(); }});
}

void V2::loadRestart() {
    auto& rtv = *roadToVegasManager;
    // One reply handler serves both ways of paying: it draws the new state and enables the main
    // button again. Closing the window without buying only enables the button.
    auto afterReply = whileOpen([](V2& o) {
        o.redraw();
        if (o.top_) o.top_->startButtonEnable(true);
    });
    auto restart = RoadToVegasRestart::init(
        {.price = rtv.getRestartPrice(),
         .showRealPrice = rtv.getRoadToVegasResetReal(),
         .chips = rtv.getRestartChipPrice(),
         .onBuyCallback =
             [afterReply](const std::string& button) {
                 if (button == RoadToVegasRestart::PRESS_CHIPS) return roadToVegasManager->purchaseRtvRestartByChips(afterReply);
                 if (button == RoadToVegasRestart::PRESS_REAL) roadToVegasManager->purchaseRtvRestart(afterReply);
             },
         .closeLayerCallback = whileOpen([](V2& o) {
             if (o.top_) o.top_->startButtonEnable(true);
         })});
    loadSubOverlay({OVERLAY_RESTART, restart->getView(), {}, [restart] { restart->destroy(); }});
}

void V2::starGoalCheck() {
    auto& rtv = *roadToVegasManager;
    if (!rtv.isStarGoalCollectAble()) return;
    const json* goal = rtv.getCollectAbleStarGoal();
    if (!goal) return;
    // The id is copied because the callback runs later, when the controller's record may have
    // changed. It goes back to the controller in its own form, while the window gets a whole
    // number, or -1 if there is none.
    const json id = jr::field(*goal, "starGoalId");
    auto win = RoadToVegasStarGoalWin::init(
        {.chips = numberAt(jr::field(*goal, "reward"), "chips"),
         .stars = numberAt(*goal, "goal"),
         .starGoalId = engine::json::wholeNumber(jsonvalues::toNumber(id).value_or(-1), -1),
         .onBuyCallback = [again = whileOpen([](V2& o) { o.starGoalCheck(); }), id](std::int64_t) {
             roadToVegasManager->collectStarGoal(id, again);
         }});
    loadSubOverlay({OVERLAY_STARGOALWIN, win->getView(), {}, [win] { win->destroy(); }});
    // reward_ is weak: the slot owns the window, and rewardWindow() gives null once it is gone.
    reward_ = win;
}

void V2::monthWinnerCheck() {
    const json* entry = roadToVegasManager->getMonthWinnerData();
    if (!entry) return;
    auto options = RoadToVegasStarGoalWin::monthOptionsOf(*entry);
    options.onBuyCallback = [](double goal, const std::string& cluster) {
        roadToVegasManager->collectRanking(goal, cluster);
    };
    auto win = RoadToVegasStarGoalWin::initMonth(std::move(options));
    loadSubOverlay({OVERLAY_MONTHWIN, win->getView(), {}, [win] { win->destroy(); }});
    reward_ = win;
}

// --- Challenges, the main button and the redraw ---------------------------------------------------------

void V2::removeChallenge() {
    // Covers both stages of a challenge: one still waiting on the timer and one already open.
    // Clearing the handle matters, because showChallenge() refuses to start while it is set.
    if (challengeTimer_ && tweenGroup()) tweenGroup()->stopTimer(challengeTimer_);
    challengeTimer_ = {};
    if (challenge_) challenge_->destroy();
    challenge_.reset();
}

void V2::showChallenge(std::int64_t stage) {
    if (isDestroyed()) return;
    if (stage == 0) stage = roadToVegasManager->getActiveStageId().value_or(0);
    // Without a running stage there is nothing to open. While a timer is pending the first request
    // stands, so a caller that wants its own stage to win calls removeChallenge() first.
    if (stage == 0 || challengeTimer_) return;
    challengeTimer_ = tweenGroup()->timer(kChallengeDelayMs, whileOpen([stage](V2& o) {
        // The handle is cleared as soon as the timer fires; otherwise each later request would be
        // taken for a pending one.
        o.challengeTimer_ = {};
        o.openChallenge(stage);
    }));
}

void V2::openChallenge(std::int64_t stage) {
    // A challenge that asked for the next one fades out by itself.
    if (challenge_) leaving_ = std::move(challenge_);
    challenge_ = RoadToVegasChallengeOverlay::init(
        {.callengeId = stage,
         .closeCallback = whileOpen([](V2& o) {
             // Closing may follow a change in the stage's stars, so the map is drawn again and a
             // goal reached meanwhile is offered.
             if (o.map_) o.map_->updateData();
             o.starGoalCheck();
         }),
         .interactionCallback =
             [weak = std::weak_ptr<Overlay>(weak_from_this())](const std::string& kind, std::int64_t value) {
                 auto self = weak.lock();
                 if (!self || kind != RoadToVegasChallengeOverlay::INTERACTION_OPENTASK) return;
                 // The open challenge is not removed here: it stays until the timer fires, and
                 // openChallenge() then moves it to leaving_, which keeps it alive during its
                 // fade.
                 static_cast<V2&>(*self).showChallenge(value);
             },
         .fadeIn = true});
    frame_->insert(challenge_->getView());
}

void V2::onSpot(std::int64_t stage) {
    if (isDestroyed()) return;
    // A startable stage replaces the challenge that is open or pending. For the others only the
    // lock hint appears, and the overlay keeps no pointer to it.
    if (roadToVegasManager->isStartable(stage)) {
        removeChallenge();
        return showChallenge(stage);
    }
    auto bubble = roadtovegasv2::showLockBubble();
    frame_->insert(bubble);
    bubble->setPosition(kit::_screenWidth() / 2, kit::_screenHeight() / 2);
}

void V2::onMainButton(bool restart) {
    if (isDestroyed()) return;
    if (restart) return loadRestart();
    // The redraw and the enabling of the button happen on failure as well, so the player can try
    // again.
    roadToVegasManager->startJourney(whileOpen([](V2& o) {
        // A failed start is not announced with the count-in.
        if (roadToVegasManager->isJourneyEnabled()) o.showCountdown();
        o.redraw();
        if (o.top_) o.top_->startButtonEnable(true);
    }));
}

void V2::showCountdown() {
    if (countdown_) countdown_->destroy();
    // The count-in clears itself when it finishes, so countdown_ is set only while one is running
    // or has been cut short by nothing else.
    countdown_ = RoadToVegasCountdown::init(RoadToVegasCountdown::kRoadToVegas, whileOpen([](V2& o) {
                                                if (o.countdown_) o.countdown_->destroy();
                                                o.countdown_.reset();
                                            }));
    frame_->insert(countdown_->getView());
    countdown_->getView()->setPosition(kit::_screenWidth() / 2, kit::_screenHeight() / 2);
}

void V2::redraw() {
    if (isDestroyed()) return;
    auto& rtv = *roadToVegasManager;
    // Each part is checked because the set differs by tab and moment: the map exists on its own
    // tab only, and a challenge only while one is open.
    if (stars_) {
        stars_->updateStars(static_cast<double>(rtv.getOverallStars()), static_cast<double>(rtv.getOverallMaxStars()));
    }
    if (top_) top_->updateData();
    if (map_) map_->updateData();
    if (infoBar_) infoBar_->updateData(rtv.getActiveTask());
    if (challenge_) challenge_->updateData();
}
