/*
 * Asks the server for one ranking and lays the whole board out once the reply is in. init() stores
 * the parameters and runs present(), which calls load(); onReply() then fills the ranking, spans
 * and limit before the build steps that read them. Rows are first only placed, in the parallel
 * vectors places_ and rowViews_, and the row window's callbacks make and remove their views.
 * Switching rounds and refreshing both go through reopen(), which shows the overlay's path again
 * instead of changing the board in place. showing_ rises with each load() and with destroy(), so a
 * late reply finds itself outdated.
 */
#include "src/view/events-v2/default/leaderboard-overlay.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/components/RankingRow.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
using kit::S_;

namespace {

constexpr const char* kContext = "leaderboard";
// kFirstRowY is the first row's centre, not its edge: a row 38 high starts at 1 there, one 28 high
// at 6. The own-row gap is added once, after the last pinned row.
constexpr double kFirstRowY = 20, kOwnRowGap = 6, kBottomMargin = 6;
constexpr double kRefreshPauseMs = 10000;
constexpr double kTimerCaptionSize = 9, kTimerClockSize = 12, kTimerLineGap = 6;
constexpr std::size_t kDefaultLimit = 100;

using ranking::idText;

// A number, or a text holding one; nothing otherwise.
std::optional<double> numberOf(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // Text counts only when strtod has read it to its end: "250" gives 250, while "250 rows"
        // stops at the space and gives nothing.
        if (!text.empty() && end && *end == '\0') return number;
    }
    return std::nullopt;
}

using ranking::label;

std::string localePart(bool multilanguage) {
    return multilanguage ? "_" + localizationManager->getLocaleShort() : std::string();
}

}  // namespace

const LeaderboardOverlay::Layout LeaderboardOverlay::kEventLayout{
    .path = kPath, .legacy = false, .daily = false, .boardType = nullptr, .reopenWithSlugOnly = false,
    .tableShare = 0.9, .rowHeight = 38, .rowStep = 40};
const LeaderboardOverlay::Layout LeaderboardOverlay::kLegacyLayout{
    .path = kLegacyPath, .legacy = true, .daily = false, .boardType = nullptr, .reopenWithSlugOnly = false,
    .tableShare = 0.9, .rowHeight = 38, .rowStep = 40};
const LeaderboardOverlay::Layout LeaderboardOverlay::kPresentHunterLayout{
    .path = kPresentHunterPath, .legacy = true, .daily = true, .boardType = nullptr, .reopenWithSlugOnly = false,
    .tableShare = 0.8, .rowHeight = 28, .rowStep = 30};
// The fixed boardType replaces the slug in the request, so reopening without boardSlug still asks
// for the same board.
const LeaderboardOverlay::Layout LeaderboardOverlay::kAmericanDaysLayout{
    .path = kAmericanDaysPath, .legacy = true, .daily = true, .boardType = "spinpoints", .reopenWithSlugOnly = true,
    .tableShare = 0.8, .rowHeight = 28, .rowStep = 30};

// The callbacks rely on weak_from_this(), which is empty unless a shared_ptr owns the overlay; one
// made in another way would ignore its replies and timers.
std::shared_ptr<LeaderboardOverlay> LeaderboardOverlay::create(const Layout& layout) {
    return std::make_shared<LeaderboardOverlay>(layout);
}

// Keeps a reference to the layout, so a caller's own Layout must outlive the overlay; the
// predefined ones do, having static storage. The ranking starts as an empty array and can be read
// before a reply.
LeaderboardOverlay::LeaderboardOverlay(const Layout& layout) : layout_(layout), ranking_(json::array()) {}

std::string LeaderboardOverlay::nextUpdateText() const { return nextUpdate_ ? nextUpdate_->text() : std::string(); }
std::string LeaderboardOverlay::roundClockText() const { return roundClock_ ? roundClock_->text() : std::string(); }

void LeaderboardOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    *params_ = params.data();
    if (layout_.legacy && engine::json::getString(*params_, "eventSlug", {}, kContext).empty()) {
        // Opened without its record (the "overlay" action passes none).
        engine::log::info(std::string("leaderboard: no eventSlug for ") + layout_.path);
        return close();
    }
    // load() reads boardSpan directly and onReply() uses it as a key into the collections, so a
    // missing or non-text value, such as 7, is replaced before present() runs.
    if (!params_->contains("boardSpan") || !(*params_)["boardSpan"].is_string()) (*params_)["boardSpan"] = "day";
    if (!layout_.legacy) enableBackgroundTapClose();
    present();
}

void LeaderboardOverlay::present() {
    BaseOverlay::present();
    load();
}

void LeaderboardOverlay::load() {
    const bool blocker = layout_.legacy;
    if (blocker) {
        uiManager->showWaitBlocker();
    } else {
        addSpinner();
    }
    // The callbacks carry a copy of this number and compare it with the current one: a reply for
    // showing 3 that comes when showing_ is 4 is ignored, even though the overlay is alive.
    const std::uint64_t showing = ++showing_;
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto live = [weak, showing]() -> std::shared_ptr<LeaderboardOverlay> {
        auto self = std::static_pointer_cast<LeaderboardOverlay>(weak.lock());
        return self && !self->isDestroyed() && self->showing_ == showing ? self : nullptr;
    };
    // A daily board sends the span "day" and the current server time; the others send the span and
    // spanTime of the parameters, the latter set by chooseSpan() when a round tab is tapped.
    const json type = layout_.boardType ? json(layout_.boardType) : engine::json::field(*params_, "boardSlug");
    const json span = layout_.daily ? json("day") : (*params_)["boardSpan"];
    const json time = layout_.daily ? json(dataManager->getServerTime()) : engine::json::field(*params_, "spanTime");
    connectionManager->getLeaderBoardData(
        type, span, time,
        [live, blocker](const json& reply) {
            // The blocker is lifted before the check, because it belongs to the whole screen: a
            // reply that comes after closing must still remove it.
            if (blocker) uiManager->hideWaitBlocker();
            if (auto self = live()) self->onReply(reply);
        },
        [live, blocker](const json&) {
            if (blocker) uiManager->hideWaitBlocker();
            if (auto self = live()) self->close();
        });
}

void LeaderboardOverlay::onReply(const json& reply) {
    removeSpinner();
    const json& board = engine::json::getObject(reply, "leaderboard", kContext);
    if (!board.is_object()) return close();
    const json& ranking = engine::json::getArray(board, "ranking", kContext);
    *ranking_ = ranking.is_array() ? ranking : json::array();

    const std::string boardSlug = engine::json::getString(*params_, "boardSlug", {}, kContext);
    const std::string boardSpan = engine::json::getString(*params_, "boardSpan", "day", kContext);
    const json& config = engine::json::getObject(board, "config", kContext);
    const json& spans = layout_.daily ? json::array() : engine::json::getArray(
        engine::json::getObject(engine::json::getObject(config, "collections", kContext), boardSlug, kContext),
        boardSpan, kContext);
    // The first entry is the current span and the second the previous one; with a single entry
    // both hold it, so neither is null.
    if (spans.is_array() && !spans.empty()) {
        *currentSpan_ = spans[0];
        *previousSpan_ = spans.size() > 1 ? spans[1] : spans[0];
    }
    // Without a next-update time the line shows zero and nothing reloads.
    const json& nextRunTime = engine::json::field(engine::json::getObject(config, "nextRun", kContext), "time");
    nextRun_ = nextRunTime.is_number() ? std::optional<double>(nextRunTime.get<double>()) : std::nullopt;

    std::string headerUrl;
    // Also fills event_ and baseEvent_, so it must come before limitFor() and buildRoundBar(),
    // which read them.
    if (!findHeaderAndEvents(headerUrl)) return close();
    limit_ = limitFor(*event_);

    const bool rounds = !layout_.daily && engine::json::getBool(*params_, "rounds", false, kContext);
    buildHeader(headerUrl);
    // The origin is the screen's centre. 80 for the header and 36 for the title strip put y at the
    // strip's lower edge, from which everything below is measured.
    double y = -kit::_screenCenterY() + 80 + 36;
    if (rounds) {
        // The round bar's plates (28 high) stand wholly under the title strip.
        y += 16;
        buildRoundBar(y);
        y += 32;
    } else {
        // The update line (11 high) stands under the strip, not on its edge.
        y += 8;
    }
    buildNextUpdate(y);
    buildLabels(y + 24);
    const double width = layout_.tableShare * kit::_screenWidth();
    // The list ends a little above the screen's bottom edge, so that its
    // last row can be scrolled fully into view.
    const double boardY = y + 24 + 12 + (rounds ? 9 : 6);
    // Reaches from the list's top to 6 above the lower screen edge: with a half height of 160 and
    // boardY at 6, the list is 148 high.
    const double height = kit::_screenHeight() / 2 - kBottomMargin - boardY;
    showAchievementBoard(0, boardY, width, height);

    auto close = kit::_newImg(content(), "popup/btn_close");
    if (layout_.legacy) {
        close->setWidth(25);
        close->setHeight(25);
    }
    close->setX(kit::_screenCenterX() - 30);
    close->setY(-kit::_screenCenterY() + 30);
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto button = kit::TouchGroupButton::create(close, [weak] {
        if (auto self = std::static_pointer_cast<LeaderboardOverlay>(weak.lock())) self->close();
    });
    button->view()->setName("leaderboard.close");
    addToContent(button->view());
}

bool LeaderboardOverlay::findHeaderAndEvents(std::string& headerUrl) {
    const std::string eventSlug = engine::json::getString(*params_, "eventSlug", {}, kContext);
    const std::string suffix = assetManager->getImageSuffix() + ".png";
    // The parameter's slug finds the teaser, and the teaser's own eventSlug finds the event, which
    // serves both the row limit and the countdown. A missing event leaves an empty object, so it
    // adds no limit and the round clock stays at zero.
    if (!layout_.legacy) {
        const auto teaser = eventManager->getLeaderBoardTeaserBySlug(eventSlug);
        if (!teaser.record) return false;
        const auto event = eventManager->getEventBySlug(teaser.eventSlug);
        *event_ = event ? *event : json::object();
        *baseEvent_ = *event_;
        const std::string theme = engine::json::getString(*teaser.record, "theme", {}, kContext);
        // The theme names the picture's folder, or the teaser's slug when there is no theme. Theme
        // "x" with languages and the locale "en" gives events/x/leaderboard/leaderboard_splash_en,
        // then the image suffix.
        const std::string slug = theme.empty() ? engine::json::getString(*teaser.record, "slug", {}, kContext) : theme;
        headerUrl = "events/" + slug + "/leaderboard/leaderboard_splash" +
                    localePart(engine::json::getBool(*teaser.record, "multilanguage", false, kContext)) + suffix;
        return true;
    }
    // A legacy board gets a header path in any case. Its countdown comes from the event behind the
    // info teaser, which may differ from the one that limits the rows; without that teaser
    // baseEvent_ stays empty and the round clock rests at 00:00:00.
    const auto event = eventManager->getEventBySlug(eventSlug);
    *event_ = event ? *event : json::object();
    bool multilanguage = false;
    *baseEvent_ = json::object();
    if (layout_.daily) {
        multilanguage = engine::json::getBool(*params_, "multilanguage", false, kContext);
    } else if (const auto info = eventManager->getInfoTeaserByEvent(eventSlug); info.record) {
        multilanguage = engine::json::getBool(*info.record, "multilanguage", false, kContext);
        if (const auto base = eventManager->getEventBySlug(info.eventSlug)) *baseEvent_ = *base;
    }
    // The picture refuses a path that a slug of the server would bend.
    headerUrl = "events2/" + eventSlug + "/leaderboard_splash" + localePart(multilanguage) + suffix;
    return true;
}

// The sources in rising order of weight are the default of 100, the event's outputData and the
// event parameter. With 50 in the event and 30 as the parameter the limit is 30; a parameter of 0,
// or one that is no number, leaves 50.
std::size_t LeaderboardOverlay::limitFor(const json& event) const {
    std::size_t limit = kDefaultLimit;
    const json& own = engine::json::field(engine::json::getObject(event, "outputData", kContext), "leaderboard_size");
    if (auto value = numberOf(own)) limit = static_cast<std::size_t>(engine::json::wholeNumber(*value, 0, engine::json::range::kCount, "leaderboard:size"));
    if (layout_.daily) return limit;
    if (auto value = numberOf(eventManager->getEventParam("leaderboard_size")); value && *value > 0) {
        limit = static_cast<std::size_t>(engine::json::wholeNumber(*value, static_cast<std::int64_t>(limit), engine::json::range::kCount, "leaderboard:size"));
    }
    return limit;
}

void LeaderboardOverlay::buildHeader(const std::string& url) {
    auto header = kit::RemoteSourceImage::create({.url = url, .width = 570, .height = 80, .fromContentServer = true});
    header->getDisplayGroup()->setName("leaderboard.header");
    header->getDisplayGroup()->setY(-kit::_screenCenterY() + 40);
    addToContent(header->getDisplayGroup());

    // From the header's lower edge down, the board's own background.
    const double top = -kit::_screenCenterY() + 80;
    // The rectangle is placed by its centre, hence the mean of its two edges. toBack() is needed
    // because the header was added before it.
    auto background = engine::Rect::create(content().get(), 0, (top + kit::_screenCenterY()) / 2,
                                           kit::_screenWidth(), kit::_screenCenterY() - top);
    background->setFill(engine::RadialGradient{.color1 = {0.35, 0.12, 0.5, 1}, .color2 = {0.08, 0.02, 0.16, 1},
                                               .centerY = 0.3, .outerRadius = 0.8});
    background->toBack();
    auto strip = engine::Rect::create(content().get(), 0, -kit::_screenCenterY() + 98, kit::_screenWidth(), 36);
    strip->setFillColor(0, 0, 0, 0.5);
    const bool rounds = !layout_.daily && engine::json::getBool(*params_, "rounds", false, kContext);
    kit::TextOption title;
    title.text = S_(rounds ? "eventsystem.rapidrounds_ranking_title" : "eventsystem.spinpoints_ranking_title");
    title.font = UiManager::getBoldFont();
    title.size = 20;
    title.y = strip->y();
    title.shadowColor = "000000";
    kit::Utils::createTextOption(content().get(), title)->group()->setName("leaderboard.title");
}

void LeaderboardOverlay::buildRoundBar(double y) {
    const double half = kit::_screenCenterX();
    auto timer = kit::_newImg(content(), "leaderboard/btn_timer");
    // The timer stands in the middle of the left half and the tabs share the right one: at a half
    // width of 240 they are at -120, 60 and 180.
    timer->setX(-half / 2);
    timer->setY(y);
    // Caption and clock one over the other inside the plate (28 high).
    label(content().get(), S_("eventsystem.rapidround_countdown"), kTimerCaptionSize, -half / 2, y - kTimerLineGap);
    roundClock_ = label(content().get(), "00:00:00", kTimerClockSize, -half / 2, y + kTimerLineGap, "center", true);
    const double end = engine::json::getNumber(*baseEvent_, "countdown", 0, kContext);
    if (end > 0) {
        std::weak_ptr<Overlay> weak = weak_from_this();
        tweenGroup()->timerId("roundClock", 1000, [weak, end] {
            auto self = std::static_pointer_cast<LeaderboardOverlay>(weak.lock());
            if (!self || self->isDestroyed()) return;
            // Worked out from the server time on each tick instead of counted down, so a late tick
            // leaves no lasting error. An end of 5000 at server time 4940 leaves 60 seconds; at
            // zero the timer stops itself.
            const auto left = engine::json::wholeNumber(end, 0, engine::json::range::kTimeSeconds, "leaderboard:countdown") - dataManager->getServerTime();
            self->roundClock_->setText(left > 0 ? kit::Utils::timeToClock(left) : "00:00:00");
            if (left <= 0) self->tweenGroup()->stopIdTimer("roundClock");
        }, 0, true);
    }
    const json spanTime = engine::json::field(*params_, "spanTime");
    // The previous tab is lit only when the shown spanTime equals the previous span's timestamp; a
    // board opened without spanTime counts as the current round.
    const bool previous = !previousSpan_->is_null() && !spanTime.is_null() &&
                          engine::json::field(*previousSpan_, "timestamp") == spanTime;
    selectedTab_ = previous ? "previous" : "current";
    const struct {
        const char* text;
        const char* name;
        bool selected;
        bool isPrevious;
        double x;
    } tabs[] = {{"eventsystem.previous_round", "leaderboard.tab.previous", previous, true, half / 4},
                {"eventsystem.current_round", "leaderboard.tab.current", !previous, false, half * 3 / 4}};
    for (const auto& tab : tabs) {
        auto group = kit::_newGrp();
        kit::_newImg(group, tab.selected ? "leaderboard/btn_selected" : "leaderboard/btn_unselected");
        label(group.get(), S_(tab.text), 12, 0, 0, "center", true);
        std::weak_ptr<Overlay> weak = weak_from_this();
        const bool isPrevious = tab.isPrevious;
        auto button = kit::TouchGroupButton::create(group, [weak, isPrevious] {
            auto self = std::static_pointer_cast<LeaderboardOverlay>(weak.lock());
            if (self) self->chooseSpan(isPrevious ? *self->previousSpan_ : *self->currentSpan_);
        });
        button->view()->setName(tab.name);
        button->view()->setX(tab.x);
        button->view()->setY(y);
        addToContent(button->view());
    }
}

// Only spanTime changes in params_, so the reopened board keeps its slug, span and mode. A null
// span, as before any collection has come, does nothing.
void LeaderboardOverlay::chooseSpan(const json& span) {
    if (span.is_null() || isDestroyed()) return;
    (*params_)["spanTime"] = engine::json::field(span, "timestamp");
    reopen();
}

void LeaderboardOverlay::buildNextUpdate(double y) {
    nextUpdate_ = label(content().get(), S_("leaderboard.nextupdatein", {{"timetogo", "00:00:00"}}), 11, 0, y);
    nextUpdate_->group()->setName("leaderboard.nextupdate");
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweenGroup()->timerId("nextUpdate", 1000, [weak] {
        auto self = std::static_pointer_cast<LeaderboardOverlay>(weak.lock());
        if (self && !self->isDestroyed()) self->tickNextUpdate();
    }, 0, true);
}

void LeaderboardOverlay::tickNextUpdate() {
    const auto left =
        nextRun_ ? engine::json::wholeNumber(*nextRun_, 0, engine::json::range::kTimeSeconds, "leaderboard:nextRunTime") - dataManager->getServerTime() : 0;
    const std::string clock = left > 0 ? kit::Utils::timeToClock(left) : "00:00:00";
    nextUpdate_->setText(S_("leaderboard.nextupdatein", {{"timetogo", clock}}));
    if (left > 0 || !nextRun_) return;
    const double now = engine::runtime().getTimer();
    // A reloaded board may report the same time again, and that value is not tried twice. A new
    // value that is already past is only put off, since later ticks try again once the pause is
    // over. destroy() leaves both marks standing, so they still hold if this same object is shown
    // again.
    if (refreshedFor_ == nextRun_) return;
    if (refreshedAtMs_ && now - *refreshedAtMs_ < kRefreshPauseMs) return;
    refreshedFor_ = nextRun_;
    refreshedAtMs_ = now;
    reopen();
}

void LeaderboardOverlay::reopen() {
    if (isDestroyed()) return;
    json params = layout_.reopenWithSlugOnly
                      ? json{{"eventSlug", engine::json::field(*params_, "eventSlug")},
                             {"multilanguage", engine::json::field(*params_, "multilanguage")}}
                      : *params_;
    // Path and parameters go into the deferred step as copies, so it does not depend on this
    // overlay still being there.
    const std::string path = layout_.path;
    tweenGroup()->cancelAllTimer();
    // Outside this showing's own timers, which the reopening cancels.
    // A step of the session: a logout in between opens nothing.
    loginSession->later(0, [params, path] {
        // The board's own opening has just blocked scene changes.
        uiManager->showOverlay(path, params, {}, OverlayOptions{.ignoreBlock = true});
    });
}

void LeaderboardOverlay::buildLabels(double y) {
    const double width = layout_.tableShare * kit::_screenWidth();
    auto strip = engine::RoundedRect::create(content().get(), 0, y, width, 22, 6);
    strip->setFillColor(0, 0, 0, 0.6);
    const double alpha = numberOf(themeManager->getDesignValueById("leaderboard_head_alpha")).value_or(0.6);
    struct Column {
        const char* name;
        double at;
        bool prize;
    };
    // Positions are shares of the table's width from its left edge: at 400 the rank stands at -200
    // + 24 = -176. makeRow() uses the prize's 0.78 again for the picture, so change both together.
    const Column columns[] = {{"leaderboard.rank", 0.06, false},       {"leaderboard.player", 0.25, false},
                              {"leaderboard.level", 0.5, false},       {"leaderboard.spinpoints", 0.64, false},
                              {"leaderboard.prize", 0.78, true},       {"leaderboard.reward", 0.91, false}};
    for (const auto& column : columns) {
        if (column.prize && layout_.daily) continue;
        auto text = label(content().get(), S_(column.name), 11, -width / 2 + column.at * width, y);
        text->group()->setAlpha(alpha);
    }
}

std::shared_ptr<engine::Group> LeaderboardOverlay::showAchievementBoard(double, double y, double width,
                                                                        double height) {
    board_ = kit::_newGrp(content());
    board_->setY(y);
    board_->setX(-width / 2);
    // Clearing comes before the avatars and row views are given up, because the window's hide
    // callback uses both.
    if (window_) window_->clear();
    if (avatars_) avatars_->destroy();
    list_ = engine::widgets::ScrollView::create(
        board_.get(), {.x = width / 2, .y = height / 2, .width = width, .height = height, .horizontalLocked = true,
                       .scrollBar = false});
    list_->setName("leaderboard.list");
    // Only the placed rows near the frame are made, so a board of any length
    // costs what its shown rows cost; avatars are asked for once in sight.
    avatars_ = kit::RowPictures::create(list_);
    // The callbacks hold a bare this, so the window must not outlive the overlay; destroy() clears
    // and resets it. Their index counts placed rows and fits places_ and rowViews_, not the
    // ranking.
    window_ = engine::widgets::RowWindow::create(
        list_, {.around = 2 * height,
                .show = [this, width](std::size_t i) { makeRow(i, width); },
                .hide = [this](std::size_t i) {
                    avatars_->drop(i);
                    if (rowViews_[i]) rowViews_[i]->removeSelf();
                    rowViews_[i].reset();
                }});
    rowViews_.clear();
    places_.clear();
    rowReach_.reset();
    rowsDrawn_ = ownRows_ = 0;
    nextRowY_ = kFirstRowY;
    const std::string me = idText(dataManager->userField("userId"));
    // This pass covers the whole ranking and ignores the limit: a player at place 150 of a board
    // limited to 100 still gets a pinned row. drawBatch() places the same record again at its rank
    // if the limit reaches it. Without a user id nothing is pinned.
    for (std::size_t k = 0; k < ranking_->size(); ++k) {
        if (me.empty() || idText(engine::json::field((*ranking_)[k], "userId")) != me) continue;
        placeRow(k, true);
        ++ownRows_;
    }
    if (ownRows_ > 0) nextRowY_ += kOwnRowGap;
    drawBatch(width);
    return board_;
}

// Places the next rows and sets itself to run again until the limit or the ranking's end: 25 rows
// on an event board grow as 10, 20, 25. rowsDrawn_ leaves out the pinned rows, so they use up none
// of the limit. A call after destroy() ends at once.
void LeaderboardOverlay::drawBatch(double width) {
    if (isDestroyed() || !window_) return;
    // A daily board places every row at once.
    const std::size_t batch = layout_.daily ? ranking_->size() : kBatchRows;
    const std::size_t last = std::min({limit_, ranking_->size(), rowsDrawn_ + batch});
    const std::string me = idText(dataManager->userField("userId"));
    for (; rowsDrawn_ < last; ++rowsDrawn_) {
        const json& row = (*ranking_)[rowsDrawn_];
        placeRow(rowsDrawn_, !me.empty() && idText(engine::json::field(row, "userId")) == me);
    }
    std::vector<engine::widgets::RowSpan> spans;
    spans.reserve(places_.size());
    // A span covers a full step, so neighbours touch: centres 20 and 60 on a step of 40 give 0 to
    // 40 and 40 to 80.
    for (const auto& place : places_) spans.push_back({place.y - layout_.rowStep / 2, place.y + layout_.rowStep / 2});
    list_->setScrollHeight(places_.empty() ? 0 : places_.back().y + rowReach_.value_or(layout_.rowHeight / 2));
    window_->moveRows(std::move(spans));
    if (rowsDrawn_ >= std::min(limit_, ranking_->size())) return;
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweenGroup()->timerId("rowBatch", kBatchDelayMs, [weak, width] {
        if (auto self = std::static_pointer_cast<LeaderboardOverlay>(weak.lock())) self->drawBatch(width);
    });
}

// Both vectors must grow together, so that one index serves a row's place and its view.
void LeaderboardOverlay::placeRow(std::size_t row, bool own) {
    places_.push_back({row, own, nextRowY_});
    rowViews_.push_back(nullptr);
    nextRowY_ += layout_.rowStep;
}

// The index leads to a place and place.row on to the ranking; a pinned row and its copy further
// down are two places with one record.
void LeaderboardOverlay::makeRow(std::size_t index, double width) {
    const Place& place = places_[index];
    const json& row = (*ranking_)[place.row];
    std::shared_ptr<engine::Group> avatar;
    auto group = ranking::makeRow(row, place.own, {.width = width, .height = layout_.rowHeight, .avatarSlot = &avatar});
    if (avatar)
        avatars_->set(index, avatar, place.y - layout_.rowHeight / 2, place.y + layout_.rowHeight / 2,
                      ranking::avatarPicture(row));
    const double left = -(width - 10) / 2;
    const json& reward = engine::json::getObject(row, "reward", kContext);
    const json& prizeType = engine::json::field(reward, "prize_type");
    const std::string prizeSlug = engine::json::getString(reward, "prize_slug", {}, kContext);
    // A prize_type of null or false means no prize, and the column then stays empty.
    if (!layout_.daily && !ranking::isUnknownPlayer(row) && !prizeType.is_null() && prizeType != false) {
        const std::string suffix = assetManager->getImageSuffix() + ".png";
        auto prize = kit::RemoteSourceImage::create(
            {.url = layout_.legacy ? "prizes/" + prizeSlug + "/prize_small" + suffix
                                   : "treasure-card/" + prizeSlug + "/prize_thumb" + suffix,
             .fromContentServer = true});
        prize->getDisplayGroup()->setScale(0.5, 0.5);
        prize->getDisplayGroup()->setX(left + 0.78 * width);
        group->insert(prize->getDisplayGroup());
    }
    group->setX(width / 2);
    group->setY(place.y);
    list_->insert(group);
    rowViews_[index] = group;
    // The list ends where the last row's own box ends, as it would measured
    // with every row made.
    if (!rowReach_ && !places_.empty()) {
        // Rows share one layout height, so the first one made is measured and its reach serves
        // later batches too: a last centre at 420 with a reach of 19 ends the list at 439.
        rowReach_ = group->height() / 2;
        list_->setScrollHeight(places_.back().y + *rowReach_);
    }
}

// Raising showing_ outdates a reply still on its way. The window is cleared while avatars_ and
// rowViews_ still stand, since its hide callback needs them; the list, the labels and the base
// class follow. The ranking and the counts stay readable afterwards.
void LeaderboardOverlay::destroy() {
    ++showing_;
    tweenGroup()->stopIdTimer("rowBatch");
    if (window_) window_->clear();
    window_.reset();
    if (avatars_) avatars_->destroy();
    avatars_.reset();
    if (list_) list_->removeSelf();
    list_.reset();
    board_.reset();
    nextUpdate_.reset();
    roundClock_.reset();
    rowViews_.clear();
    BaseOverlay::destroy();
}
