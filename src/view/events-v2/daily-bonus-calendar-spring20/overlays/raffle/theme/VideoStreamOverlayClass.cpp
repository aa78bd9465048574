/*
 * Builds the live draw's screen in one constructor pass: a video panel on the left, a ticket panel
 * on the right, then the close button, the video frame and sometimes a mini game. The parts that
 * change during a draw go through fill(), which runs once while building and again on each live
 * raffle update the calendar reports. The listener holds a bare pointer to the view, so destroy()
 * has to unregister it, and the destructor calls destroy() for owners that did not. A missing
 * calendar or broadcast is tolerated throughout with fallback font, colour and link.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/VideoStreamOverlayClass.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/soundManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/MiniGame.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/VideoClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/WinnerList.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace dbc {

namespace {

// Adding and removing the listener must use the same tag, otherwise destroy() would leave a
// callback to a dead view behind.
constexpr const char* kStreamListenerTag = "videostream";

// Nothing plays over the live draw.
json stopSounds(const json& params) {
    // Passing the params through lets this run inside the base class initialiser, before any part
    // of the view is built.
    if (soundManager.exists()) soundManager->stopAll();
    return params;
}

}  // namespace

VideoStreamOverlay::VideoStreamOverlay(std::weak_ptr<CalendarHost> main, const json& params)
    : CalendarSubView(std::move(main), stopSounds(params)),
      slug_(engine::json::getString(this->params(), "broadcast", {}, "live view")) {
    auto* calendar = runningCalendar();
    const auto* broadcast = calendar ? calendar->getBroadcast(slug_) : nullptr;
    // An unknown slug only logs: the view is still built, with an empty video link.
    if (!broadcast) engine::log::warn("dbc: the live view names no known broadcast \"" + slug_ + "\"");

    auto videoPanel = kit::_newGrp(view());
    videoPanel->setPosition(-75, 17);
    auto videoBg = kit::_newImg(videoPanel, themeImage("lotterie/lottery_main/bg_lottery"));
    auto ticketPanel = kit::_newGrp(view());
    ticketPanel->setPosition(140, 18);
    auto ticketBg = kit::_newImg(ticketPanel, themeImage("lotterie/lottery_main/bg_winner"));
    // Panel children are placed from the picture's centre, so the top edge is minus half the
    // height: a 300 high picture gives -150, and the title sits at -130.
    const double ticketTop = -ticketBg->height() / 2;

    kit::TextOption text;
    text.font = calendar ? calendar->getThemeFont() : text.font;
    text.text = raffleText("my_tickets");
    text.size = 16;
    text.maxWidth = ticketBg->width() - 60;
    const std::string glow = calendar ? calendar->edition().theme.glow() : "#ac21bc";
    auto title = kit::Utils::createGlowTextOption(text, "#ffffff", glow);
    ticketPanel->insert(title->group());
    title->group()->setY(ticketTop + 20);
    text.text = raffleText("my_tickets_desc");
    text.size = 8;
    // The option object is reused from the title, so its one-line width limit is cleared before
    // the description gets an area limit.
    text.maxWidth.reset();
    text.maxAreaWidth = ticketBg->width() - 40;
    text.maxHeight = 30;
    kit::Utils::createTextOption(ticketPanel.get(), text)->group()->setY(ticketTop + 45);

    engine::widgets::ScrollViewOptions options;
    listWidth_ = ticketBg->width() - 30;
    options.width = listWidth_;
    options.height = ticketBg->height() - 80;
    options.left = -ticketBg->width() / 2 + 8;
    options.top = ticketTop + 65;
    options.topPadding = 10;
    options.bottomPadding = 10;
    options.horizontalLocked = true;
    options.scrollBar = false;
    list_ = engine::widgets::ScrollView::create(ticketPanel.get(), options);

    const double videoTop = -videoBg->height() / 2;
    // The frame is positioned by its middle, hence the half height added to its top edge.
    const double videoY = videoTop + VideoFrame::kTopInBox + VideoFrame::kHeight / 2;
    // videoTop is negative, so -videoTop is the panel's bottom edge and the prize is measured
    // upwards from it.
    addPrize(*videoPanel, slug_, -videoBg->width() / 2, -videoTop - kPrizeFromBottom, 1);
    // Starts without numbers; fill() supplies them and therefore must not run before this object,
    // list_ and listWidth_ are set.
    symbols_ = std::make_unique<WinningSymbols>(std::vector<int>{});
    videoPanel->insert(symbols_->view());
    symbols_->view()->setY(videoY + VideoFrame::kHeight / 2 + 20);
    fill();
    if (calendar) calendar->addLiveRaffleUpdateListener(kStreamListenerTag, [this] { fill(); });

    const json back = {{"broadcast", slug_}, {"skipAutoVideoStart", true}};
    std::weak_ptr<CalendarHost> host = this->host();
    // The callback copies the weak host and the params instead of capturing this view, so it does
    // not depend on the view while the host switches overlays.
    showCloseButton(
        [host, back] {
            if (auto h = host.lock()) h->showOverlay("raffle", back);
        },
        false, -10);
    if (closeButton()) closeButton()->setName("raffle.live.close");
    frame_ = std::make_unique<VideoFrame>(tweenGroup(), videoPanel, 0, videoY, view(),
                                          broadcast ? broadcast->link.value_or("") : std::string());
    // Decided once, at opening: a broadcast that starts running later does not add the game to
    // this view.
    if (calendar && calendar->isMiniGameOn() && calendar->isBroadcastRunning(slug_)) {
        miniGame_ = makeMiniGame(slug_, 0, 0);
        view()->insert(miniGame_->view());
        pinToTopLeft(tweenGroup(), miniGame_->view());
    }
}

VideoStreamOverlay::~VideoStreamOverlay() { destroy(); }

// Looks the broadcast up afresh on each call instead of keeping a pointer from the constructor, so
// it reads what the calendar holds now.
void VideoStreamOverlay::fill() {
    if (destroyed_) return;
    const auto* calendar = runningCalendar();
    symbols_->updateNumber(readDrawn(calendar ? calendar->getBroadcast(slug_) : nullptr));
    // The old tickets are released before new ones are built; assigning directly would have both
    // sets in the list for a moment.
    slots_.reset();
    slots_ = fillOneColumn(list_, slug_, listWidth_);
}

// Returns a reference, so the case without slots needs a static empty vector that outlives the
// call.
const std::vector<std::shared_ptr<RaffleTicketComponent>>& VideoStreamOverlay::streamTickets() const {
    static const std::vector<std::shared_ptr<RaffleTicketComponent>> kNone;
    return slots_ ? slots_->slots_ : kNone;
}

void VideoStreamOverlay::destroy() {
    if (destroyed_) return;
    // Set first, so a repeated call, such as the destructor's after an explicit destroy(), does
    // nothing, and fill() stops working from here on.
    destroyed_ = true;
    if (auto* calendar = runningCalendar()) calendar->removeLiveRaffleUpdateListener(kStreamListenerTag);
    if (frame_) frame_->destroy();
    CalendarSubView::destroy();
    if (miniGame_) miniGame_->destroy();
}

std::shared_ptr<CalendarSubView> makeVideoStreamOverlay(std::weak_ptr<CalendarHost> main, const json& params) {
    return CalendarSubView::make<VideoStreamOverlay>(std::move(main), params);
}

}  // namespace dbc
