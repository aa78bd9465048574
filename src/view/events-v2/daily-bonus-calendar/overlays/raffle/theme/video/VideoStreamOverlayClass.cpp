/*
 * Shows a running live draw: the stream with the drawn entries in one box, the player's tickets in
 * the other. The constructor picks a `LiveDrawLook` by theme, builds the displays, fills them with
 * a first `refresh()` and then listens to the calendar, whose updates call `refresh()` again. Each
 * refresh reads the broadcast and tickets anew, writes the drawn values into the existing displays
 * and rebuilds the ticket list from nothing. The video frame calls `arrangeDisplays()` to move the
 * displays between box and full screen layer. `destroy()` sets `destroyed_`, which makes later
 * calls of these methods return at once.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/video/VideoStreamOverlayClass.h"

#include <algorithm>
#include <regex>

#include "app_config.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SymbolNumber.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/VideoClass.h"
#include "src/view/events-v2/daily-bonus-calendar/components/HeadlineColour.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/summer19/AirportNumber.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/rafflelist/RaffleListClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/video/components/ActiveDrawnTicketClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/video/components/NumberBallClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;

namespace dbc::classic {

namespace {

// The listener is added and removed by this tag, so both calls have to use the same one.
constexpr const char* kListenerTag = "videostream";
// Appended directly to the video id, hence the leading question mark.
constexpr const char* kEmbedQuery = "?autoplay=1&version=3&html5=1&playsinline=1&modestbranding=1&controls=0";
// `kBoards` counts the symbol or flip boards, `kBalls` the balls of the Balls look, and
// `kSymbolPlaces` is the least number of places a symbol board is made with.
constexpr std::size_t kBoards = 5, kBalls = 6, kSymbolPlaces = 4;
// A board symbol is 21 wide; two more between symbols.
constexpr double kSymbolPadding = 2, kSymbolStep = 21 + kSymbolPadding;
constexpr double kBannerTextLift = 8;
constexpr double kBoardScale = 0.55, kBoardStepX = 80, kBallStep = 32, kRowScale = 0.8;

std::string videoImage(const std::string& name) { return themeImage("lotterie/lottery_video_raffle/" + name); }

// Nothing plays over the live draw but the stream.
json stopSounds(const json& params) {
    // Called while the base class's argument is being made, so the sound stops before any part of
    // the overlay is built. The params pass through unchanged.
    if (soundManager.exists()) soundManager->stopAll();
    return params;
}

// Strings are taken as they are and other entries go through `ticketValue()`; an entry without a
// value gives an empty text, which leaves a board untouched.
std::string entryText(const json& entry) {
    if (entry.is_string()) return entry.get<std::string>();
    if (const auto value = ticketValue(entry)) return std::to_string(*value);
    return {};
}

}  // namespace

LiveDrawLook LiveDrawLook::of(const std::string& theme) {
    LiveDrawLook look;
    look.theme = theme;
    if (theme == "summer19") {
        look.displays = Displays::FlipBoards;
        look.headline = Headline::Plain;
        look.text = TitleStyle::Plain;
        look.dateEveryRefresh = true;
        look.embedPlayer = true;
    } else if (theme == "xmas18") {
        look.displays = Displays::Balls;
        look.headline = Headline::Banner;
        look.text = TitleStyle::Outlined;
        look.dateEveryRefresh = true;
        // Won tickets then stay among the active rows in `rebuildList()`; only expired ones get
        // the decided row.
        look.wonIsDecided = false;
        look.embedPlayer = true;
        look.restartsMusic = true;
    } else {
        look.closeOffsetX = -10;
    }
    return look;
}

// Each ticket's `matches` has to be set, since it is dereferenced here; if it holds something
// other than an array the ticket counts as having no hits.
std::vector<CountedTicket> VideoStreamOverlay::sortTicketsByWinNumbers(const std::vector<Raffle>& tickets) {
    std::vector<CountedTicket> counted;
    for (const auto& ticket : tickets) {
        const auto& matches = *ticket.matches;
        counted.push_back({ticket, matches.is_array() ? matches.size() : 0});
    }
    // Stable, so tickets with equal hits keep the calendar's order: counts 1, 3, 1 become 3, 1, 1
    // with the first ticket still ahead of the third. The list is rebuilt on every update, and
    // rows would otherwise be free to swap places.
    std::stable_sort(counted.begin(), counted.end(), [](const CountedTicket& a, const CountedTicket& b) {
        return a.winNumberCount > b.winNumberCount;
    });
    return counted;
}

// An empty result means there is no stream. Themes without the embed player use the broadcast's
// own link; the others join player address, video id and query.
std::string VideoStreamOverlay::streamAddress(const LiveDrawLook& look, const BroadcastConfig* broadcast) {
    if (!broadcast) return {};
    // The page itself still has to pass the one address rule where it loads.
    if (!look.embedPlayer) return broadcast->link.value_or("");
    const std::string base = appConfig.exists() ? appConfig->videoEmbedUrl : std::string();
    if (base.empty()) {
        engine::log::info("dbc: no video embed player is set; the live draw shows no stream");
        return {};
    }
    // Matches the whole id, and the permitted characters include no slash, question mark or
    // ampersand, so an id cannot change the path or the query it is joined to. Static, so the
    // pattern is compiled once.
    static const std::regex kVideoId("^[A-Za-z0-9_-]{6,64}$");
    if (!std::regex_match(broadcast->youtube, kVideoId)) {
        // Cut to 80 characters to keep the log line short whatever the id holds.
        engine::log::warn("dbc: the live draw's video id \"" + broadcast->youtube.substr(0, 80) +
                          "\" is no video id; no stream");
        return {};
    }
    return base + broadcast->youtube + kEmbedQuery;
}

VideoStreamOverlay::VideoStreamOverlay(std::weak_ptr<CalendarHost> main, const json& params)
    : CalendarSubView(std::move(main), stopSounds(params)),
      slug_(engine::json::getString(this->params(), "broadcast", {}, "live draw")) {
    auto* calendar = runningCalendar();
    // Without a calendar the empty theme name selects the default look.
    look_ = LiveDrawLook::of(calendar ? calendar->getTheme() : std::string());
    const auto* broadcast = calendar ? calendar->getBroadcast(slug_) : nullptr;
    // Only logged: the overlay is still built, with an empty date line, no drawn values and an
    // empty stream address.
    if (!broadcast) engine::log::warn("dbc: the live draw names no known broadcast \"" + slug_ + "\"");

    if (look_.headline != LiveDrawLook::Headline::None) {
        kit::TextOption text;
        text.text = raffleText("raffle");
        text.font = calendar ? calendar->getThemeFont() : text.font;
        text.size = 22;
        text.maxWidth = 260;
        text.color = "FFFFFF";
        if (calendar) {
            const auto shadow = calendar->getThemeValue("headlineShadowColor");
            if (shadow.is_string()) text.shadowColor = shadow.get<std::string>();
        }
        // Comes after the white set above, so a headline colour from the theme wins over it.
        if (const auto colour = themeHeadlineColour()) text.color = *colour;
        std::shared_ptr<engine::Group> headline = kit::_newGrp(view());
        if (look_.headline == LiveDrawLook::Headline::Banner) {
            kit::_newImg(headline, themeImage("headline_banner"));
            // On the banner's plate, which stands above the picture's middle,
            // as the other banner headlines of the theme are written.
            text.y = -kBannerTextLift;
        }
        kit::Utils::createTextOption(headline.get(), text);
        // Left of the hub's booster button at the top.
        headline->setScale(0.8, 0.8);
        headline->setPosition(-25, -kit::_screenCenterY() + 28);
    }

    videoBox_ = kit::_newGrp(view());
    videoBox_->setPosition(-80, 30);
    auto videoBg = kit::_newImg(videoBox_, videoImage("bg_video"));
    // Children are placed from the box's middle, so its upper edge is at minus half the picture's
    // height.
    const double videoTop = -videoBg->height() / 2;
    dateLine_ = raffleLine(dateText(), look_.text, 12, videoBg->width() - 30);
    videoBox_->insert(dateLine_->group());
    dateLine_->group()->setY(videoTop + 16);

    ticketBox_ = kit::_newGrp(view());
    ticketBox_->setPosition(138, 30);
    auto ticketBg = kit::_newImg(ticketBox_, videoImage("bg_tickets"));
    const double ticketTop = -ticketBg->height() / 2;
    auto title = raffleTitle(raffleText("my_tickets"), look_.text, ticketBg->width());
    ticketBox_->insert(title->group());
    title->group()->setY(ticketTop + 20);
    engine::widgets::ScrollViewOptions options;
    // Kept as a member because `rebuildList()` centres its rows on half this width.
    listWidth_ = ticketBg->width() - 20;
    options.left = -ticketBg->width() / 2 + 10;
    options.top = ticketTop + 40;
    options.width = listWidth_;
    // With a picture 200 high the list runs from -60 to 90: 40 are left for the title above and 10
    // below.
    options.height = ticketBg->height() - 50;
    options.bottomPadding = 10;
    options.horizontalLocked = true;
    options.scrollBar = false;
    list_ = engine::widgets::ScrollView::create(ticketBox_.get(), options);
    // Made after the list so that it covers the rows at the box's lower edge; `-ticketTop` is that
    // edge.
    auto fader = kit::_newImg(ticketBox_, videoImage("bg_tickets_bottom"));
    fader->setY(-ticketTop - fader->height() / 2);

    // Has to come before the first refresh, which writes into the boards or balls made here.
    buildDisplays();
    refresh(true);
    // The callback holds a bare `this`; `destroy()` removes it under the same tag.
    if (calendar) calendar->addLiveRaffleUpdateListener(kListenerTag, [this] { refresh(false); });

    const json back = {{"broadcast", slug_}, {"skipAutoVideoStart", true}};
    // Held weakly and captured in place of `this`, so the close handler needs nothing from the
    // overlay and does not keep the host alive.
    std::weak_ptr<CalendarHost> host = this->host();
    showCloseButton(
        [host, back] {
            if (auto h = host.lock()) h->showOverlay("raffle", back);
        },
        false, look_.closeOffsetX);
    if (closeButton()) closeButton()->setName("raffle.live.close");
    kit::Anim::squeeze(videoBox_, 0.5);
    kit::Anim::squeeze(ticketBox_, 0.5);

    stream_ = streamAddress(look_, broadcast);
    // Full screen stands by the page's centre, which the hub shifts beside its menu.
    VideoFrame::Geometry geometry{.width = kVideoWidth, .height = kVideoHeight, .fullScreenDx = -28,
                                  .fullScreenDy = -20, .fromPageCentre = true};
    // The y handed over is half the video's height further down than 30 below the box's top, so
    // the video's upper edge sits at 30. The callback relies on `displays_`, which exists by now.
    frame_ = std::make_unique<VideoFrame>(tweenGroup(), videoBox_, 0, videoTop + 30 + kVideoHeight / 2, view(),
                                          stream_, geometry, [this](bool fullScreen) { arrangeDisplays(fullScreen); });
    frame_->boxButton()->setName("raffle.live.fullscreen");
    frame_->layerButton()->setName("raffle.live.windowed");
}

// A virtual call in a destructor stays within this class, and after an earlier `destroy()` it
// returns at once.
VideoStreamOverlay::~VideoStreamOverlay() { destroy(); }

// Looks the broadcast up anew each time, so a changed start shows up at the next call; empty if
// the broadcast is not found.
std::string VideoStreamOverlay::dateText() const {
    const auto* calendar = runningCalendar();
    const auto* broadcast = calendar ? calendar->getBroadcast(slug_) : nullptr;
    return broadcast ? kit::Utils::timeToDateReadable(engine::json::wholeNumber(broadcast->start)).readable
                     : std::string();
}

void VideoStreamOverlay::buildDisplays() {
    displays_ = kit::_newGrp(videoBox_);
    const auto* calendar = runningCalendar();
    const auto* broadcast = calendar ? calendar->getBroadcast(slug_) : nullptr;
    // The conditional yields a temporary, and binding it to the reference keeps it alive until the
    // method ends.
    const json& drawn = broadcast ? broadcast->drawn() : json();
    for (std::size_t i = 0; i < (look_.displays == LiveDrawLook::Displays::Balls ? kBalls : kBoards); ++i) {
        std::shared_ptr<engine::Group> shown;
        switch (look_.displays) {
            case LiveDrawLook::Displays::Symbols: {
                // Four places from the start, so the symbols written later stand centred.
                std::string entry = drawn.is_array() && i < drawn.size() ? entryText(drawn[i]) : std::string();
                // An entry of "12" becomes "12--", while one of four or more places stays as it
                // is.
                if (entry.size() < kSymbolPlaces) entry.resize(kSymbolPlaces, '-');
                symbolBoards_.push_back(makeSymbolRow(json(entry), tweenGroup(), kSymbolPadding, true,
                                                      "lotterie/lottery_main/ticket_active_win"));
                shown = symbolBoards_.back()->view();
                shown->setScale(kBoardScale, kBoardScale);
                // Centred on its four places, however many show a symbol yet.
                symbolBoards_.back()->content()->setX(-kSymbolStep * (static_cast<double>(kSymbolPlaces) + 1) / 2);
                break;
            }
            case LiveDrawLook::Displays::FlipBoards:
                // Shows five dashes until `showDrawn()` writes the places one by one.
                flipBoards_.push_back(std::make_unique<AirportNumberArray>("-----", tweenGroup(), 1, false, true));
                shown = flipBoards_.back()->view();
                shown->setScale(kBoardScale, kBoardScale);
                break;
            case LiveDrawLook::Displays::Balls:
                balls_.push_back(std::make_unique<NumberBall>(tweenGroup()));
                shown = balls_.back()->view();
                break;
        }
        // The order of insertion matters: `arrangeDisplays()` works out each position from the
        // child's index.
        displays_->insert(shown);
    }
    arrangeDisplays(false);
}

// The same group is moved between its two parents, so the values shown survive the change without
// being written again.
void VideoStreamOverlay::arrangeDisplays(bool fullScreen) {
    if (destroyed_) return;
    const std::size_t count = displays_->numChildren();
    // `frame_` is still null when `buildDisplays()` makes the first call, which therefore ends in
    // the video box.
    if (fullScreen && frame_) {
        frame_->layer()->insert(displays_);
        displays_->setPosition(0, kit::_screenCenterY() - 25);
    } else {
        videoBox_->insert(displays_);
        displays_->setPosition(0, 0);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto& shown = displays_->child(i);
        const double n = static_cast<double>(i);
        if (look_.displays == LiveDrawLook::Displays::Balls) {
            // Subtracting 2.5 centres six balls: -80, -48, -16, 16, 48 and 80.
            shown->setPosition(kBallStep * (n - 2.5), fullScreen ? 0 : 50);
        } else if (fullScreen) {
            // Five boards in one line at -160, -80, 0, 80 and 160.
            shown->setPosition(kBoardStepX * (n - 2), 0);
        } else {
            // Two, two and one under the video.
            static constexpr double xs[] = {-40, 40, -40, 40, 0};
            static constexpr double ys[] = {36, 60, 84};
            // Halving the index gives rows 0, 0, 1, 1 and 2, so the fifth board stands alone at
            // (0, 84). `ys` has three entries, which is enough for at most six boards.
            shown->setPosition(xs[i % kBoards], ys[i / 2]);
        }
    }
}

void VideoStreamOverlay::refresh(bool initial) {
    if (destroyed_) return;
    const auto* calendar = runningCalendar();
    const auto* broadcast = calendar ? calendar->getBroadcast(slug_) : nullptr;
    // Looks without this flag keep the date written by the constructor.
    if (look_.dateEveryRefresh && dateLine_) dateLine_->setText(dateText());
    tickets_ = sortTicketsByWinNumbers(calendar ? calendar->getRaffleTicketsByBroadcastSlug(slug_)
                                                : std::vector<Raffle>{});
    // Until the broadcast has an array of drawn entries the displays keep what they show.
    if (broadcast && broadcast->drawn().is_array()) showDrawn(broadcast->drawn(), initial);
    rebuildList();
}

void VideoStreamOverlay::showDrawn(const json& drawn, bool initial) {
    if (look_.displays != LiveDrawLook::Displays::Balls) {
        for (std::size_t i = 0; i < std::min(drawn.size(), kBoards); ++i) {
            const std::string text = entryText(drawn[i]);
            // Places are numbered from 1, so "12" writes places 1 and 2 and leaves the rest alone.
            // Characters beyond `kMaxPlaces` are dropped.
            for (std::size_t p = 0; p < std::min(text.size(), AirportNumberArray::kMaxPlaces); ++p) {
                const json digit = std::string(1, text[p]);
                // Only the look's own kind of board was built; the other vector is empty, so its
                // size check skips it.
                if (i < symbolBoards_.size()) symbolBoards_[i]->setNumber(p + 1, digit, true);
                if (i < flipBoards_.size()) flipBoards_[i]->setNumber(p + 1, digit, true);
            }
        }
        return;
    }
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        const auto value = i < drawn.size() ? ticketValue(drawn[i]) : std::nullopt;
        // A missing entry or a value outside 1 to 49 empties the ball at once, without the delay
        // used for numbers.
        if (!value || *value < 1 || *value > 49) {
            balls_[i]->setNumber(std::nullopt, initial);
            continue;
        }
        const int number = static_cast<int>(*value);
        NumberBall* ball = balls_[i].get();
        // Balls follow one another 100 ms apart, the sixth after 500 ms. The bare pointer relies
        // on `balls_` being filled once in `buildDisplays()` and not changed afterwards.
        tweenGroup()->timer(static_cast<std::int64_t>(i) * 100, [ball, number, initial] {
            ball->setNumber(number, initial);
        });
    }
}

void VideoStreamOverlay::rebuildList() {
    // The old rows leave the display before their owners are cleared; everything below goes into a
    // new group.
    if (listGroup_) listGroup_->removeSelf();
    decidedRows_.clear();
    activeRows_.clear();
    listed_.clear();
    listGroup_ = kit::_newGrp(list_->content());
    const auto listLook = TicketListLook::of(look_.theme);
    const double centreX = listWidth_ / 2;
    double y = 2;
    // Stacks a row under the previous ones. From y 2, a row 50 high at scale 0.8 takes 40, is
    // centred at 22 and moves y on to 44.
    const auto place = [&](const std::shared_ptr<engine::DisplayObject>& row, double scale) {
        // Measured before the scale: a group's height already counts its own.
        const double height = row->height() * scale;
        row->setScale(scale, scale);
        row->setPosition(centreX, y + height / 2);
        y += height + 2;
        listed_.push_back(row);
    };
    for (const auto& counted : tickets_) {
        const auto& status = counted.ticket.status;
        // Expired tickets are always decided, won ones only if the look says so. Both kinds of row
        // share one running y, so the order by hits is kept across them.
        const bool decided =
            status == RaffleTicketStatus::EXPIRED || (look_.wonIsDecided && status == RaffleTicketStatus::WON);
        if (decided) {
            decidedRows_.push_back(std::make_unique<RaffleListTicket>(listLook, counted.ticket, true));
            listGroup_->insert(decidedRows_.back()->view());
            place(decidedRows_.back()->view(), kRowScale);
            continue;
        }
        activeRows_.push_back(std::make_unique<ActiveDrawnTicket>(tweenGroup(), look_.theme, counted.ticket, nullptr));
        listGroup_->insert(activeRows_.back()->view());
        place(activeRows_.back()->view(), look_.theme == "halloween19" ? kRowScale : 1);
    }
    // The empty slots follow the tickets in the same number, however many tickets there are.
    for (std::size_t i = 0; i < kEmptySlots; ++i) place(kit::_newImg(listGroup_, videoImage("ticket_slot")), 1);
    // Runs last, as the rows and slots that make up the content's height are only in place now.
    list_->measureContent();
}

void VideoStreamOverlay::destroy() {
    if (destroyed_) return;
    // Set before anything is taken down, so a call into `refresh()` or `arrangeDisplays()` during
    // the teardown does nothing.
    destroyed_ = true;
    if (auto* calendar = runningCalendar()) calendar->removeLiveRaffleUpdateListener(kListenerTag);
    if (frame_) frame_->destroy();
    CalendarSubView::destroy();
    // The constructor stopped every sound, so looks with this flag start the theme's main music
    // again on the way out.
    if (look_.restartsMusic && soundManager.exists()) {
        engine::PlayOptions looping;
        looping.loops = -1;
        soundManager->playSFX("dbc" + look_.theme + "/sounds/main_music", looping, 0, look_.theme);
    }
}

std::shared_ptr<CalendarSubView> makeLiveDraw(std::weak_ptr<CalendarHost> main, const json& params) {
    return CalendarSubView::make<VideoStreamOverlay>(std::move(main), params);
}

}  // namespace dbc::classic
