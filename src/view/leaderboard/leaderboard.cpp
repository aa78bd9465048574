/*
 * Shows ranking lists by board and time span, fetching each on demand and keeping the answers in a
 * cache. Menu taps, span taps, swipes, orientation changes and the end of the countdown all lead
 * to load(), which either shows a cached list or sends a request whose answer passes through
 * onReply() to showBoard(). loading_ lets one request run at a time, and showing_ tells late
 * answers that their overlay was destroyed. showBoard() only computes the places of the rows; a
 * row window makes the views near the frame, with places_ and rows_ sharing its index.
 */
#include "src/view/leaderboard/leaderboard.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/ui/components/RankingRow.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
using kit::S_;

namespace {

constexpr const char* kContext = "leaderboard";
// Rows 28 tall at a step of 30 leave 2 between neighbours; the player's own row on top gets 6 more
// below it.
constexpr double kRowHeight = 28, kRowStep = 30, kOwnRowGap = 6, kBoardTop = 80;
// A menu entry: its label under the icon, about half a line tall either side.
constexpr double kMenuLabelY = 10, kMenuLabelHalf = 6;

// One ranking: the tag names it in requests and cache keys, the label parts are text keys joined
// with a space, and the icon completes a picture name.
struct Board {
    const char* tag;
    std::vector<const char*> label;
    const char* icon;
    const char* scoreLabel;  // null: no score column
};

// The order here is the menu's order from left to right. The table is built once and never
// changes, so pointers into it stay valid.
const std::vector<Board>& boards() {
    static const std::vector<Board> table = {
        {"winbetratio", {"leaderboard.win", "leaderboard.bet"}, "ratio", "leaderboard.ratio"},
        {"totalwin", {"leaderboard.total", "leaderboard.win"}, "total", "leaderboard.chips"},
        {"levelup", {"leaderboard.levelup"}, "current", nullptr},
        {"biggestwin", {"leaderboard.biggest", "leaderboard.win"}, "biggest", "leaderboard.chips"},
    };
    return table;
}

// Null for an unknown tag. init() and load() check with it before they set board_, which is why
// showBoard() can use the result unchecked.
const Board* findBoard(const std::string& tag) {
    for (const auto& board : boards())
        if (tag == board.tag) return &board;
    return nullptr;
}

// The order sets both the buttons' places and the direction of a swipe.
const std::vector<std::string>& spans() {
    static const std::vector<std::string> list = {"day", "week", "month"};
    return list;
}

// The ratio is rounded up, so 96.2 reads as 97%. Level-ups have no score column and give an empty
// text.
std::string scoreText(const std::string& board, const json& row) {
    const double scores = ranking::heldNumber(row, "scores", engine::json::range::kAmount);
    if (board == "levelup") return {};
    if (board == "winbetratio") return kit::Utils::formatNumber(std::ceil(scores)) + "%";
    return kit::Utils::formatNumber(scores);
}

// For example "totalwin/day".
std::string cacheKey(const std::string& board, const std::string& span) { return board + "/" + span; }

}  // namespace

// Covers an overlay that goes away without destroy(); after destroy() the handle is empty and
// nothing is removed twice.
LegacyLeaderboardOverlay::~LegacyLeaderboardOverlay() {
    if (orientationListener_) engine::runtime().removeSystemListener(orientationListener_);
}

bool LegacyLeaderboardOverlay::boardCached(const std::string& board, const std::string& span) const {
    return cache_.count(cacheKey(board, span)) > 0;
}

void LegacyLeaderboardOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    *params_ = params.data();
    const std::string open = engine::json::getString(*params_, "open", "totalwin", kContext);
    // An unknown tag opens the total win board instead of failing; the span starts at the day
    // whatever the parameters say.
    board_ = findBoard(open) ? open : "totalwin";
    span_ = "day";
    present();
}

void LegacyLeaderboardOverlay::present() {
    BaseOverlay::present();
    googleAnalyticsManager->trackScreen("Leaderboard");
    popup_.init("leaderboard", S_("leaderboard.ranking_list"));
    addToContent(popup_.view());
    std::weak_ptr<Overlay> weak = weak_from_this();
    // Closures stored in buttons and listeners hold the overlay weakly; this gives null once it is
    // gone.
    auto self = [weak] { return std::static_pointer_cast<LegacyLeaderboardOverlay>(weak.lock()); };

    auto menu = kit::_newGrp();
    // Equal shares of the menu's width, each entry centred in its own: a width of 400 gives steps
    // of 100 and centres at -150, -50, 50 and 150.
    const double menuStep = popup_.getMenuWidth() / boards().size();
    double x = -popup_.getMenuWidth() / 2 + menuStep / 2;
    for (const auto& board : boards()) {
        auto item = kit::_newGrp();
        // The icon stands above its label, clear of the lettering.
        auto icon = kit::_newImg(item, std::string("leaderboard/menu_") + board.icon);
        // Puts the icon's lower edge at y = 3, one unit above the label's upper edge at 4. An icon
        // 30 tall is centred at -12.
        icon->setY(kMenuLabelY - kMenuLabelHalf - icon->height() / 2 - 1);
        std::string text;
        for (const char* slug : board.label) text += (text.empty() ? "" : " ") + S_(slug);
        kit::Utils::createTextOption(item.get(), {.text = text, .size = 10, .font = UiManager::getBoldFont(), .y = kMenuLabelY,
                                                  .maxWidth = menuStep - 6});
        const std::string tag = board.tag;
        auto button = kit::TouchGroupButton::create(item, [self, tag] {
            if (auto overlay = self()) overlay->load(tag);
        });
        button->view()->setName(std::string("leaderboard.menu.") + board.tag);
        button->view()->setPosition(x, 14);
        menu->insert(button->view());
        // The inner group is kept, so markSpans() can dim the entry.
        menuButtons_[board.tag] = item;
        x += menuStep;
    }
    popup_.addMenu(menu);

    // The popup's origin is its centre, so this is the first free line below the title, counted
    // from the upper edge.
    const double top = -Popup::kHeight / 2 + Popup::kTitleHeight + Popup::kPadding;
    // The countdown line has the band between the board labels and the span
    // buttons to itself, with room above and below.
    countdown_ = ranking::label(popup_.view().get(), "", 11, 0, top + 38);
    countdown_->group()->setName("leaderboard.countdown");
    for (std::size_t k = 0; k < spans().size(); ++k) {
        const std::string span = spans()[k];
        auto item = kit::_newGrp();
        auto box = engine::RoundedRect::create(item.get(), 0, 0, 100, 30, 6);
        spanBoxes_[span] = box;
        ranking::label(item.get(), S_("leaderboard." + span), 11, 0, 0, "center", true);
        auto button = kit::TouchGroupButton::create(item, [self, span] {
            if (auto overlay = self()) overlay->load({}, span);
        });
        button->view()->setName("leaderboard.span." + span);
        // Centres at -110, 0 and 110; with boxes 100 wide that leaves gaps of 10.
        button->view()->setPosition((static_cast<double>(k) - 1) * 110, top + 64);
        popup_.view()->insert(button->view());
        spanButtons_[span] = item;
    }

    boardArea_ = kit::_newGrp(popup_.view());
    boardArea_->setY(top + kBoardTop);
    // An invisible sheet over the board area that catches swipes. At alpha 0 it has to be made
    // hit-testable explicitly. It also works while no list is there.
    auto swipe = engine::Rect::create(boardArea_.get(), 0, (popup_.getInnerHeight() - kBoardTop) / 2,
                                      popup_.getInnerWidth(), popup_.getInnerHeight() - kBoardTop);
    swipe->setName("leaderboard.swipe");
    swipe->setAlpha(0);
    swipe->setHitTestable(true);
    swipe->addTouchListener([self](const engine::TouchEvent& event) {
        if (auto overlay = self()) overlay->onSwipe(event);
        return true;
    });

    load(board_, span_);
    // The runtime keeps this listener beyond the overlay's views, so the handle is stored for
    // destroy() and the destructor to remove it.
    orientationListener_ = engine::runtime().addSystemListener([self](const engine::SystemEvent& event) {
        if (event.type != engine::SystemEventType::Orientation) return;
        if (auto overlay = self(); overlay && !overlay->isDestroyed()) overlay->onOrientation(event.orientation);
    });
}

// Brings the buttons in line with board_ and span_: the chosen span gets the bright box and the
// "selected" name, and the other boards' menu entries are dimmed.
void LegacyLeaderboardOverlay::markSpans() {
    for (const auto& [span, item] : spanButtons_) {
        const auto& box = spanBoxes_[span];
        if (!box) continue;
        const bool selected = span == span_;
        if (selected) {
            box->setFillColor(0.85, 0.6, 0.15, 0.9);
        } else {
            box->setFillColor(0.25, 0.1, 0.35, 0.9);
        }
        item->setName(selected ? "leaderboard.span.selected" : "leaderboard.span.unselected");
    }
    for (const auto& [tag, item] : menuButtons_) item->setAlpha(tag == board_ ? 1 : 0.6);
}

void LegacyLeaderboardOverlay::load(const std::optional<std::string>& board, const std::optional<std::string>& span) {
    // onReply() files the answer under the current board_ and span_, so these must not change
    // while a request is under way.
    if (loading_ || isDestroyed()) return;
    // An unknown board tag keeps the current board; a span is taken as given.
    if (board && findBoard(*board)) board_ = *board;
    if (span) span_ = *span;
    markSpans();
    // A cached list is shown at once and leaves the countdown as it is.
    if (auto hit = cache_.find(cacheKey(board_, span_)); hit != cache_.end()) return showBoard(*hit->second);
    removeBoard();
    addSpinner();
    loading_ = true;
    // destroy() raises showing_, so an answer to a request from before it no longer matches and is
    // dropped, even if the object still exists.
    const std::uint64_t showing = showing_;
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto live = [weak, showing]() -> std::shared_ptr<LegacyLeaderboardOverlay> {
        auto self = std::static_pointer_cast<LegacyLeaderboardOverlay>(weak.lock());
        return self && !self->isDestroyed() && self->showing_ == showing ? self : nullptr;
    };
    connectionManager->getLeaderBoardData(
        board_, span_, dataManager->getServerTime(),
        [live](const json& reply) {
            if (auto self = live()) self->onReply(reply);
        },
        [live](const json&) {
            auto self = live();
            if (!self) return;
            engine::log::warn("leaderboard: the board could not be loaded");
            // Nothing is cached on failure, so choosing the same board again sends a new request.
            self->loading_ = false;
            self->removeSpinner();
            self->showLoadFailed();
        });
}

// Takes the answer apart: the seconds to the next run go to the countdown, the ranking to the
// cache and then to the screen. Missing seconds count as 0, which setUpdateTimer() ignores.
void LegacyLeaderboardOverlay::onReply(const json& reply) {
    loading_ = false;
    removeSpinner();
    const json& board = engine::json::getObject(reply, "leaderboard", kContext);
    const json& nextRun = engine::json::getObject(engine::json::getObject(board, "config", kContext), "nextRun",
                                                  kContext);
    setUpdateTimer(engine::json::getNumber(nextRun, "sec", 0, kContext));
    const json& ranking = engine::json::getArray(board, "ranking", kContext);
    // Anything but an array becomes an empty list, which is cached too and shown as "no data".
    const json rows = ranking.is_array() ? ranking : json::array();
    cache_[cacheKey(board_, span_)] = rows;
    showBoard(rows);
}

void LegacyLeaderboardOverlay::setUpdateTimer(double seconds) {
    // Written as a negation so that NaN is turned away as well.
    if (!(seconds > 0) || isDestroyed()) return;
    const bool running = secondsLeft_.has_value();
    secondsLeft_ = std::floor(seconds);
    showClock();
    // The running timer goes on with the new seconds; starting another would be wrong while
    // secondsLeft_ is set.
    if (running) return;
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweenGroup()->timerId("countdown", 1000, [weak] {
        auto self = std::static_pointer_cast<LegacyLeaderboardOverlay>(weak.lock());
        if (self && !self->isDestroyed()) self->tick();
    }, 0);
}

// Minutes are not carried into hours, so 3725 seconds read "62:05". A count that has dropped below
// zero is shown as 00:00.
void LegacyLeaderboardOverlay::showClock() {
    const auto left = engine::json::wholeNumber(std::max(0.0, secondsLeft_.value_or(0)), 0, engine::json::range::kSeconds, "leaderboard:seconds left");
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld", left / 60, left % 60);
    clock_ = clock;
    countdown_->setText(S_("leaderboard.nextupdatein", {{"timetogo", clock_}}));
}

void LegacyLeaderboardOverlay::tick() {
    if (!secondsLeft_) return;
    *secondsLeft_ -= 1;
    showClock();
    if (*secondsLeft_ > 0) return;
    // The timer is stopped and secondsLeft_ emptied before load(), so that the seconds in the next
    // answer start a fresh countdown. Only the current board's spans are dropped; the other boards
    // keep their cached lists.
    tweenGroup()->stopIdTimer("countdown");
    secondsLeft_.reset();
    for (const auto& span : spans()) cache_.erase(cacheKey(board_, span));
    load();
}

void LegacyLeaderboardOverlay::showLoadFailed() {
    removeBoard();
    loadFailed_ = kit::_newGrp(boardArea_);
    loadFailed_->setName("leaderboard.load_failed");
    // Where the first row would stand, so the player is not left with an empty board.
    ranking::label(loadFailed_.get(), S_("leaderboard.load_failed"), 13, 0, 8 + kRowStep);
}

// Empties the board area, whether it holds a list, the failure line or nothing. The window is
// cleared first, because its hide callback uses avatars_ and rows_; the list that carries the rows
// goes after them.
void LegacyLeaderboardOverlay::removeBoard() {
    if (loadFailed_) loadFailed_->removeSelf();
    loadFailed_.reset();
    if (window_) window_->clear();
    window_.reset();
    if (avatars_) avatars_->destroy();
    avatars_.reset();
    if (list_) list_->removeSelf();
    list_.reset();
    rows_.clear();
    places_.clear();
}

void LegacyLeaderboardOverlay::showBoard(const json& ranking) {
    removeBoard();
    const double width = popup_.getInnerWidth(), height = popup_.getInnerHeight() - kBoardTop;
    list_ = engine::widgets::ScrollView::create(
        boardArea_.get(), {.x = 0, .y = height / 2, .width = width, .height = height, .horizontalLocked = true,
                           .scrollBar = false, .touches = engine::widgets::TouchPolicy::PassThrough});
    list_->setName("leaderboard.list");
    const Board* board = findBoard(board_);
    auto head = kit::_newGrp();
    const json& headAlpha = themeManager->getDesignValueById("leaderboard_head_alpha");
    // The theme may set how strong the headings are; without a number there it is one half.
    const double alpha = headAlpha.is_number() ? headAlpha.get<double>() : 0.5;
    const char* heads[] = {"leaderboard.rank", "leaderboard.player", "leaderboard.level", board->scoreLabel,
                           "leaderboard.reward"};
    // Over the rows' own columns (a row starts 5 in from the list's edge): the
    // level over its star, the score's label ending where the scores end.
    const double columns[] = {0.06, 0.25, 0.5, 0.7, 0.91};
    const char* aligns[] = {"center", "center", "center", "right", "center"};
    // A null heading is skipped, which leaves the score column untitled on the level-up board.
    // With a width of 400 the level heading stands at 0.5 * 400 + 5 = 205.
    for (std::size_t k = 0; k < std::size(heads); ++k) {
        if (heads[k])
            ranking::label(head.get(), S_(heads[k]), 10, columns[k] * width + 5, 0, aligns[k])->group()->setAlpha(alpha);
    }
    head->setY(8);
    list_->insert(head);
    // The centre of the first row, 38, one step below the headings.
    double y = 8 + kRowStep;
    // Returns before any window exists; rows_ and places_ stay empty from removeBoard().
    if (!ranking.is_array() || ranking.empty()) {
        auto empty = kit::_newGrp();
        empty->setName("leaderboard.no_data");
        ranking::label(empty.get(), S_("leaderboard.no_data"), 13, width / 2, y);
        list_->insert(empty);
        return;
    }
    // The rows are placed now and made only near the list's frame, their
    // avatars asked for once in sight.
    *shown_ = ranking;
    ranking::rememberNames(ranking, kRowLimit);
    // Without a user id there is no own row on top and no row is highlighted.
    const std::string me = ranking::idText(dataManager->userField("userId"));
    // Records a row at the current y and moves y to the next one.
    auto place = [&](std::size_t k, bool own) {
        places_.push_back({k, own, y});
        y += kRowStep;
    };
    // The player's own row is looked for in the whole ranking, so it appears on top even from
    // beyond the row limit. Within the limit it appears a second time at its real place. With it
    // on top at 38, the list proper begins at 38 + 30 + 6 = 74.
    if (!me.empty()) {
        for (std::size_t k = 0; k < ranking.size(); ++k) {
            if (ranking::idText(engine::json::field(ranking[k], "userId")) != me) continue;
            place(k, true);
            y += kOwnRowGap;
            break;
        }
    }
    for (std::size_t k = 0; k < ranking.size() && k < kRowLimit; ++k) {
        place(k, !me.empty() && ranking::idText(engine::json::field(ranking[k], "userId")) == me);
    }
    // Room to scroll the last row into view.
    list_->setScrollHeight(y + kRowHeight / 2);
    // One slot per place has to exist before the window starts calling back with indices.
    rows_.assign(places_.size(), nullptr);
    std::vector<engine::widgets::RowSpan> spans;
    spans.reserve(places_.size());
    // Each span covers a full step, so neighbours touch: 23 to 53, then 53 to 83.
    for (const auto& at : places_) spans.push_back({at.y - kRowStep / 2, at.y + kRowStep / 2});
    avatars_ = kit::RowPictures::create(list_);
    window_ = engine::widgets::RowWindow::create(
        list_, {.around = height,
                .show = [this, width](std::size_t i) { makeRow(i, width); },
                .hide = [this](std::size_t i) {
                    // The avatar is let go before the row that holds it is removed.
                    avatars_->drop(i);
                    if (rows_[i]) rows_[i]->removeSelf();
                    rows_[i].reset();
                }});
    window_->setRows(std::move(spans));
}

// i counts places, not ranking entries, and the two differ once the own row is on top: with the
// player fifth, place 0 reads entry 4 and place 1 reads entry 0.
void LegacyLeaderboardOverlay::makeRow(std::size_t i, double width) {
    const Place& at = places_[i];
    const json& row = (*shown_)[at.row];
    const std::string userId = ranking::idText(engine::json::field(row, "userId"));
    // Copied into the tap closure, which may run long after this call.
    const std::string tag = board_;
    std::shared_ptr<engine::Group> avatar;
    auto group = ranking::makeRow(row, at.own, {.width = width, .height = kRowHeight, .score = scoreText(tag, row),
                                                .onRingTap = [userId, tag] {
                                                    uiManager->showOverlay(kProfile, json{{"userId", userId},
                                                                                          {"opener", "ranking"},
                                                                                          {"boardType", tag}});
                                                },
                                                .avatarSlot = &avatar});
    group->setPosition(width / 2, at.y);
    list_->insert(group);
    rows_[i] = group;
    // The slot is filled by the row builder; a row that leaves it null gets no picture. The range
    // is the row's own height, 14 to either side of its centre.
    if (avatar) avatars_->set(i, avatar, at.y - kRowHeight / 2, at.y + kRowHeight / 2, ranking::avatarPicture(row));
}

// From "week", "left" loads the month and "right" the day. A span that is not in the list matches
// neither condition, so nothing happens.
void LegacyLeaderboardOverlay::nextSlide(const std::string& direction) {
    const auto& list = spans();
    std::size_t at = 0;
    while (at < list.size() && list[at] != span_) ++at;
    if (direction == "left" && at + 1 < list.size()) load({}, list[at + 1]);
    if (direction == "right" && at > 0 && at < list.size()) load({}, list[at - 1]);
}

// Turns a drag into at most one change of span per touch; swiped_ blocks further moves until the
// touch ends or a new one begins.
void LegacyLeaderboardOverlay::onSwipe(const engine::TouchEvent& event) {
    if (event.phase == engine::TouchPhase::Began) swiped_ = false;
    if (event.phase == engine::TouchPhase::Ended || event.phase == engine::TouchPhase::Cancelled) {
        swiped_ = false;
        return;
    }
    if (event.phase != engine::TouchPhase::Moved || swiped_) return;
    const double dx = event.x - event.xStart, down = event.y - event.yStart;
    // Both distances are measured from the start of the touch. A move of -60 across and 4 down
    // counts as "left"; with 12 down it is taken for scrolling. Upward movement is not limited.
    if (down > kSwipeDownLimit || std::abs(dx) <= kSwipeDistance) return;
    swiped_ = true;
    nextSlide(dx < 0 ? "left" : "right");
}

// Rebuilds the board, normally from the cache, when the screen turns. Orientations other than
// portrait and landscape kinds are ignored, as are repeats. During a request load() returns at
// once, and the pending answer fills the area.
void LegacyLeaderboardOverlay::onOrientation(const std::string& orientation) {
    const bool known = orientation.starts_with("portrait") || orientation.starts_with("landscape");
    if (!known || orientation == orientation_) return;
    orientation_ = orientation;
    removeBoard();
    load();
}

void LegacyLeaderboardOverlay::destroy() {
    // Raised first, so answers still on their way find a different number and do nothing.
    ++showing_;
    tweenGroup()->stopIdTimer("countdown");
    secondsLeft_.reset();
    cache_.clear();
    loading_ = false;
    // Runs while the popup and the board area still exist, since the list's views hang below them.
    removeBoard();
    popup_.destroy();
    spanButtons_.clear();
    spanBoxes_.clear();
    menuButtons_.clear();
    boardArea_.reset();
    countdown_.reset();
    clock_.clear();
    if (orientationListener_) engine::runtime().removeSystemListener(orientationListener_);
    // Emptied so that the destructor does not remove the listener again.
    orientationListener_ = {};
    BaseOverlay::destroy();
}

void registerLegacyLeaderboard(OverlayRegistry& registry) {
    // The overlay has to be made as a shared pointer, because its closures rely on
    // weak_from_this().
    registry.add(LegacyLeaderboardOverlay::kModule, [] { return std::make_shared<LegacyLeaderboardOverlay>(); });
}
