/*
 * Shows a broadcast's drawn symbols and a scrolling list of its winners, best matches first.
 * WinnerListBox sorts the winners by how many of their numbers were drawn, then hands the list to
 * a row window that calls back to make and drop rows as they are needed. Each WinnerRow provides
 * an empty masked slot, which the shared avatars_ fills while the row is shown. One index stands
 * for the same winner in winners_, rows_, the window and avatars_, so the order must be settled
 * before the window gets its rows. WinningSymbols is also used by the video box, which updates it
 * while the raffle runs.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/WinnerList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc {

namespace {

constexpr double kAvatarSize = 46;
constexpr double kPadding = 5;
constexpr double kVideoLabelX = 8;
constexpr double kListHeight = 118;
constexpr double kListMiddle = 50;  // below the box's middle
constexpr double kHeaderRoom = 90;  // the video button, the label and the drawn symbols

std::string winnerImage(const std::string& name) { return themeImage("lotterie/lottery_main/" + name); }

// Counts equal pairs among the first six entries of each list: config [1, 4, 7] against drawn [4,
// 7, 9] gives 2. Position does not matter, and a repeated number counts once for each pair it
// forms. Missing or malformed data scores 0, which sorts that winner to the end.
int winNumberCount(const nlohmann::json& winner, const nlohmann::json& drawn) {
    const auto* config = winner.is_object() && winner.contains("config") ? &winner["config"] : nullptr;
    if (!config || !config->is_array() || !drawn.is_array()) return 0;
    int count = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(6, config->size()); ++i) {
        for (std::size_t j = 0; j < std::min<std::size_t>(6, drawn.size()); ++j) {
            if ((*config)[i] == drawn[j]) ++count;
        }
    }
    return count;
}

}  // namespace

WinningSymbols::WinningSymbols(const std::vector<int>& symbolIds) : view_(kit::_newGrp()) {
    bg_ = kit::_newImg(view_, winnerImage("bg_winner_numbers_bg"));
    updateNumber(symbolIds);
}

void WinningSymbols::updateNumber(const std::vector<int>& symbolIds) {
    // The row is rebuilt whole on each update, so the old one has to leave the view or both would
    // show.
    if (row_) row_->removeSelf();
    row_ = makeSymbolRow(static_cast<int>(kDrawnSymbols), symbolIds);
    view_->insert(row_);
    // Left-aligned where a full row stands, so the first numbers drawn stay
    // inside the strip too.
    double fullWidth = row_->width();
    // An empty row has no symbol to measure and keeps its own width.
    if (row_->numChildren() > 0) {
        const double symbol = row_->children().front()->width();
        // Neighbours stand half a symbol plus 4 apart, so they overlap when wider than 8: symbols
        // 40 wide step by 24, and the full row is 24 for each symbol after the first, plus 40. The
        // result does not depend on how many are drawn, so the row keeps its x as more arrive.
        fullWidth = static_cast<double>(kDrawnSymbols - 1) * (symbol / 2 + 4) + symbol;
    }
    row_->setX(-(bg_->width() - fullWidth) / 2 - 22);
}

// Sorts in place, highest score first, and returns the same reference. Anything but an array comes
// back untouched.
nlohmann::json& sortWinners(nlohmann::json& winners, const nlohmann::json& drawnList) {
    if (!winners.is_array()) return winners;
    std::vector<std::pair<int, nlohmann::json>> scored;
    // std::move is only a cast here; the json is taken when the pair is built, after the count has
    // been read from it.
    for (auto& winner : winners) scored.emplace_back(winNumberCount(winner, drawnList), std::move(winner));
    // Stable, so winners with equal scores keep the order they came in: scores 1, 3, 1 become 3,
    // then the first 1, then the second.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    winners = nlohmann::json::array();
    for (auto& entry : scored) winners.push_back(std::move(entry.second));
    return winners;
}

// Empty when the winner carries no usable avatarUrl string; otherwise the address rule decides
// what is returned.
std::string winnerAvatarAddress(const nlohmann::json& winner) {
    const auto* data = winner.is_object() && winner.contains("avatarData") ? &winner["avatarData"] : nullptr;
    const auto* url = data && data->is_object() && data->contains("avatarUrl") ? &(*data)["avatarUrl"] : nullptr;
    if (!url || !url->is_string() || url->get<std::string>().empty()) return {};
    return kit::address::pictureAddress(url->get<std::string>(), "dbc winner avatar");
}

WinnerRow::WinnerRow(const nlohmann::json& winner) : view_(kit::_newGrp()) {
    auto avatar = kit::_newGrp(view_);
    kit::_newImg(avatar, winnerImage("bg_avatar"));
    avatarAddress_ = winnerAvatarAddress(winner);
    // Logged once under this key, since a long list may hold many winners without a picture.
    if (avatarAddress_.empty())
        engine::log::once(engine::log::Level::Info, "dbc:winner avatar", "dbc: a winner keeps the placeholder avatar");
    // The picture comes when the row is in sight (WinnerListBox).
    avatarSlot_ = kit::_newGrp(avatar);
    avatarSlot_->setScale(0.4, 0.4);
    // The mask is scaled only if it could be set.
    if (engine::setMask(*avatarSlot_, "assets/masks/player_img_mask.png")) engine::setMaskScale(*avatarSlot_, 0.36, 0.36);
    // Added after the slot, so the frame lies over the picture that is put in later.
    kit::_newImg(avatar, "mainbar-v3/profile_frame")->setScale(0.8, 0.8);
    kit::TextOption text;
    const auto* data = winner.is_object() && winner.contains("avatarData") ? &winner["avatarData"] : nullptr;
    const auto* name = data && data->is_object() && data->contains("name") ? &(*data)["name"] : nullptr;
    // A missing name gives an empty label, not a failed row.
    text.text = name && name->is_string() ? name->get<std::string>() : std::string();
    text.font = FontManager().bold();
    text.size = 10;
    text.align = "left";
    text.anchorX = 0;
    auto label = kit::Utils::createDropShadowText(text, "6939a0");
    view_->insert(label->group());
    // The avatar and the name beside it stand centred as one on the row's middle.
    const double shift = (30 + label->group()->width() - avatar->width() / 2) / 2;
    // With an avatar 40 wide and a name 60 wide, the pair runs from -20 to 90, so shift is (30 +
    // 60 - 20) / 2 = 35. The avatar then starts at -55 and the name ends at 55, evenly about 0.
    avatar->setX(-shift);
    label->group()->setX(30 - shift);
}

// Takes the row off the list, so resetting its entry in rows_ is enough to make it disappear.
WinnerRow::~WinnerRow() { view_->removeSelf(); }

WinnerListBox::WinnerListBox(std::weak_ptr<SubViewOpener> parent, const std::string& broadcastSlug)
    : view_(kit::_newGrp()) {
    auto host = parent.lock();
    tweenGroup_ = host && host->tweenGroup() ? host->tweenGroup()->createSubTweenGroup() : TweenGroup::create();
    auto* calendar = runningCalendar();
    const auto* broadcast = calendar ? calendar->getBroadcast(broadcastSlug) : nullptr;
    auto bg = kit::_newImg(view_, winnerImage("bg_winner"));
    const double top = -bg->height() / 2;
    kit::TextOption text;
    if (calendar) text.font = calendar->getThemeFont();
    // Before the broadcast starts there is neither a video button nor a symbol strip, but the
    // list's frame below is made all the same.
    if (calendar && (calendar->isBroadcastEnded(broadcastSlug) || calendar->isBroadcastRunning(broadcastSlug))) {
        auto content = kit::_newGrp();
        kit::_newImg(content, winnerImage("btn_video"));
        text.text = raffleText("video");
        text.size = 12;
        text.maxWidth = 60;
        text.color = "ffd344";
        // Right of the play mark at the button's left end.
        text.x = kVideoLabelX;
        kit::Utils::createTextOption(content.get(), text);
        text.x = 0;
        // Captures the weak parent and the slug rather than this, so a tap does nothing once the
        // opener is gone.
        auto button = kit::Interface::createTouchButton(view_.get(), content, [parent, broadcastSlug] {
            if (auto h = parent.lock()) h->showOverlay("videostream", {{"broadcast", broadcastSlug}});
        });
        videoButton_ = button.view;
        videoButton_->setName("raffle.winners.video");
        videoTouch_ = button.button;
        videoButton_->setY(top + 25);
        text.text = raffleText("winnumbers");
        text.maxWidth = 120;
        text.color = "ffffff";
        auto label = kit::Utils::createGlowTextOption(text, "#ffffff", calendar->edition().theme.glow());
        view_->insert(label->group());
        label->group()->setY(top + 50);
        symbols_ = std::make_unique<WinningSymbols>(readDrawn(broadcast));
        view_->insert(symbols_->view());
        symbols_->view()->setY(top + 75);
    }
    engine::widgets::ScrollViewOptions options;
    options.width = bg->width() - 28;
    options.height = kListHeight;
    // The list's middle stands 50 below the box's, as a scroll view is
    // placed by its middle, so it stays inside the box and on the screen;
    // never above the video button, the label and the drawn symbols.
    options.x = 0;
    // The list is placed by its middle, hence half its height. With a box 200 high top is -100,
    // and 50 wins over -100 + 90 + 59 = 49; with one 180 high 59 wins, and the list starts exactly
    // 90 below the top.
    options.y = std::max(kListMiddle, top + kHeaderRoom + kListHeight / 2);
    options.horizontalLocked = true;
    options.scrollBar = false;
    list_ = engine::widgets::ScrollView::create(view_.get(), options);
    if (!broadcast) return;
    winners_ = *broadcast->winner;
    sortWinners(winners_, broadcast->drawn());
    if (!winners_.is_array() || winners_.empty()) return;
    // One empty entry for each winner; makeRow() fills it and the hide callback empties it again.
    rows_.resize(winners_.size());
    rowX_ = options.width / 2;
    // Every row has the first one's height: the rows are placed by it and
    // made only near the frame, so thousands of winners cost a screenful.
    rowHeight_ = std::max(WinnerRow(winners_[0]).view()->height(), kAvatarSize * 0.4);
    // The row just measured was a temporary, already gone again. The lower bound of 46 * 0.4 =
    // 18.4 keeps the step above zero even if it measures nothing.
    rowStep_ = rowHeight_ + kPadding;
    window_ = engine::widgets::RowWindow::create(list_, {.around = 2 * kListHeight,
                                                         .show = [this](std::size_t i) { makeRow(i); },
                                                         .hide = [this](std::size_t i) {
                                                             // The avatar is let go before the row, because its
                                                             // slot belongs to the row.
                                                             avatars_->hideRow(i);
                                                             rows_[i].reset();
                                                         }});
    // No padding follows the last row: 10 rows 20 high with a step of 25 take 250 - 5 = 245.
    const double length = rowStep_ * static_cast<double>(winners_.size()) - kPadding;
    list_->setScrollHeight(length);
    avatars_ = kit::RowPictures::forWindow(window_);
    // Comes last because the show callback uses avatars_, rows_, rowX_ and the row sizes, which
    // must all be set before the window has rows to show.
    window_->setEvenRows(winners_.size(), 0, rowStep_, rowHeight_);
}

void WinnerListBox::makeRow(std::size_t i) {
    auto row = std::make_unique<WinnerRow>(winners_[i]);
    list_->insert(row->view());
    row->view()->setX(rowX_);
    // Rows are placed by their middle. With a height of 20 and a step of 25, row 0 stands at 10
    // and row 2 at 60; this must agree with the even rows given to the window.
    row->view()->setY(rowStep_ * static_cast<double>(i) + rowHeight_ / 2);
    // Of thousands of winners a player sees a few: only their avatars are fetched.
    avatars_->showRow(i, row->avatarSlot(),
                      {.url = row->avatarAddress(), .placeholder = "common/friends_facebook", .width = kAvatarSize,
                       .height = kAvatarSize});
    // rows_ owns the row from here on. Without this the row would be destroyed on return and take
    // its view off the list.
    rows_[i] = std::move(row);
}

WinnerListBox::~WinnerListBox() { destroy(); }

void WinnerListBox::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (videoTouch_) videoTouch_->destroy();
    // The window's hide callback reaches into avatars_ and rows_, so the window is cleared and
    // released while both are still whole. It and avatars_ are missing when there were no winners
    // to list.
    if (window_) window_->clear();
    window_.reset();
    if (avatars_) avatars_->destroy();
    rows_.clear();
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

}  // namespace dbc
