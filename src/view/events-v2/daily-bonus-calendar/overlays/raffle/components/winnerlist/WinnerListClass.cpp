/*
 * Builds the panel that shows a raffle broadcast's drawn entries, its winners and, until the draw,
 * the prize with the start time. The constructor reads the theme's look and the broadcast's state
 * from the running calendar, and together these decide which drawing helpers run. For the results
 * it copies the winners, counts their hits against the drawn entries and sorts them. A row window
 * then makes and drops the rows by index as the list scrolls, so the sorted copy has to outlive
 * the window. The panel's tweens share one group and its parts hang from one view, and destroy
 * ends both after the window and its rows.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/winnerlist/WinnerListClass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SymbolNumber.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/WinnerList.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/summer19/AirportNumber.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/rafflelist/RaffleListClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc::classic {

namespace {

constexpr double kAvatarSize = 46;
constexpr double kBoardScale = 0.55;
constexpr double kListRim = 8;  // kept clear above the panel's bottom edge
constexpr double kSlotStep = 18, kValueStep = 14;
// The drawn label stands this far below the box's top; the six slots'
// label stands a little lower, clear of the title's plaque above it.
constexpr double kLabelBelow = 40, kSlotsLabelBelow = 44, kSlotsBelowLabel = 20;
// kBoards must not exceed the five places boardPlace knows. kCounted caps the entries compared on
// both sides, in drawnHas and in sortWinners, and also the numbers an xmas18 row shows.
constexpr std::size_t kBoards = 5, kSlots = 6, kCounted = 6;
constexpr const char* kDrawnGreen = "00b160";
constexpr const char* kUndrawnGrey = "a7a6a6";

std::string mainImage(const std::string& name) { return themeImage("lotterie/lottery_main/" + name); }

// Gives a pointer into the record, or null when the record is no object or lacks the key. The
// contains check has to come first, because operator[] on a const json may not be used with an
// absent key. The pointer is good only while the record lives unchanged.
const nlohmann::json* field(const nlohmann::json& record, const char* key) {
    return record.is_object() && record.contains(key) ? &record[key] : nullptr;
}

std::string entryText(const nlohmann::json& entry) {
    // A number the server wrote as text shows as it stands, unless no player
    // should read it (an exponent, a run of digits) or it outgrows a ball.
    if (entry.is_string()) return engine::json::shownText(entry, "dbc raffle: a drawn or winning number", 8);
    // A whole number becomes its digits. Null, objects and whatever else ticketValue refuses end
    // as an empty text, which drawDrawn turns into a "?" in the slots.
    if (const auto value = ticketValue(entry)) return std::to_string(*value);
    return {};
}

// Compares json values, not their texts: the number 7 matches 7 but not the string "7". Entries
// after the sixth are ignored, and a drawn value that is no array matches nothing.
bool drawnHas(const nlohmann::json& drawn, const nlohmann::json& value) {
    if (!drawn.is_array()) return false;
    for (std::size_t i = 0; i < std::min(kCounted, drawn.size()); ++i) {
        if (drawn[i] == value) return true;
    }
    return false;
}

// The board places of five entries: two rows of two, the fifth centred below.
}  // namespace

// The draw's start as a date and the time of day it begins ("16. Dezember
// 2026 20:00"): a countdown beside a date would read as a clock time, and a
// day ahead as "24:00:00".
std::string startText(std::int64_t start) {
    return kit::Utils::timeToDateReadable(start).readable + " " + engine::formatTime("%H:%M", start);
}

namespace {

// The index must stay below 5, the length of xs. Integer division picks the row: 0 and 1 give row
// 0, 2 and 3 give row 1, and 4 stands alone in row 2 at x 0. In summer19, place 3 is at x 38 and
// 84 below the top.
std::pair<double, double> boardPlace(const WinnerListLook& look, std::size_t i, double top) {
    static constexpr double xs[] = {-38, 38, -38, 38, 0};
    return {xs[i], top + look.boardRows[i / 2]};
}

}  // namespace

// Starts from the struct's defaults and overwrites what differs, so a theme named in neither
// branch, the empty one included, gets the defaults unchanged.
WinnerListLook WinnerListLook::of(const std::string& theme) {
    WinnerListLook look;
    look.theme = theme;
    if (theme == "summer19") {
        look.drawn = Drawn::FlipBoards;
        look.title = TitleStyle::Plain;
        look.labelPlate = true;
        look.labelSize = 11;
        look.labelColour = "18BEFF";
        // The flip boards stand taller than the symbol tickets: their rows
        // leave a gap under the label's plate and between each other.
        look.boardRows[0] = 62;
        look.boardRows[1] = 84;
        look.boardRows[2] = 106;
        look.videoLinkY = 130;
    } else if (theme == "xmas18") {
        look.drawn = Drawn::Slots;
        look.title = TitleStyle::Outlined;
        look.labelPlate = true;
        look.labelSize = 10;
        look.labelColour = "f6f6f6";
        look.listTop = 115;
        look.listHeight = 127;
        look.videoMovesList = false;
        look.faderLift = 10;
        // With these two flags a running xmas18 draw still shows the prize and start time, keeps
        // "?" in its slots and lists no winners until the broadcast has ended.
        look.preDrawWhileRunning = true;
        look.resultsWhileRunning = false;
    }
    return look;
}

// Builds one winner's row: the avatar on the left, the name beside it and, in summer19 and xmas18,
// the winner's values below the name. The drawn entries matter to xmas18 alone, where they choose
// each number's colour.
WinnerRow::WinnerRow(const std::string& theme, const nlohmann::json& drawn, const nlohmann::json& winner)
    : view_(kit::_newGrp()) {
    const bool halloween = theme != "summer19" && theme != "xmas18";
    auto avatar = kit::_newGrp(view_);
    if (theme != "xmas18") kit::_newImg(avatar, mainImage("bg_avatar"));
    avatarAddress_ = winnerAvatarAddress(winner);
    // The picture comes when the row is in sight (WinnerListBox).
    avatarSlot_ = kit::_newGrp(avatar);
    // A picture of kAvatarSize 46 comes out 46 * 0.4 = 18.4 across. In xmas18 the whole avatar
    // group is scaled by 0.8 again below, so 0.52 ends at 0.416, about 19.1.
    const double pictureScale = theme == "xmas18" ? 0.52 : 0.4;
    avatarSlot_->setScale(pictureScale, pictureScale);
    if (engine::setMask(*avatarSlot_, "assets/masks/player_img_mask.png")) engine::setMaskScale(*avatarSlot_, 0.36, 0.36);
    if (theme != "summer19") kit::_newImg(avatar, "mainbar-v3/profile_frame")->setScale(0.8, 0.8);
    if (theme == "xmas18") avatar->setScale(0.8, 0.8);

    // A winner without its data keeps the placeholder and an empty name.
    const auto* data = field(winner, "avatarData");
    const auto* name = data ? field(*data, "name") : nullptr;
    name_ = name && name->is_string() ? name->get<std::string>() : std::string();
    kit::TextOption text{.text = name_, .size = theme == "xmas18" ? 8.0 : 10.0, .font = FontManager().bold()};
    text.align = "left";
    text.anchorX = 0;
    auto label = kit::Utils::createDropShadowText(text, "6939a0");
    view_->insert(label->group());
    // The name moves up by 7 where a line of values follows at y 7; without that line it stays
    // centred on the avatar.
    label->group()->setPosition(30, halloween ? 0 : -7);
    if (halloween) return;

    const auto* config = field(winner, "config");
    std::vector<nlohmann::json> shown;
    if (config && config->is_array()) shown.assign(config->begin(), config->end());
    if (theme == "summer19") {
        // The min keeps resize from growing the list: with three values a plain resize to 5 would
        // append two nulls, and each would become an empty entry in values_.
        shown.resize(std::min<std::size_t>(shown.size(), 5));
    } else {
        shown.resize(std::min<std::size_t>(shown.size(), kCounted));
        // A copy sorted: the manager's record keeps the server's order.
        std::stable_sort(shown.begin(), shown.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
            // An entry without a whole number sorts as 0, so it lands before the positive numbers.
            // The stable sort leaves several such entries in the order they came.
            return ticketValue(a).value_or(0) < ticketValue(b).value_or(0);
        });
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const double x = 36 + kValueStep * static_cast<double>(i);
        Value value{entryText(shown[i]), "79ec38"};
        kit::TextOption number{.text = value.text, .size = 10, .font = FontManager().bold(), .x = x, .y = 7};
        if (theme == "summer19") {
            number.color = value.colour;
            number.shadowColor = "6939a0";
        } else {
            // The colour is decided on the json value itself and not on its shown text, by the
            // same equality that sortWinners counts with.
            value.colour = drawnHas(drawn, shown[i]) ? kDrawnGreen : kUndrawnGrey;
            auto ball = kit::_newImg(view_, themeImage("lotterie/lottery_bet/bet_ball"));
            ball->setPosition(x, 7);
            ball->setScale(0.4, 0.4);
            number.size = 8;
            // A two-digit number stays on its ball.
            number.maxWidth = ball->width() * 0.4 * 0.66;
            number.color = value.colour;
            number.shadowColor = "000000";
        }
        kit::Utils::createTextOption(view_.get(), number);
        values_.push_back(std::move(value));
    }
}

// Dropping the row object is what takes it off the list: the window's hide callback just resets
// the pointer and relies on this removal.
WinnerRow::~WinnerRow() { view_->removeSelf(); }

// Writes a hit count into each winner object in place and sorts the array by it, highest first.
// Each equal pair counts: config [3, 7, 9] against drawn [9, 3, 11] gives 2, and a number standing
// twice on one side counts twice. A winner without a config array gets 0, and a value that is no
// array comes back untouched.
nlohmann::json& WinnerListBox::sortWinners(nlohmann::json& winners, const nlohmann::json& drawn) {
    if (!winners.is_array()) return winners;
    for (auto& winner : winners) {
        if (!winner.is_object()) continue;
        int count = 0;
        const auto* config = field(winner, "config");
        if (config && config->is_array() && drawn.is_array()) {
            for (std::size_t i = 0; i < std::min(kCounted, config->size()); ++i) {
                for (std::size_t j = 0; j < std::min(kCounted, drawn.size()); ++j) {
                    // Two json nulls compare equal, so without the null check a gap in the config
                    // would score against a gap in the drawn entries.
                    if (!(*config)[i].is_null() && (*config)[i] == drawn[j]) ++count;
                }
            }
        }
        winner["winNumberCount"] = count;
    }
    // Equal counts keep the server's order.
    std::stable_sort(winners.begin(), winners.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        // The object check is needed because value() throws on anything but an object; other
        // entries count as 0 and sort among the winners without a hit.
        const auto count = [](const nlohmann::json& w) { return w.is_object() ? w.value("winNumberCount", 0) : 0; };
        return count(a) > count(b);
    });
    return winners;
}

// Builds the whole panel around the view's centre, so top and left are negative half sizes and
// -top is the bottom edge. The tween group and view are made before the early return, which lets
// destroy use both without a check even when the broadcast is unknown and only the background and
// title exist.
WinnerListBox::WinnerListBox(std::weak_ptr<SubViewOpener> parent, const std::string& broadcastSlug)
    : view_(kit::_newGrp()) {
    auto host = parent.lock();
    tweenGroup_ = host && host->tweenGroup() ? host->tweenGroup()->createSubTweenGroup() : TweenGroup::create();
    const auto* calendar = runningCalendar();
    look_ = WinnerListLook::of(calendar ? calendar->getTheme() : std::string());
    auto bg = kit::_newImg(view_, mainImage("bg_winner"));
    const double top = -bg->height() / 2, left = -bg->width() / 2;
    auto title = raffleTitle(raffleText("winners"), look_.title, bg->width());
    view_->insert(title->group());
    title->group()->setY(top + 20);

    const auto* broadcast = calendar ? calendar->getBroadcast(broadcastSlug) : nullptr;
    if (!broadcast) {
        engine::log::warn("dbc: the winner list names no broadcast \"" + broadcastSlug + "\"");
        return;
    }
    const bool ended = calendar->isBroadcastEnded(broadcastSlug);
    const bool running = calendar->isBroadcastRunning(broadcastSlug);
    // Ended draws always show results; a running one does so if the look allows it. Results imply
    // ended or running, so drawDrawn has made the boards by the time the last loop fills them.
    const bool results = ended || (running && look_.resultsWhileRunning);
    const auto& drawn = broadcast->drawn();
    if (ended || running) {
        drawDrawn(drawn, results, top);
        if (broadcast->showVideo) drawVideoLink(parent, broadcastSlug, top);
    }

    const bool moved = broadcast->showVideo && look_.videoMovesList && (ended || running);
    engine::widgets::ScrollViewOptions options;
    options.left = left + 20;
    options.top = top + look_.listTop + (moved ? 20 : 0);
    options.width = bg->width() - 40;
    // The height shrinks by the same 20 the top moves down, so the list's lower edge stays where
    // it was and only makes room for the video link.
    options.height = look_.listHeight - (moved ? 20 : 0);
    // The list ends inside the panel's bottom rim, whatever the look asks (a
    // panel without room below the list's top keeps the look's height).
    const double room = -top - kListRim - *options.top;
    // For a panel 230 high with listTop 115, the list starts at 0 and room is 115 - 8 - 0 = 107,
    // so a height of 127 is cut to 107. At 300 high, room is 177 and the 127 stands.
    if (room > 0) options.height = std::min(options.height, room);
    options.horizontalLocked = true;
    options.scrollBar = false;
    list_ = engine::widgets::ScrollView::create(view_.get(), options);
    auto fader = kit::_newImg(view_, mainImage("bg_winner_bottom"));
    fader->setY(-top - look_.faderLift - fader->height() / 2);

    // Nothing here once the draw has ended. Before it starts the prize and start time are drawn
    // for every look, and during it only for a look with preDrawWhileRunning.
    if (!ended && !(running && !look_.preDrawWhileRunning)) drawPreDraw(broadcast->start, options.width);
    if (!results) return;
    // A copy is counted and sorted; the manager's records stay as sent.
    winners_ = *broadcast->winner;
    sortWinners(winners_, drawn);
    drawn_ = drawn;
    rowsGroup_ = kit::_newGrp(list_->content());
    if (winners_.is_array() && !winners_.empty()) {
        // One empty pointer per winner, sized before the window exists, since its callbacks write
        // to rows_ by index.
        rows_.resize(winners_.size());
        rowX_ = options.width / 2 - 40;
        // Every row has the first one's height: the rows are placed by it and
        // made only near the frame, so thousands of winners cost a screenful.
        rowHeight_ = std::max(WinnerRow(look_.theme, drawn_, winners_[0]).view()->height(), kAvatarSize * 0.4);
        rowStep_ = rowHeight_ + kPadding;
        window_ = engine::widgets::RowWindow::create(list_, {.around = 2 * options.height,
                                                             .show = [this](std::size_t i) { makeRow(i); },
                                                             .hide = [this](std::size_t i) {
                                                                 avatars_->hideRow(i);
                                                                 rows_[i].reset();
                                                             }});
        // The last row has no padding after it: three rows take three heights and two paddings.
        list_->setScrollHeight(rowStep_ * static_cast<double>(winners_.size()) - kPadding);
        // Of thousands of winners a player sees a few: only their avatars are fetched.
        avatars_ = kit::RowPictures::forWindow(window_);
        // Comes last because it gives the window its rows: makeRow, the show callback, needs
        // avatars_, rowsGroup_ and the row measures already set.
        window_->setEvenRows(winners_.size(), 0, rowStep_, rowHeight_);
    }
    // Step 5.2: the boards take the drawn entries, character by character.
    for (std::size_t i = 0; i < std::min(kBoards, drawn.is_array() ? drawn.size() : 0); ++i) {
        const std::string text = entryText(drawn[i]);
        // Places on a board count from 1, so "12" puts "1" at place 1 and "2" at place 2.
        // Characters beyond kMaxPlaces are dropped. A look fills one board vector at most, and the
        // size checks below skip the empty one.
        for (std::size_t j = 0; j < std::min(text.size(), AirportNumberArray::kMaxPlaces); ++j) {
            const nlohmann::json value = std::string(1, text[j]);
            if (i < symbolBoards_.size()) symbolBoards_[i]->setNumber(j + 1, value, true);
            if (i < flipBoards_.size()) flipBoards_[i]->setNumber(j + 1, value, true);
        }
    }
}

// The index is the winner's place in the sorted copy. Rows are positioned by their centre: with a
// step of 24 and a height of 20, row 2 stands at 2 * 24 + 10 = 58.
void WinnerListBox::makeRow(std::size_t i) {
    auto row = std::make_unique<WinnerRow>(look_.theme, drawn_, winners_[i]);
    rowsGroup_->insert(row->view());
    row->view()->setPosition(rowX_, rowStep_ * static_cast<double>(i) + rowHeight_ / 2);
    avatars_->showRow(i, row->avatarSlot(),
                      {.url = row->avatarAddress(), .placeholder = "common/friends_facebook", .width = kAvatarSize,
                       .height = kAvatarSize});
    rows_[i] = std::move(row);
}

// Draws the label and then six text slots or five boards, depending on the look. Of the three
// kinds, the slots alone heed the filled flag; flip boards start as dashes and get their
// characters later in the constructor.
void WinnerListBox::drawDrawn(const nlohmann::json& drawn, bool filled, double top) {
    kit::TextOption label{.text = raffleText("winnumbers"), .size = look_.labelSize, .font = FontManager().bold(),
                          .color = look_.labelColour};
    label.maxWidth = 110;
    const double labelY = top + (look_.drawn == WinnerListLook::Drawn::Slots ? kSlotsLabelBelow : kLabelBelow);
    if (look_.labelPlate) kit::_newImg(view_, mainImage("bg_winner_numbers_bg"))->setY(labelY);
    const auto* calendar = runningCalendar();
    // The glow takes its colour from the running calendar's edition, so without a calendar the
    // label falls back to plain text, as it does on a plate.
    auto shown = look_.labelPlate || !calendar
                     ? kit::Utils::createTextOption(nullptr, label)
                     : kit::Utils::createGlowTextOption(label, "FFFFFF", calendar->edition().theme.glow());
    view_->insert(shown->group());
    shown->group()->setY(labelY);
    // An index past the end, or drawn data that is no array, yields null, so the loops below can
    // run their full count whatever was drawn.
    const auto entry = [&drawn](std::size_t i) {
        return drawn.is_array() && i < drawn.size() ? drawn[i] : nlohmann::json();
    };
    if (look_.drawn == WinnerListLook::Drawn::Slots) {
        for (std::size_t i = 0; i < kSlots; ++i) {
            const std::string text = filled && !entryText(entry(i)).empty() ? entryText(entry(i)) : "?";
            kit::TextOption slot{.text = text, .size = 11, .font = FontManager().bold(), .color = "000000"};
            // Subtracting 2.5 centres six slots on the panel: x runs from -45 to 45 in steps of
            // 18.
            slot.x = kSlotStep * (static_cast<double>(i) - 2.5);
            slot.y = labelY + kSlotsBelowLabel;
            slots_.push_back(kit::Utils::createTextOption(view_.get(), slot));
        }
        return;
    }
    for (std::size_t i = 0; i < kBoards; ++i) {
        std::shared_ptr<engine::Group> board;
        if (look_.drawn == WinnerListLook::Drawn::Symbols) {
            // Shown at once from the entry as built.
            symbolBoards_.push_back(makeSymbolRow(nlohmann::json(entryText(entry(i))), tweenGroup_, 2, true,
                                                  "lotterie/lottery_main/ticket_active_win"));
            board = symbolBoards_.back()->view();
        } else {
            flipBoards_.push_back(std::make_unique<AirportNumberArray>("-----", tweenGroup_, 1, false, true));
            board = flipBoards_.back()->view();
        }
        view_->insert(board);
        board->setScale(kBoardScale, kBoardScale);
        const auto [x, y] = boardPlace(look_, i, top);
        board->setPosition(x, y);
    }
}

// The tap callback holds the host weakly and the slug as a copy, so the button neither keeps the
// host alive nor depends on the caller's string. A tap after the host is gone does nothing.
void WinnerListBox::drawVideoLink(const std::weak_ptr<SubViewOpener>& parent, const std::string& slug, double top) {
    auto content = kit::_newGrp();
    // The invisible area that takes the tap, under the icon and texts.
    auto area = engine::Rect::create(content.get(), 0, 0, kVideoWidth, kVideoHeight);
    area->setVisible(false);
    area->setHitTestable(true);
    kit::_newImg(content, mainImage("btn_video"))->setX(-45);
    kit::TextOption text{.text = raffleText("video_quillo"), .size = 10, .font = FontManager().bold(),
                         .color = "f6f6f6", .x = 20, .y = -6};
    text.maxWidth = 85;
    kit::Utils::createTextOption(content.get(), text);
    text.text = raffleText("tap_to_see");
    text.font = FontManager().regular();
    text.size = 8;
    text.y = 6;
    kit::Utils::createTextOption(content.get(), text);
    auto button = kit::Interface::createTouchButton(view_.get(), content, [parent, slug] {
        if (auto h = parent.lock()) h->showOverlay("videostream", {{"broadcast", slug}});
    });
    videoLink_ = button.view;
    videoTouch_ = button.button;
    videoLink_->setName("raffle.video");
    videoLink_->setY(top + (look_.drawn == WinnerListLook::Drawn::Slots ? 85 : look_.videoLinkY));
}

// Shows a spinner until the prize picture has loaded, with the start line and time below it. The
// spinner must exist before the picture is requested, because onPrize takes it away and returns
// early when there is none.
void WinnerListBox::drawPreDraw(double startTime, double listWidth) {
    spinner_ = kit::_newGrp(view_);
    kit::_newImg(spinner_, "mainbar-v3/profile_frame")->setAlpha(0.4);
    auto rotator = kit::_newImg(spinner_, "common-v2/loader_rotator");
    // Half a turn per 500 ms, repeated without end, is one full turn a second. It runs until
    // onPrize cancels it or destroy cancels the group.
    tweenGroup_->to(rotator, {.rotation = 180, .relative = true, .timeMs = 500, .iterations = -1});
    const auto* calendar = runningCalendar();
    const std::string theme = calendar ? calendar->getTheme() : std::string();
    const std::string kind = dataManager->isRealPrizeVuzidi() ? "prize_default" : "prize_chips";
    // The picture drops its callback once destroyed with the box.
    prize_ = kit::RemoteSourceImage::create({.url = "events/dbc-" + theme + "/prizes/" + kind +
                                                    assetManager->getImageSuffix() + ".png",
                                             .onLoaded = [this](kit::RemoteSourceImage&) { onPrize(); },
                                             .fromContentServer = true});
    view_->insert(prize_->getDisplayGroup());
    const TitleStyle style = look_.title;
    auto startsOn = raffleLine(raffleText("raffle_starts_on"), style, 17, listWidth);
    view_->insert(startsOn->group());
    startsOn->group()->setY(58);
    const auto start = static_cast<std::int64_t>(startTime);
    auto when = raffleLine(startText(start), style, 17, listWidth);
    view_->insert(when->group());
    when->group()->setY(78);
}

void WinnerListBox::onPrize() {
    if (destroyed_ || !spinner_) return;
    // The rotator is child 1 because drawPreDraw adds the frame first; changing that order would
    // leave the endless tween running on a removed picture. The cancel precedes the removal, while
    // the child can still be reached through the spinner.
    tweenGroup_->cancel(spinner_->numChildren() > 1 ? spinner_->child(1) : nullptr);
    spinner_->removeSelf();
    spinner_.reset();
}

// The slots' texts from left to right, "?" where nothing is shown yet; empty for looks that use
// boards.
std::vector<std::string> WinnerListBox::slotTexts() const {
    std::vector<std::string> texts;
    for (const auto& slot : slots_) texts.push_back(slot->text());
    return texts;
}

WinnerListBox::~WinnerListBox() { destroy(); }

// Runs once, whether called by the owner or the destructor. The flag is set first so that a late
// onPrize returns at once.
void WinnerListBox::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (prize_) prize_->destroy();
    if (videoTouch_) videoTouch_->destroy();
    // The window goes before avatars_ and rows_, because its hide callback uses both through the
    // box. Window and avatars are checked for null since a box without results or without winners
    // never makes them.
    if (window_) window_->clear();
    window_.reset();
    if (avatars_) avatars_->destroy();
    rows_.clear();
    symbolBoards_.clear();
    flipBoards_.clear();
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

}  // namespace dbc::classic
