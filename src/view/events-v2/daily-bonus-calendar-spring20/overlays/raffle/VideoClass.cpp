/*
 * Draws the left-hand box of a raffle broadcast and drives the native web view that shows its
 * stream. VideoClass looks the broadcast up by slug when constructed and builds either the live
 * form, with VideoFrame, drawn symbols and a listener for new drawings, or a still announcement;
 * both forms end with addPrize. VideoFrame puts its buttons up at once but makes the web view from
 * a timer in the caller's tween group, so that group must be cancelled before the frame is freed.
 * Since the web view is native and not part of the display tree, its place is computed in content
 * coordinates and set again on every switch.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/VideoClass.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/WebView.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/MiniGame.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/WinnerList.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// The tag is the only handle on the registered listener: the same string adds it in the
// constructor and removes it in destroy().
constexpr const char* kListenerTag = "videoClass";
constexpr const char* kFullScreenButton = "lotterie/lottery_video_raffle/btn_fullscreen";
// The prize's title stands right under its picture (which reaches about
// 21 below its middle), so the two read as one.
constexpr double kPrizeMargin = 6, kPrizeTitleWidth = 75, kPrizeTitleBelow = 27;

// Without a running calendar the text option's own default font is used, so texts can still be
// made.
std::string fontOf() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getThemeFont() : kit::TextOption().font;
}

}  // namespace

// Delegates with the default 224 by 126 geometry and an empty onSwitch, which toggleFullScreen()
// tests before calling.
VideoFrame::VideoFrame(const std::shared_ptr<TweenGroup>& tweenGroup, const std::shared_ptr<engine::Group>& panel,
                       double x, double y, const std::shared_ptr<engine::Group>& layerParent, std::string link)
    : VideoFrame(tweenGroup, panel, x, y, layerParent, std::move(link), Geometry{}, OnSwitch{}) {}

VideoFrame::VideoFrame(const std::shared_ptr<TweenGroup>& tweenGroup, const std::shared_ptr<engine::Group>& panel,
                       double x, double y, const std::shared_ptr<engine::Group>& layerParent, std::string link,
                       Geometry geometry, OnSwitch onSwitch)
    : panel_(panel), x_(x), y_(y), link_(std::move(link)), geometry_(geometry), onSwitch_(std::move(onSwitch)) {
    const double width = kit::_screenWidth(), height = kit::_screenHeight();
    layer_ = kit::_newGrp(layerParent);
    // 100 larger than the screen each way, so with the layer centred the black reaches 50 past
    // every edge.
    auto black = engine::Rect::create(layer_.get(), 0, 0, width + 100, height + 100);
    black->setFillColor(0, 0, 0, 0.9);
    kit::Utils::stopPropagation(*black);
    // In the margin the full-screen video leaves free: a native view lies
    // above everything drawn.
    auto onLayer = kit::Interface::createImageButton(layer_.get(), themeImage(kFullScreenButton),
                                                     [this] { toggleFullScreen(); });
    layerButton_ = onLayer.view;
    layerTouch_ = onLayer.button;
    layerButton_->setPosition(width / 2 - 20, -height / 2 + 15);
    layer_->setVisible(false);
    auto onBox = kit::Interface::createImageButton(panel.get(), themeImage(kFullScreenButton),
                                                   [this] { toggleFullScreen(); });
    boxButton_ = onBox.view;
    boxTouch_ = onBox.button;
    placeBoxButton(x, y);
    // The callback holds a bare this. The destroyed_ test in create() helps only while the frame
    // object lives, so the owner has to cancel the group before freeing it, as
    // VideoClass::destroy() does.
    tweenGroup->timer(kCreateMs, [this] { create(); });
}

VideoFrame::~VideoFrame() { destroy(); }

// At the video's top-right corner, just above it: the native view covers
// whatever is drawn under its rect, so a button on the video could not be
// tapped. The video stands far enough below the top of its box or panel.
void VideoFrame::placeBoxButton(double x, double y) {
    // With the default geometry at (0, y) and a button that has no bounds yet, half the height
    // counts as 13, which puts the button at x = 112 - 10 = 102 and y - 63 - 13 - 2 = y - 78.
    const engine::Bounds own = boxButton_->localBounds();
    const double halfHeight = own.isEmpty() ? 13 : own.height() / 2;
    boxButton_->setPosition(x + geometry_.width / 2 - 10, y - geometry_.height / 2 - halfHeight - 2);
}

void VideoFrame::create() {
    // Makes the web view at most once, and none after destroy().
    if (destroyed_ || webView_) return;
    webView_ = engine::platform::WebView::create(0, 0, geometry_.width, geometry_.height);
    placeInBox();
    if (auto panel = panel_.lock()) webView_->setOwner(panel);
    // The web view already exists and is placed at this point, so a missing or refused link leaves
    // an empty view that can still be switched to full screen.
    if (link_.empty()) return engine::log::info("dbc: the broadcast has no stream link; the video stays empty");
    if (!kit::address::isUsable(link_, kit::address::Use::Page, "dbc stream link")) return;
    webView_->request(link_);
}

// Works from the panel's present position, so leaving full screen puts the video back in its box
// even if the panel has moved meanwhile. The panel is held weakly; once it is gone the view stays
// where it is.
void VideoFrame::placeInBox() {
    auto panel = panel_.lock();
    if (!webView_ || !panel) return;
    // x_ and y_ are the video's centre in the panel, while the web view is placed by its top-left
    // corner in content coordinates, hence the half sizes taken off below.
    const auto centre = panel->localToContent({x_, y_});
    webView_->setSize(geometry_.width, geometry_.height);
    webView_->setPosition(centre.x - geometry_.width / 2, centre.y - geometry_.height / 2);
}

void VideoFrame::toggleFullScreen() {
    // destroy() leaves webView_ set, so the pointer alone does not tell that the view has been
    // removed; both tests are needed.
    if (destroyed_ || !webView_) return;
    fullScreen_ = !fullScreen_;
    layer_->setVisible(fullScreen_);
    if (!fullScreen_) {
        placeInBox();
    } else {
        // The layer's parent may be shifted, so the screen's middle is converted into its
        // coordinates at each switch to keep the black over the whole screen.
        if (const auto* parent = layer_->parent()) {
            const auto middle = parent->contentToLocal({layoutManager->getCenterX(), layoutManager->getCenterY()});
            layer_->setPosition(middle.x, middle.y);
        }
        const double width = kit::_screenWidth() - 80, height = kit::_screenHeight() - 60;
        engine::Point centre{layoutManager->getCenterX(), layoutManager->getCenterY()};
        // Moves only the video's centre to the page's origin; the black layer stays at the
        // screen's middle.
        if (const auto* parent = layer_->parent(); parent && geometry_.fromPageCentre) {
            centre = parent->localToContent({0, 0});
        }
        webView_->setSize(width, height);
        webView_->setPosition(centre.x + geometry_.fullScreenDx - width / 2, centre.y + geometry_.fullScreenDy - height / 2);
        // The right edge is the video's centre plus half its width, and includes the geometry's
        // shift.
        placeLayerButton(centre.x + geometry_.fullScreenDx + width / 2);
    }
    // Called last, when the video, layer and button are already in place and fullScreen_ holds the
    // new state.
    if (onSwitch_) onSwitch_(fullScreen_);
}

// In the middle of the margin right of the full-screen video: the native
// view covers whatever is drawn under it, so the way back must stay beside it.
void VideoFrame::placeLayerButton(double videoRight) {
    const double screenRight = layoutManager->getCenterX() + kit::_screenWidth() / 2;
    const engine::Bounds own = layerButton_->localBounds();
    const double width = own.isEmpty() ? 26 : own.width();
    // A centred video 80 narrower than the screen leaves a margin of 40. A button 26 wide then
    // gets (40 - 26) / 2 = 7 free on each side, so its centre lies 13 + 7 = 20 in from the
    // screen's edge. When the margin is narrower than the button, the max with 0 keeps the button
    // against the screen's edge instead of pushing it off.
    const double x = screenRight - width / 2 - std::max(0.0, (screenRight - videoRight - width) / 2);
    // The layer stands at the screen's middle.
    layerButton_->setX(x - layoutManager->getCenterX());
}

// May be called by the owner and again by the destructor; the flag makes the second call do
// nothing. The web view is missing if this runs before the timer has fired.
void VideoFrame::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (webView_) webView_->removeSelf();
    if (boxTouch_) boxTouch_->destroy();
    if (layerTouch_) layerTouch_->destroy();
    layer_->removeSelf();
    if (boxButton_) boxButton_->removeSelf();
}

void addPrize(engine::Group& parent, const std::string& broadcastSlug, double boxLeft, double y, double scale) {
    const auto* calendar = runningCalendar();
    // With no calendar the value is a null json, which fails the object test below just as a
    // missing prize does.
    const nlohmann::json prize = calendar ? calendar->getPrize(broadcastSlug) : nlohmann::json();
    if (!prize.is_object()) return;
    const std::string slug = engine::json::getString(prize, "slug", {}, "dbc prize");
    // The picture and its title stand inside the box, their left edges a
    // margin in from its left edge.
    double x = boxLeft + kPrizeTitleWidth / 2 + kPrizeMargin;
    if (!slug.empty()) {
        // The slug becomes part of an asset path, so it is checked before themeImage() gets it. A
        // refused slug costs only the picture; the title is still drawn, at the x set above.
        if (kit::isSafeAssetPath(slug)) {
            auto picture = kit::_newImg(&parent, themeImage("lotterie/prizes_small/" + slug));
            picture->setScale(scale, scale);
            // The wider of picture and title sets the centre. A picture 100 wide at scale 0.9
            // takes 90, so x is boxLeft + 45 + 6; one of 60 takes 54, less than the title's 75, so
            // x stays boxLeft + 37.5 + 6.
            x = boxLeft + std::max(picture->width() * scale, kPrizeTitleWidth) / 2 + kPrizeMargin;
            picture->setPosition(x, y);
        } else {
            engine::log::warn("dbc: the prize slug \"" + slug + "\" is no picture name; no prize picture");
        }
    }
    kit::TextOption text;
    text.font = fontOf();
    text.text = engine::json::getString(prize, "title", {}, "dbc prize");
    text.size = 8;
    text.maxWidth = kPrizeTitleWidth;
    auto title = kit::Utils::createDropShadowText(text, "000000", 0.5);
    parent.insert(title->group());
    title->group()->setPosition(x, y + kPrizeTitleBelow);
}

// The width of the calendar's menu column along the screen's left edge.
constexpr double kMenuColumn = 60;

void pinToTopLeft(const std::shared_ptr<TweenGroup>& tweenGroup, const std::shared_ptr<engine::Group>& object) {
    // The timer holds the object weakly, so a badge destroyed before it fires is neither kept
    // alive nor moved.
    std::weak_ptr<engine::Group> weak = object;
    tweenGroup->timer(1, [weak] {
        auto pinned = weak.lock();
        if (!pinned || !pinned->parent()) return;
        // The centre is placed, so half the width counts. A badge 100 wide has its centre 60 + 60
        // from the corner and its left edge at 70; one 140 wide has it at 60 + 74 and its left
        // edge at 64, still clear of the column.
        const auto corner = pinned->parent()->contentToLocal({layoutManager->getLeft(), layoutManager->getTop()});
        // The whole badge stays inside the corner, however wide its plate,
        // right of the calendar's menu column, whose tabs it would hide, and
        // above the panels, which start 64 below the top.
        pinned->setPosition(corner.x + kMenuColumn + std::max(60.0, pinned->width() / 2 + 4),
                            corner.y + pinned->height() / 2 + 4);
    });
}

VideoClass::VideoClass(std::weak_ptr<SubViewOpener> parent, const std::string& broadcastSlug)
    : slug_(broadcastSlug), view_(kit::_newGrp()) {
    auto host = parent.lock();
    // destroy() cancels this whole group, so the box takes a sub-group rather than the host's own,
    // or a fresh group when the host is gone or has none.
    tweenGroup_ = host && host->tweenGroup() ? host->tweenGroup()->createSubTweenGroup() : TweenGroup::create();
    auto* calendar = runningCalendar();
    const auto* broadcast = calendar ? calendar->getBroadcast(slug_) : nullptr;
    auto bg = kit::_newImg(view_, themeImage("lotterie/lottery_main/bg_lottery"));
    const double top = -bg->height() / 2, left = -bg->width() / 2;
    kit::TextOption text;
    text.font = fontOf();
    text.text = raffleText("video");
    text.size = 12;
    text.maxWidth = 200;
    kit::Utils::createTextOption(view_.get(), text)->group()->setY(top + 17);
    // The box is centred on 0, so top is negative. The video's centre is top + 32 + 63 = top + 95,
    // and the announcement picture uses the same spot.
    const double videoY = top + VideoFrame::kTopInBox + VideoFrame::kHeight / 2;
    if (calendar && broadcast && calendar->isBroadcastRunning(slug_)) {
        frame_ = std::make_unique<VideoFrame>(tweenGroup_, view_, 0, videoY, view_, broadcast->link.value_or(""));
        // Made before the listener is added, so update() has a strip to write to; symbols already
        // drawn show at once.
        symbols_ = std::make_unique<WinningSymbols>(readDrawn(broadcast));
        view_->insert(symbols_->view());
        symbols_->view()->setY(videoY + VideoFrame::kHeight / 2 + 20);
        calendar->addLiveRaffleUpdateListener(kListenerTag, [this] { update(); });
        // Remembers that this object added the listener, so a box in its announcement form does
        // not remove a tag it never registered.
        listening_ = true;
        if (calendar->isMiniGameOn()) {
            miniGame_ = makeMiniGame(slug_, 65, -20);
            view_->insert(miniGame_->view());
            pinToTopLeft(tweenGroup_, miniGame_->view());
        }
    } else {
        const std::string locale = kit::_locale();
        announcement_ = kit::_newImg(view_, themeImage("lotterie/lottery_video_raffle/video-screen-" + locale));
        announcement_->setY(videoY);
        text.text = raffleText("raffle_live");
        // The same text option served the title, whose limit of 200 would otherwise apply to these
        // lines too.
        text.maxWidth.reset();
        kit::Utils::createTextOption(view_.get(), text)->group()->setY(videoY + VideoFrame::kHeight / 2 + 12);
        const auto start = broadcast ? engine::json::wholeNumber(broadcast->start) : 0;
        text.text = calendar ? calendar->getLocaText("starts_at", {{"time", engine::formatTime("%H:%M", start)}})
                             : "starts_at";
        kit::Utils::createTextOption(view_.get(), text)->group()->setY(videoY + VideoFrame::kHeight / 2 + 28);
    }
    // -top is the box's bottom edge. For a background 300 high the prize's centre is at 150 - 44 =
    // 106 and its title at 133.
    addPrize(*view_, slug_, left, -top - kPrizeFromBottom, 0.9);
}

VideoClass::~VideoClass() { destroy(); }

void VideoClass::update() {
    const auto* calendar = runningCalendar();
    const auto* broadcast = calendar ? calendar->getBroadcast(slug_) : nullptr;
    // An absent or empty drawing is passed over, so the strip keeps the symbols it has instead of
    // being cleared.
    if (!symbols_ || !broadcast || !broadcast->drawn().is_array() || broadcast->drawn().empty()) return;
    symbols_->updateNumber(readDrawn(broadcast));
}

void VideoClass::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The listener goes first because its callback holds a bare this. If no calendar is running
    // any more, there is nothing to remove it from.
    if (listening_) {
        if (auto* calendar = runningCalendar()) calendar->removeLiveRaffleUpdateListener(kListenerTag);
    }
    // Must come before the members are freed: the timer that makes the web view points at the
    // frame.
    tweenGroup_->cancelAll();
    if (miniGame_) miniGame_->destroy();
    if (frame_) frame_->destroy();
    view_->removeSelf();
}

}  // namespace dbc
