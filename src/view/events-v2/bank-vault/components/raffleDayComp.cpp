/*
 * Shows one raffle day: the user's tickets beside either the winning numbers and winners of a past
 * draw or a board for the next or live one. showDay is the entry point; it looks up the raffle
 * record, has the create methods build fresh content for each layer and lets slideIn swap it for
 * the content already there. Layers, wood backgrounds and titles are made once and only shown,
 * hidden or moved afterwards. The live stream is a native web view outside the display tree's
 * animation, so it is created after the board is in place and dropped on every change of day.
 * destroy, which the destructor also runs, ends tweens, rows, stream and video before the
 * container goes.
 */
#include "src/view/events-v2/bank-vault/components/raffleDayComp.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/WebView.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "src/view/events-v2/bank-vault/components/videoView.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/EvenRowList.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;
namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kLog = "bankVaultRaffleDay";
// The x centres of the three boards. On an upcoming day the ticket column moves by 230, from -110
// to 120, which leaves the left and middle to the next draw's board at -55.
constexpr double kTicketsX = -110, kWinnersX = 75, kNextDrawX = -55, kNextDrawDrop = 10;
constexpr double kButtonTextInset = 16;
// A winner's row starts this far into the list, so avatar and name stand
// about the board's middle while a long name still fits.
constexpr double kWinnerRowInset = 32;
// The board's heading and date plate above the stream, which sits lower:
// the plate's lower rim keeps just clear of the stream's top edge.
constexpr double kPlateDrop = 3, kStreamDrop = 12;
// The heading stands above the board's frame, level with the tickets' title,
// clear of its top line.
constexpr double kHeadingY = -104;
// The values index layers_, and makeLayers creates the groups in this order, so a new entry needs
// its count raised too.
enum Layer { Tickets, Winners, NextDraw, TicketsTitle, WinnersTitle };

using bankvault::theme;
std::string text(const std::string& key) { return kit::S_(BankVaultManager::getThemePath() + key); }

// The slug's text, or the fallback where the catalogue lacks it.
std::string textOr(const std::string& key, const char* fallback) {
    // A text that starts with '|' counts as lacking, just like an empty one.
    const std::string value = text(key);
    return value.empty() || value.front() == '|' ? fallback : value;
}

// The characters a ticket's picture holds at the list's size; a longer
// number would run over the winners beside it.
constexpr std::size_t kTicketChars = 8;

// An empty result means there is no ticket to show: listOf drops such an entry, while a winner's
// row keeps its place with a blank number.
std::string ticketOf(const json& entry) {
    const json& number = jr::field(entry, "ticketNumber");
    // A ticket is numbered from 0 up; "-5" is no ticket anyone holds.
    if (number.is_number() && !(number.get<double>() >= 0)) return {};
    return jr::shownText(number, "bank vault:ticketNumber", kTicketChars);
}

// The tickets of the list; one the ticket cannot show is left out.
std::vector<std::string> listOf(const json& raffle, const char* key) {
    std::vector<std::string> out;
    const json& list = jr::field(raffle, key);
    if (!list.is_array()) return out;
    for (const json& entry : list) {
        // An entry may be an object or the bare number; a bare 17 is wrapped as {"ticketNumber":
        // 17} so that both pass the same checks.
        std::string ticket = entry.is_object() ? ticketOf(entry) : ticketOf({{"ticketNumber", entry}});
        if (!ticket.empty()) out.push_back(std::move(ticket));
    }
    return out;
}

kit::TextOption label(std::string value, double size, const char* colour, double x, double y) {
    return {.text = std::move(value), .size = size, .font = UiManager::getBoldFont(), .color = colour, .x = x, .y = y,
            .shadowColor = "000000"};
}

// Clips the whole layer, so content sliding through it shows only within the board. If the mask is
// missing or can't be applied, the layer is left unclipped and its mask position untouched.
void clipTo(engine::Group& layer, const std::string& mask, double x, double y) {
    auto m = assetManager->getAssetMask(theme(mask));
    if (!m || !m->applyTo(layer, assetManager->getMaskSize() / m->scale)) return;
    engine::setMaskX(layer, x);
    engine::setMaskY(layer, y);
}

}  // namespace

RaffleDayComp::RaffleDayComp(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens)
    : parent_(&parent),
      tweens_(tweens ? tweens->createSubTweenGroup() : TweenGroup::create()),
      container_(kit::_newGrp(&parent)) {}

RaffleDayComp::~RaffleDayComp() { destroy(); }

// Runs on each change of day but builds only once. The decorations hang in the tickets' title
// layer, so they move with it, yet can be hidden without hiding the title.
void RaffleDayComp::makeLayers() {
    if (!layers_.empty()) return;
    for (int i = 0; i < 5; ++i) layers_.push_back(kit::_newGrp(container_));
    layers_[NextDraw]->setY(kNextDrawDrop);
    decorations_ = kit::_newGrp(layers_[TicketsTitle]);
}

// Type 0 is treated as 1. Types below 3 show the past draw with winners, 3 and above the next
// draw's board, and 5 is the live show with its stream. Asking again for the day already shown
// rebuilds nothing.
void RaffleDayComp::showDay(int day, int type, const json& id) {
    if (type == 0) type = 1;
    // Stands before the early return, so a call for the same day with another type still hides the
    // native view.
    if (live_ && type != 5) live_->setVisible(false);
    if (day == day_) return;
    day_ = day;
    makeLayers();
    const bool upcoming = type >= 3;
    layers_[Winners]->setVisible(!upcoming);
    layers_[WinnersTitle]->setVisible(!upcoming);
    decorations_->setVisible(!upcoming);
    layers_[NextDraw]->setVisible(upcoming);
    for (int l : {Tickets, TicketsTitle}) layers_[static_cast<std::size_t>(l)]->setX(upcoming ? 230 : 0);
    // Made before the first content is inserted, so that the wood lies behind the rows.
    if (!backgrounds_) {
        backgrounds_ = true;
        kit::_newImg(layers_[Tickets], theme("/raffle/woodTicketBG"))->setX(kTicketsX);
        kit::_newImg(layers_[Winners], theme("/raffle/woodWinnerBG"))->setX(kWinnersX);
    }
    const json* record = bankVaultManager->getRaffleDataById(id);
    // A copy, or an empty object for an unknown id: the builders then fall back to their defaults,
    // such as four faint empty tickets and no winners.
    const json raffle = record ? *record : json::object();
    if (!record) engine::log::warn(fmt::format("{}: no raffle {}", kLog, id.dump()));
    // A stream of another day goes with its board; a new live board makes its own.
    if (live_) dropLiveStream();
    // The day before's rows stay while its content slides out.
    leavingTickets_ = std::move(tickets_);
    // Both lists must be moved out before the builders below assign new ones to tickets_ and
    // winners_. The move also releases the rows parked here by the change before, and leaves the
    // two members null in case the new day has no rows.
    leavingWinners_ = std::move(winners_);
    slideIn(layers_[Tickets], createRaffleList(raffle), true);
    slideIn(layers_[Winners], createDay(raffle, id), true);
    auto nextDraw = upcoming ? createUpComingLiveShowPrize(raffle, type) : nullptr;
    slideIn(layers_[NextDraw], nextDraw, false);
    // Comes after slideIn, because addLiveStream reads the board's place in the tree and its
    // current slide offset. The cast relies on the frame being the board's first child, as
    // createUpComingLiveShowPrize makes it.
    if (type == 5 && nextDraw && !nextDraw->children().empty()) {
        addLiveStream(static_cast<engine::Group&>(*nextDraw->children().front()));
    }
    clipTo(*layers_[Winners], "/raffle/woodWinnerMask", kWinnersX, 0);
    clipTo(*layers_[Tickets], "/raffle/woodTicketMask", kTicketsX, 0);
    clipTo(*layers_[NextDraw], "/raffle/woodBGMask", kNextDrawX, -14);
    // Titles and decorations are built on the first day shown and play their entry only then;
    // later days just toggle the layers.
    if (!titles_) {
        titles_ = true;
        kit::Utils::createTextOption(layers_[TicketsTitle].get(),
                                     label(textOr(".mytickets", "My raffle tickets"), 11, "FFFFFF", kTicketsX, -100));
        kit::Utils::createTextOption(layers_[WinnersTitle].get(),
                                     label(text(".raffle_winners"), 11, "FFFFFF", kWinnersX, -100));
        auto detail = kit::_newImg(decorations_, theme("/raffle/woodBG_detail"));
        detail->setPosition(kTicketsX - 50, -99.5);
        detail->setAlpha(0);
        detail->setScale(2.2, 2.2);
        // Fade and scale are separate tweens because they differ in length: both start at 350 ms,
        // the ornament is opaque at 450 and reaches its size at 700.
        tweens_->to(detail, {.alpha = 1, .timeMs = 100, .delayMs = 350});
        tweens_->to(detail, {.xScale = 1, .yScale = 1, .timeMs = 350, .delayMs = 350, .easing = ease::inOutBack});
        const struct {
            double scale, turn, x, y;
        } flowers[] = {// beside the title, between the board's rim and the column's (its top 93 above the middle)
                       {0.6, 60, kTicketsX + 52, -99.5}, {0.4, 30, kTicketsX + 64, -99}};
        for (const auto& f : flowers) {
            auto flower = kit::_newImg(decorations_, theme("/raffle/imgFlower"));
            flower->setScale(f.scale, f.scale);
            flower->setRotation(f.turn);
            // Both flowers start at x -70 and spread out from there, to -58 and -46.
            flower->setPosition(kTicketsX + 40, -100);
            flower->setAlpha(0);
            tweens_->to(flower, {.alpha = 1, .timeMs = 200, .delayMs = 350});
            tweens_->to(flower, {.x = f.x, .y = f.y, .timeMs = 300, .delayMs = 350});
        }
    }
}

// Sends the layer's present content off to the left and brings the new one in from the right. With
// firstInPlace, content entering an empty layer stands at once instead of sliding; a null content
// only clears the layer.
void RaffleDayComp::slideIn(const std::shared_ptr<engine::Group>& layer, const std::shared_ptr<engine::Group>& content,
                            bool firstInPlace) {
    bool hadContent = false;
    for (const auto& child : layer->children()) {
        if (child->name() != "bankvault.raffle.content") continue;
        hadContent = true;
        tweens_->to(child, {.x = -500, .timeMs = 400, .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
        // The new name keeps a quick second change from picking up the same content again while
        // it's still on its way out.
        child->setName("bankvault.raffle.leaving");
    }
    if (!content) return;
    content->setName("bankvault.raffle.content");
    // Inserted after the loop, which would otherwise send the new content away as well.
    layer->insert(content);
    if (!hadContent && firstInPlace) return;
    content->setX(kit::_screenWidth() / 2 + 300);
    tweens_->to(content, {.x = 0, .timeMs = 260});
}

// Builds the ticket column with the winning tickets on top. Since each winner is pushed to the
// front, winners end up in reverse: tickets 1, 2, 3, 4 with 2 and 4 winning are listed as 4, 2, 1,
// 3.
std::shared_ptr<engine::Group> RaffleDayComp::createRaffleList(const json& raffle) {
    auto content = kit::_newGrp();
    auto list = engine::widgets::ScrollView::create(content.get(), {.x = kTicketsX, .y = 0, .width = 106, .height = 185,
                                                                    .scrollHeight = 800, .horizontalLocked = true,
                                                                    .scrollBar = false});
    const auto tickets = listOf(raffle, "userTicketNumbers");
    const auto winners = listOf(raffle, "winner");
    std::deque<std::string> order;
    for (const auto& ticket : tickets) {
        if (std::find(winners.begin(), winners.end(), ticket) != winners.end()) order.push_front(ticket);
        else order.push_back(ticket);
    }
    // A record without an end reads as 0 and therefore counts as over.
    const bool ended = jr::getInt(raffle, "end", 0, kLog) <= dataManager->getServerTime();
    std::vector<std::string> shown(order.begin(), order.end());
    constexpr double kFirst = 30, kStep = 50;
    // Up to four places: the rest faint empty tickets.
    for (std::size_t i = shown.size(); i < 4; ++i) {
        auto empty = kit::_newImg(list->content(), theme("/raffle/imgTicket_empty"));
        empty->setName("bankvault.raffle.emptyTicket");
        // Uses the same start and step as the real rows, so the places go on where the tickets
        // stop: with one ticket they stand at 80, 130 and 180.
        empty->setPosition(53, kFirst + kStep * static_cast<double>(i));
        empty->setAlpha(0.2);
    }
    // Returns with tickets_ null, which destroy allows for. The list still has to be measured
    // here, as no row list will fill it.
    if (shown.empty()) {
        list->measureContent();
        return content;
    }
    // The row builder is kept by the list and outlives this call, so it captures its data by
    // value.
    tickets_ = std::make_unique<kit::EvenRowList>(
        list, shown.size(), kFirst, kStep, [shown, winners, ended](std::size_t i, kit::RowPictures*) {
            const std::string& ticket = shown[i];
            const bool won = std::find(winners.begin(), winners.end(), ticket) != winners.end();
            // A ticket is marked lost only once the raffle is over and winners are listed; until
            // then it keeps the neutral look, even if it isn't among the winners yet.
            const bool lost = !won && !winners.empty() && ended;
            auto row = kit::_newGrp();
            row->setName("bankvault.raffle.ticket");
            row->setX(53);
            kit::_newImg(row, theme(lost ? "/raffle/imgTicket_invalid" : "/raffle/imgTicket_empty"));
            auto number = kit::Utils::createDropShadowText(
                {.text = ticket, .size = 14, .font = UiManager::getBoldFont(),
                 .color = won ? "83FF47" : lost ? "FF0426" : "75421C"},
                "BD6D21", 0.7, 0.5);
            row->insert(number->group());
            if (won) kit::_newImg(row, theme("/raffle/iconValidTicket"))->setPosition(38, -14);
            return row;
        });
    return content;
}

// Builds the past draw's side: winning numbers, the video button if there is one, and the list of
// winners. showDay calls it for upcoming days too, where the layer is hidden.
std::shared_ptr<engine::Group> RaffleDayComp::createDay(const json& raffle, const json& id) {
    auto content = kit::_newGrp();
    kit::Utils::createTextOption(content.get(), label(text(".raffle_winning_numbers"), 10, "FFFFFF", kWinnersX, -82));
    auto numbers = listOf(raffle, "prizes");
    // Two rows of three stand above the video button and the winners.
    constexpr std::size_t kMostNumbers = 6;
    if (numbers.size() > kMostNumbers) {
        engine::log::warn(fmt::format("bankVaultRaffle: {} winning numbers listed, the first {} shown", numbers.size(),
                                      kMostNumbers));
        numbers.resize(kMostNumbers);
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Columns are 49 apart around the board's middle and rows 17 apart: number 0 stands at
        // (26, -64), number 4 at (75, -47).
        const double x = kWinnersX + 49 * (static_cast<double>(i % 3) - 1);
        const double y = -64 + 17 * static_cast<double>(i / 3);
        kit::Utils::createTextOption(content.get(), label(numbers[i], 11, i % 2 == 0 ? "ffffff" : "03C4FC", x, y));
    }
    const auto video = bankVaultManager->getArchiveVideoURL(id);
    const bool withVideo = bankVaultManager->isPrizeVersion() && video && !video->empty();
    if (withVideo) {
        // The tap handler holds a bare this, so it first checks the token, which expires once the
        // component lets go of it.
        std::weak_ptr<int> alive = alive_;
        auto button = kit::Interface::createImageButton(content.get(), theme("/raffle/btnPastStreams"), [this, alive, id] {
            if (!alive.expired()) openVideo(id);
        });
        button.view->setPosition(kWinnersX, -22);
        button.view->setName("bankvault.raffle.video");
        // Both lines keep clear of the button's rim.
        auto title = label(text(".raffle_video"), 9, "FFFFFF", 0, -5);
        auto line = label(text(".raffle_video_toview"), 7, "FFFFFF", 0, 6);
        title.maxWidth = line.maxWidth = button.view->width() - kButtonTextInset;
        kit::Utils::createTextOption(button.view.get(), title);
        kit::Utils::createTextOption(button.view.get(), line);
    }
    // Both cases end at the same lower edge, 64: the list runs from -1 with the button and from
    // -41 without it, so top and height must change together.
    const double height = withVideo ? 65 : 105, top = withVideo ? -1 : -41;
    auto list = engine::widgets::ScrollView::create(content.get(), {.left = kWinnersX - 85, .top = top, .width = 170,
                                                                    .height = height, .scrollHeight = 1000,
                                                                    .horizontalLocked = true, .scrollBar = false});
    list->setName("bankvault.raffle.winners");
    const json& listed = jr::field(raffle, "winner");
    // Anything but an array becomes an empty one. The row builder takes its own copy, as raffle is
    // gone by the time later rows are built.
    const json winners = listed.is_array() ? listed : json::array();
    if (winners.empty()) {
        list->measureContent();
        return content;
    }
    // Thousands of winners cost the few rows in the frame, avatars with them.
    winners_ = std::make_unique<kit::EvenRowList>(list, winners.size(), 20, 30, [winners](std::size_t i, kit::RowPictures* pictures) {
        const json& winner = winners[i];
        auto row = kit::_newGrp();
        auto circle = engine::Circle::create(row.get(), kWinnerRowInset + 22, 0, 14);
        circle->setFill(kit::Utils::toPaint("653A22"));
        auto face = kit::_newGrp(row);
        face->setPosition(kWinnerRowInset + 22, 0);
        face->setScale(0.75, 0.75);
        if (engine::setMask(*face, "assets/masks/player_img_mask.png")) engine::setMaskScale(*face, 0.25, 0.25);
        // The one address rule for pictures applies inside the remote image.
        if (pictures) pictures->showRow(i, face, {.url = jr::getString(winner, "avatar", "", kLog), .width = 46, .height = 46});
        const std::string name = jr::getString(winner, "username", "", kLog);
        const std::string number = ticketOf(winner);
        // A missing name is drawn as a single space, and so is a missing number below, so the row
        // keeps both its lines.
        kit::Utils::createTextOption(row.get(), {.text = name.empty() ? " " : name, .size = 10,
                                                 .font = UiManager::getBoldFont(), .color = "FFFFFF", .x = kWinnerRowInset + 42, .y = -6,
                                                 .align = "left", .anchorX = 0});
        kit::Utils::createTextOption(row.get(), {.text = number.empty() ? " " : number, .size = 10,
                                                 .font = UiManager::getBoldFont(), .color = "83FF47", .x = kWinnerRowInset + 42, .y = 7,
                                                 .align = "left", .anchorX = 0});
        return row;
    });
    return content;
}

// Returns a board holding one frame. The split matters: slideIn animates the board's x to 0, while
// the frame keeps its own offset of kNextDrawX. Type 5 gets the stream background, 3 the prize one
// and the rest the one without prizes.
std::shared_ptr<engine::Group> RaffleDayComp::createUpComingLiveShowPrize(const json& raffle, int type) {
    auto board = kit::_newGrp();
    auto frame = kit::_newGrp(board);
    frame->setX(kNextDrawX);
    const bool live = type == 5;
    auto bg = kit::_newImg(frame, theme(live ? "/raffle/woodStreamBG"
                                        : type == 3 ? "/raffle/woodStreamBG_prizes_2"
                                                    : "/raffle/woodStreamBG_nonprizes_2"));
    bg->setAlpha(0);
    tweens_->to(bg, {.alpha = 1, .timeMs = 500});
    // Lifts a part into place from 15 below its rest: the plate starts at -44 and settles at -59.
    // It sets y itself, so the y given when a label is created doesn't matter.
    const auto rise = [this](const std::shared_ptr<engine::DisplayObject>& part, double y) {
        part->setY(y + 15);
        part->setAlpha(0);
        tweens_->to(part, {.y = y, .alpha = 1, .timeMs = 400, .delayMs = 150});
    };
    auto plate = kit::_newImg(frame, theme("/raffle/woodDateBG"));
    rise(plate, -62 + kPlateDrop);
    const std::string date = live ? textOr(".nowlive", "Now live")
                                  : engine::formatTime("%d.%m.%Y", jr::getInt(raffle, "start", 0, kLog, jr::range::kTimeSeconds));
    auto dateLabel = kit::Utils::createTextOption(frame.get(), label(date, 11, "FFFFFF", 0, 0));
    rise(dateLabel->group(), -62 + kPlateDrop);
    const std::string heading = live ? textOr(".liveshow", "Live show") : textOr(".next_draw", "Nächste Ziehung");
    auto title = kit::Utils::createTextOption(frame.get(), label(heading, 12, "FFFFFF", 0, 0));
    rise(title->group(), kHeadingY + kPlateDrop);
    if (live) {
        auto icon = kit::_newImg(frame, theme("/raffle/iconLive"));
        // Needs the finished title, since it stands left of the measured text: for a width of 60
        // the icon's x is -48.
        icon->setPosition(-title->getWidth() / 2 - 18, kHeadingY + kPlateDrop);
        icon->setAlpha(0);
        icon->setScale(2.2, 2.2);
        tweens_->to(icon, {.alpha = 1, .timeMs = 100, .delayMs = 550});
        tweens_->to(icon, {.xScale = 1, .yScale = 1, .timeMs = 350, .delayMs = 550, .easing = ease::inOutBack});
    }
    const struct {
        double x, y;
        std::int64_t timeMs;
    } flowers[] = {{-98, -72, 300}, {98, 62, 250}};  // in the corners, clear of the board's clip
    for (const auto& f : flowers) {
        auto flower = kit::_newImg(frame, theme("/raffle/imgFlower"));
        flower->setScale(0.5, 0.5);
        flower->setAlpha(0);
        tweens_->to(flower, {.alpha = 1, .timeMs = 200, .delayMs = 350});
        tweens_->to(flower, {.x = f.x, .y = f.y, .timeMs = f.timeMs, .delayMs = 350});
    }
    auto detail = kit::_newImg(frame, theme("/raffle/woodBG_detail"));
    detail->setPosition(-90, -60);  // inside the board's upper left corner, which clips it
    detail->setAlpha(0);
    detail->setScale(2.2, 2.2);
    tweens_->to(detail, {.alpha = 1, .timeMs = 100, .delayMs = 350});
    tweens_->to(detail, {.xScale = 1, .yScale = 1, .timeMs = 350, .delayMs = 350, .easing = ease::inOutBack});
    if (live) frame->setName("bankvault.raffle.live");
    return board;
}

// Adds the fullscreen button in every case, but the stream only if the address passes as a page.
// Without one, url is empty and a tap on the button does nothing.
void RaffleDayComp::addLiveStream(engine::Group& frame) {
    const auto address = bankVaultManager->getLiveRafffleURL();
    const bool usable = address && kit::address::isUsable(*address, kit::address::Use::Page, kLog);
    std::weak_ptr<int> alive = alive_;
    const std::string url = usable ? *address : std::string();
    auto fullscreen = kit::Interface::createImageButton(&frame, theme("/raffle/btnFullscreen"), [url] {
        // The address was checked for use as a page; opening it outside is another use with its
        // own check, so passing the first isn't enough.
        if (!url.empty() && kit::address::isUsable(url, kit::address::Use::Link, kLog)) {
            engine::platform::urls().openURL(url);
        }
    });
    fullscreen.view->setPosition(103 - 15, -58 + kStreamDrop - 11);
    fullscreen.view->setName("bankvault.raffle.fullscreen");
    if (!usable) return;
    // The native view stands where the board comes to rest: the page may
    // still be rising and the board sliding in.
    engine::Point rest = frame.localToContent({-103.5, -58 + kStreamDrop});
    rest.y -= parent_->y();
    // The board's x is its slide offset at this moment. If it still stands 500 to the right, the
    // point measured is 500 too far and is brought back here, just as the parent's y is taken off
    // above.
    rest.x -= frame.parent() ? frame.parent()->x() : 0;
    live_ = engine::platform::WebView::create(rest.x, rest.y, 207, 116);
    live_->setOwner(container_);
    live_->request(url);
    // Registered so that the manager's calls for all web views reach this one as well;
    // dropLiveStream is the counterpart.
    bankVaultManager->registerWebView(live_);
}

// Needs a stream to be there: callers check live_ first. Resetting the pointer at the end is what
// tells later calls that none is left.
void RaffleDayComp::dropLiveStream() {
    // Out of the manager's list too: showAllWebViews must not bring back a
    // stream of a day no longer shown.
    live_->setVisible(false);
    live_->removeSelf();
    live_.reset();
}

// Only one video view is kept, so the former one is destroyed before its pointer is replaced.
// videoParent_ is dereferenced unchecked and must be set before the button can be tapped.
void RaffleDayComp::openVideo(const json& id) {
    if (video_) video_->destroyView();
    video_ = std::make_shared<VideoView>(*videoParent_, tweens_, id);
    video_->container()->toFront();
}

// Stops slides and fades where they are and calls back before returning; the content stays until
// destroy.
void RaffleDayComp::hideView(const std::function<void()>& callBack) {
    tweens_->cancelAll();
    if (callBack) callBack();
}

// Tweens go first, so that none runs on parts being taken down. The lists of the day sliding out
// are cleared along with the current ones, and null lists are skipped.
void RaffleDayComp::destroy() {
    tweens_->cancelAll();
    for (auto* rows : {&tickets_, &winners_, &leavingTickets_, &leavingWinners_})
        if (*rows) (*rows)->clear();
    if (live_) dropLiveStream();
    if (video_) video_->destroyView();
    container_->removeSelf();
}
