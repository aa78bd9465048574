/*
 * Shows the winners of one draw day and loads another day when the player steps back or forward.
 * init lays out the day bar, the arrows and the column heads, then loadList empties the list, puts
 * up a spinner and asks the event manager for the day. The reply goes to showWinners, which writes
 * the date, fills the rows or the no-data line, and ends loading through loadEnded. loading_ keeps
 * the arrows quiet between request and reply, and showing_ ties a reply to the init that asked for
 * it. The page object and its selected_ outlive destroy, while the views are built anew.
 */
#include "src/view/eventsystem/thermometer/views/tabs/tabwin.h"

#include <nlohmann/json.hpp>

#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/thermometer/views/tabs/temperatureBlock.h"
#include "utils/kit/EvenRowList.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kContext = "thermometer winners";
// kListY is the list's upper edge; the scroll view and the spinner are both placed at its middle,
// -40 + 150 / 2 = 35.
constexpr double kListWidth = 400, kListHeight = 150, kRowHeight = 30, kRowGap = 5, kListY = -40;
// The avatar and its rank stand a few units taller than a row: room for them
// above the first row, inside the list's clip.
constexpr double kListTopRoom = 5;
constexpr double kLabelShare = 0.8;  // of the round day button's width

std::shared_ptr<engine::Rect> cell(engine::Group& parent, double x, double width, double alpha = 0.25) {
    auto box = engine::Rect::create(&parent, x, 0, width, kRowHeight);
    box->setFillColor(1, 1, 1, alpha);
    return box;
}

// The text object stays with the parent; what comes back is the string passed in, not a handle to
// change the text later.
std::string bold(engine::Group& parent, const std::string& text, double size, const char* colour, double x,
                 double y) {
    kit::Utils::createTextOption(&parent, {.text = text, .size = size, .font = UiManager::getBoldFont(),
                                           .color = colour, .x = x, .y = y});
    return text;
}

}  // namespace

ThermometerWinnersPage::ThermometerWinnersPage() = default;
ThermometerWinnersPage::~ThermometerWinnersPage() = default;


void ThermometerWinnersPage::init(const std::string& pageId, ThermometerOverview&, const json&) {
    id_ = pageId;
    // destroy counts up as well, so a reply from an earlier showing can't match the number it was
    // asked under.
    ++showing_;
    tweens_ = TweenGroup::create();
    view_ = kit::_newGrp();
    view_->setName("thermometer.page.tabwin");

    auto bar = kit::_newGrp(view_);
    bar->setY(-95);
    auto band = engine::Rect::create(bar.get(), 0, 0, 300, 12);
    // Pale enough under the day's dark blue to read it at a glance.
    band->setFillColor(1, 1, 1, 0.8);
    day_ = kit::Utils::createTextOption(bar.get(), {.size = 10, .font = UiManager::getBoldFont(), .color = "286682"});
    day_->group()->setName("thermometer.win.day");
    // The listeners live on buttons inside this view: a strong reference in them would make the
    // view keep itself alive.
    std::weak_ptr<engine::Group> weakView = view_;
    for (const bool forward : {false, true}) {
        auto button = kit::_newGrp(bar);
        button->setName(forward ? "thermometer.win.next" : "thermometer.win.back");
        button->setX(forward ? 135 : -135);
        auto picture = kit::_newImg(button, "thermometerevent/overlaybackbutton");
        // Both arrows use one picture, mirrored for the forward one.
        if (forward) picture->setXScale(-1);
        kit::Utils::createTextOption(button.get(),
                                     {.text = kit::Utils::toUpper(kit::S_(forward ? "thermometerevent.win_next"
                                                                                  : "thermometerevent.win_back")),
                                      .size = 6, .font = UiManager::getBoldFont(),
                                      // Inside its round button.
                                      .maxWidth = picture->width() * kLabelShare});
        button->setHitTestable(true);
        // At touch-down, as the tabs.
        button->addTouchListener([this, weakView, forward](const engine::TouchEvent& event) {
            // Every phase is answered with true, but only touch-down steps the day, so a long
            // press still moves by one.
            if (event.phase != engine::TouchPhase::Began || weakView.expired()) return true;
            forward ? next() : back();
            return true;
        });
    }
    const struct {
        const char* slug;
        double x;
    } heads[] = {{"thermometerevent.win_player", -135}, {"thermometerevent.win_activerewards", 0},
                 {"thermometerevent.win_prize", 135}};
    for (const auto& head : heads) thermometerview::pageTitle(*view_, head.slug, head.x, -75);
    loadList();
}

// Shared by init, back and next, which set selected_ beforehand. The old rows go at once, so the
// list stands empty under the spinner until the reply.
void ThermometerWinnersPage::loadList() {
    if (!view_) return;
    loading_ = true;
    // The row list was built on the scroll view, so it is dropped before that view is removed and
    // replaced.
    rowList_.reset();
    if (list_) list_->removeSelf();
    list_ = engine::widgets::ScrollView::create(
        view_.get(), {.x = 0, .y = kListY + kListHeight / 2, .width = kListWidth, .height = kListHeight,
                      .horizontalLocked = true, .scrollBar = false});
    list_->setName("thermometer.win.list");
    rows_ = 0;
    const json& days = thermometerEventManager->getWinnerDays();
    // The server time is the fallback when no day is selected yet or the selection lies outside
    // the day list. Otherwise the 1-based selection is turned into an index: with five days,
    // selected_ 5 asks for days[4].
    json date = json(dataManager->getServerTime());
    if (selected_ && days.is_array() && *selected_ >= 1 && *selected_ <= days.size()) date = days[*selected_ - 1];
    // loadEnded drops the spinner, so each load after a finished one builds a new one.
    if (!spinner_) {
        spinner_ = kit::_newGrp(view_);
        spinner_->setY(kListY + kListHeight / 2);
        spinner_->setName("thermometer.win.spinner");
        auto turning = kit::_newImg(spinner_, "common/loading");
        tweens_->to(turning, {.rotation = 360, .relative = true, .timeMs = 1000, .iterations = -1});
    }
    ThermometerWinnersPage* self = this;
    const std::uint64_t showing = showing_;
    // The page object outlives its views; a reply for an ended showing draws nothing.
    auto live = [self, showing, alive = aliveToken()] {
        return !alive.expired() && self->view_ && self->showing_ == showing;
    };
    // A failed call answers nothing: the spinner turns on and the arrows
    // stay ignored until the page is built again.
    thermometerEventManager->loadWinner(date, [self, live](const json& winners) {
        if (live()) self->showWinners(winners);
    });
}

void ThermometerWinnersPage::showWinners(const json& winners) {
    const json& days = thermometerEventManager->getWinnerDays();
    const std::size_t count = days.is_array() ? days.size() : 0;
    // The first request went out without a selection; now the newest day, the last in the list,
    // becomes the selected one. With an empty day list selected_ stays unset and the date is left
    // as it is.
    if (!selected_ && count > 0) selected_ = count;
    // The day list is read again after the reply, so the selection is checked against its present
    // length before indexing.
    if (selected_ && *selected_ >= 1 && *selected_ <= count) {
        const auto time = jsonvalues::toNumber(days[*selected_ - 1]).value_or(0);
        day_->setText(engine::formatTime("%d.%m", jr::wholeNumber(time, 0, jr::range::kTimeSeconds, "thermometer:winner day")));
    }
    // A reply that is not an array counts as a day without winners. The no-data line is kept
    // across loads: loadList leaves it standing, a second empty day reuses it, and the next day
    // with winners removes it.
    const bool empty = !winners.is_array() || winners.empty();
    if (empty && !noData_) {
        noData_ = kit::Utils::createTextOption(view_.get(), {.text = kit::S_("leaderboard.no_data"), .size = 11,
                                                             .font = UiManager::getBoldFont(), .y = 0});
        noData_->group()->setName("thermometer.win.nodata");
    } else if (!empty && noData_) {
        noData_->group()->removeSelf();
        noData_.reset();
    }
    if (!empty) {
        rows_ = winners.size();
        // Row centres start at 5 + 30 / 2 = 20 and go on in steps of 35, so the second is at 55.
        // The lambda holds its own copy of the winners because rows are made later, as they scroll
        // near, when the reply's reference may be gone.
        rowList_ = std::make_unique<kit::EvenRowList>(
            list_, winners.size(), kListTopRoom + kRowHeight / 2, kRowHeight + kRowGap,
            [winners](std::size_t i, kit::RowPictures* pictures) { return makeRow(winners[i], i, pictures); });
    }
    loadEnded();
}

void ThermometerWinnersPage::loadEnded() {
    loading_ = false;
    if (spinner_) spinner_->removeSelf();
    spinner_.reset();
}

// Builds one row around its own centre, with the cells at the same -135, 0 and 135 as the column
// heads. Static, since it is called from the row list and needs nothing from the page.
std::shared_ptr<engine::Group> ThermometerWinnersPage::makeRow(const json& winner, std::size_t i,
                                                               kit::RowPictures* pictures) {
    auto row = kit::_newGrp();
    row->setName("thermometer.win.row");
    // List content is measured from the left edge, so half the width brings the row's centre to
    // the middle.
    row->setX(kListWidth / 2);

    // A light player cell, so the name's dark blue and the title under it read.
    cell(*row, -135, 130, 0.6);
    auto avatar = kit::_newGrp(row);
    avatar->setX(-180);
    if (engine::setMask(*avatar, "assets/masks/player_img_mask.png")) engine::setMaskScale(*avatar, 0.23, 0.23);
    // Without a picture loader the row is still complete except for the avatar. The index tells
    // the loader which row the picture belongs to.
    if (pictures)
        pictures->showRow(i, avatar, {.url = jr::getString(winner, "avatarurl", {}, kContext),
                                      .placeholder = "common/friends_facebook", .width = 33, .height = 33});
    // Added after the avatar so that it is drawn over it.
    kit::_newImg(row, "thermometerevent/info_gewinner_player")->setX(-180);
    bold(*row, jr::getString(winner, "userName", {}, kContext), 9, "1a5b79", -120, -6);
    kit::Utils::createTextOption(row.get(), {.text = jr::getString(winner, "userTitle", {}, kContext), .size = 8,
                                             .color = "0d3a52", .x = -120, .y = 7});

    cell(*row, 0, 80);
    kit::_newImg(row, "thermometerevent/info_gewinner_lose")->setX(-20);
    // A missing or non-numeric count is shown as 0.
    const double tickets = jsonvalues::toNumber(jr::field(winner, "ticketcount")).value_or(0);
    bold(*row, std::to_string(jr::wholeNumber(tickets, 0, jr::range::kAmount, "thermometer:ticketcount")), 11, "FFFFFF", 15,
         0);

    auto prize = kit::_newImg(row, "thermometerevent/info_gewinner_bg");
    prize->setX(135);
    // The manager picks icons from a record with a type and a value, so the bare reward is wrapped
    // into one.
    auto icon = kit::_newImg(row, ThermometerEventManager::iconImage(json{{"type", "lottery"},
                                                                         {"value", jr::field(winner, "reward")}}));
    icon->setScale(0.35, 0.35);
    icon->setX(90);
    const double reward = jsonvalues::toNumber(jr::field(winner, "reward")).value_or(0);
    bold(*row, kit::Utils::formatNumber(reward), 12, "FFFFFF", 145, -5);
    bold(*row, kit::Utils::toUpper(kit::S_("topbar.label_chips")), 7, "FFFFFF", 145, 8);
    return row;
}

// Stops at day 1, but still loads: a tap there asks for the first day again.
void ThermometerWinnersPage::back() {
    if (loading_ || !view_) return;
    if (selected_ && *selected_ > 1) --*selected_;
    loadList();
}

void ThermometerWinnersPage::next() {
    if (loading_ || !view_) return;
    // Read anew because the list may have grown since the last reply. With five days, 4 moves to 5
    // and 5 stays, loading the same day again.
    const json& days = thermometerEventManager->getWinnerDays();
    if (selected_ && days.is_array() && *selected_ < days.size()) ++*selected_;
    loadList();
}

// Ends the showing but keeps the page object usable for another init. The raised showing_ and the
// emptied view_ each make a late reply fail its check.
void ThermometerWinnersPage::destroy() {
    ++showing_;
    // The next showing starts at the newest day.
    const json& days = thermometerEventManager->getWinnerDays();
    // With no days known the former selection stays; loadList checks its range before using it.
    if (days.is_array() && !days.empty()) selected_ = days.size();
    loading_ = false;
    if (tweens_) tweens_->cancelAll();
    // As in loadList, the rows go before the view that carries them.
    rowList_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    list_.reset();
    spinner_.reset();
    day_.reset();
    noData_.reset();
}
