/*
 * Shows booked goods as a row of icons on a panel over a darkened screen, until the player
 * continues. init clears an earlier showing and lets read fill in the goods, then either arms a
 * quick hide or runs build and startTimeline. Taps end in continueLayer, which fades the content
 * out, calls onContinue and, once the fade is over, hides the overlay and calls afterHidden.
 * Tweens and timers belong to tweens_, and callbacks that use the layer hold it weakly. destroy
 * resets the showing so that init can run again.
 */
#include "src/view/bookedrewards/BookedRewardsLayer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/transition/Easing.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

constexpr std::int64_t kFadeMs = 500;
constexpr std::int64_t kBlinkOutDelayMs = 1000;
constexpr std::int64_t kBlinkInDelayMs = 500;  // the next fade-in starts 2000 ms after the last one ended
constexpr std::int64_t kHideWithoutGoodsMs = 15;
constexpr double kDarkenerAlpha = 0.8;
// Room for the texts when the panel picture is missing (its 10 x 10 stand-in).
constexpr double kFallbackPanelW = 460, kFallbackPanelH = 280;
// The chip stack's distance from the panel's left and bottom edges.
constexpr double kChipStackInset = 12;

std::pair<double, double> panelSize(const engine::DisplayObject& panel) {
    // One side above 10 is enough to take the picture's own size; the fallback is used when both
    // are 10 or less.
    if (panel.width() > 10 || panel.height() > 10) return {panel.width(), panel.height()};
    return {kFallbackPanelW, kFallbackPanelH};
}

}  // namespace

// Releases the icons and the view without calling destroy, so the auto start and the heartbeat are
// not touched from here. After a destroy, icons_ is empty and view_ is null, so neither is
// released twice.
BookedRewardsLayer::~BookedRewardsLayer() {
    if (tweens_) tweens_->cancelAll();
    for (auto& icon : icons_) {
        if (icon.destroy) icon.destroy();
    }
    if (view_) view_->removeSelf();
}

double BookedRewardsLayer::scaleFor(std::size_t entries) {
    if (entries == 4) return 0.8;
    if (entries == 5) return 0.65;
    if (entries == 6) return 0.57;
    // The scale stops shrinking at seven entries, which is why build has to limit how many goods
    // the row takes.
    if (entries >= 7) return 0.5;
    return 1;
}

void BookedRewardsLayer::init(const OverlayParams& params) {
    if (view_) destroy();
    // Set before read, so a showing that finds no goods still makes destroy resume the auto start
    // and send the heartbeat.
    shown_ = true;
    tweens_ = TWEEN->createTweenGroup();
    nlohmann::json goods = nlohmann::json::array();
    std::optional<std::string> title;
    std::string imagePrefix;
    if (!read(params, goods, title, imagePrefix)) return hideSoon();
    build(goods, title, imagePrefix);
    startTimeline();
}

void BookedRewardsLayer::hideSoon() {
    engine::log::info(std::string(name()) + ": nothing to show; hiding");
    // Waits 15 ms, so that the overlay is not hidden from inside its own init.
    tweens_->timer(kHideWithoutGoodsMs, [] { uiManager->hideOverlay(); });
}

void BookedRewardsLayer::build(const nlohmann::json& goods, const std::optional<std::string>& title,
                               const std::string& imagePrefix) {
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName(name());
    const auto [screenW, screenH] = layoutManager->getActualSize();
    const double cx = layoutManager->getCenterX(), cy = layoutManager->getCenterY();

    // The darkener swallows every touch; taps beside the content do nothing.
    auto darkener = engine::Rect::create(view_.get(), cx, cy, screenW, screenH);
    darkener->setName("bookedrewards.darkener");
    darkener->setFillColor(0, 0, 0);
    darkener->setAlpha(kDarkenerAlpha);
    darkener->setHitTestable(true);
    darkener->addTouchListener([](const engine::TouchEvent&) { return true; });
    darkener->addTapListener([](const engine::TapEvent&) { return true; });
    darkener_ = darkener;

    content_ = kit::_newGrp(view_);
    content_->setName("bookedrewards.content");
    content_->setPosition(cx, cy);
    std::weak_ptr<Overlay> weak = weak_from_this();
    // The listeners live in views this layer owns. A strong pointer in them would close a circle
    // and keep the layer alive for good.
    auto self = [weak] { return std::static_pointer_cast<BookedRewardsLayer>(weak.lock()); };
    content_->addTapListener([self](const engine::TapEvent&) {
        if (auto s = self(); s && s->contentTaps_) s->continueLayer();
        return true;
    });

    panel_ = kit::_newImg(content_, imagePrefix + "bookedrewards/bg");
    const auto [panelW, panelH] = panelSize(*panel_);

    kit::TextOption head;
    // An empty title still counts as a title; the default text is used when there is none at all.
    head.text = title ? *title : kit::S_("shop.reward_booked_desc");
    head.font = FNT->bold();
    head.size = 20;
    head.maxWidth = panelW - 60;
    head.shadowColor = "000000";
    head.shadowAlpha = 0.6;
    head.y = -panelH / 2 + 40;
    headline_ = kit::Utils::createTextOption(content_.get(), head);
    headline_->group()->setName("bookedrewards.headline");

    row_ = kit::_newGrp(content_);
    row_->setName("bookedrewards.row");
    // The row does not scroll: at its smallest scale it holds the goods whose
    // slots fit the panel, and the goods beyond them are left out.
    const auto room = static_cast<std::size_t>(
        std::max(1.0, (panelW - kPanelMargin) / (slotWidth() * scaleFor(goods.size()))));
    // Example: with 500 of usable width, slots of 100 and 12 goods, the scale is 0.5, so 500 / 50
    // = 10 icons fit and two are left out. The lower bound of 1 above keeps one icon on a very
    // narrow panel.
    if (goods.size() > room) {
        engine::log::info(std::string(name()) + ": " + std::to_string(goods.size() - room) +
                          " goods beyond the panel's room are left out");
    }
    icons_ = makeIcons(goods.size() > room ? nlohmann::json(goods.begin(), goods.begin() + static_cast<std::ptrdiff_t>(room))
                                           : goods,
                       *row_);
    // Takes the full list and not the shortened one, so that the scale is the one room was worked
    // out with.
    layoutRow(goods, panelW);

    kit::TextOption more;
    more.text = kit::S_("shop.rewardtabcontinue");
    more.font = FNT->bold();
    more.size = 14;
    more.maxWidth = panelW - 60;
    more.y = panelH / 2 - 28;
    continueText_ = kit::Utils::createTextOption(content_.get(), more);
    continueText_->group()->setName("bookedrewards.continue");
    continueText_->setAlpha(0);

    chipStack_ = kit::_newImg(content_, imagePrefix + "bookedrewards/coins_front");
    // In the panel's lower left corner, wholly inside its frame.
    chipStack_->setPosition(-panelW / 2 + chipStack_->width() / 2 + kChipStackInset,
                            panelH / 2 - chipStack_->height() / 2 - kChipStackInset);

    close_ = kit::_newImg(view_, "bookedrewards/close");
    close_->setPosition(cx + screenW / 2 - 40, cy - screenH / 2 + 40);
    close_->setAlpha(0);
    close_->setHitTestable(true);
    close_->addTapListener([self](const engine::TapEvent&) {
        if (auto s = self()) s->continueLayer();
        return true;
    });

    // Goes over all goods, so dice rolls left out of the row count too. A good without a type
    // compares as null. destroy sets the count back to 0 for the next showing.
    for (const auto& good : goods) {
        if (good.is_object() && good.value("type", nlohmann::json()) == kDiceRollGood) ++diceRolls_;
    }
}

// Each icon takes its slot; the row is scaled down only when it does not fit
// the panel, by the number of goods (left-out ones count), then centred.
void BookedRewardsLayer::layoutRow(const nlohmann::json& goods, double panelWidth) {
    // Ends up as the right edge of the last icon, not a full slot: three icons 80 wide in slots of
    // 100 stand at 40, 140 and 240 and give 280.
    double width = 0;
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        const double slotStart = static_cast<double>(i) * slotWidth();
        icons_[i].view->setX(slotStart + icons_[i].width / 2);
        width = slotStart + icons_[i].width;
    }
    const double scale = width > panelWidth - kPanelMargin ? scaleFor(goods.size()) : 1;
    row_->setScale(scale, scale);
    // The row scales about its own origin at the left, so the scaled width is halved: 280 at scale
    // 1 puts it at -140, before rowShift.
    row_->setX(-width * scale / 2 + rowShift());
}

void BookedRewardsLayer::startTimeline() {
    // The resting place is read before the content is moved off it, as the tween below has to
    // bring it back there.
    const double restY = content_->y();
    content_->setY(restY + kContentRise);
    content_->setAlpha(0);
    tweens_->to(content_, {.y = restY, .alpha = 1, .timeMs = kContentInMs, .delayMs = kContentInDelayMs,
                           .easing = ease::outBack});
    tweens_->timer(kSoundMs, [] { soundManager->playSFX("purchase_win"); });
    tweens_->to(close_, {.alpha = 1, .timeMs = kFadeMs, .delayMs = kCloseInMs});
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweens_->to(continueText_->group(), {.alpha = 1, .timeMs = kFadeMs, .delayMs = kCloseInMs, .easing = ease::inCirc,
                                         .onComplete = [weak](engine::DisplayObject&) {
                                             if (auto s = std::static_pointer_cast<BookedRewardsLayer>(weak.lock()))
                                                 s->blink(true);
                                         }});
    // Until this runs, the content's listener takes taps and does nothing with them. The close
    // image's listener does not ask contentTaps_.
    tweens_->timer(kContentTapsMs, [weak] {
        if (auto s = std::static_pointer_cast<BookedRewardsLayer>(weak.lock())) s->contentTaps_ = true;
    });
}

// For as long as the overlay stands: out after 1000 ms, in after 2000 ms.
void BookedRewardsLayer::blink(bool out) {
    // This ends the loop: continueLayer hides the text, and no further fade is armed. Otherwise
    // each fade arms the opposite one when it completes.
    if (!continueText_ || !continueText_->group()->isVisible()) return;
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweens_->to(continueText_->group(), {.alpha = out ? 0.0 : 1.0, .timeMs = kFadeMs,
                                         .delayMs = out ? kBlinkOutDelayMs : kBlinkInDelayMs,
                                         .onComplete = [weak, out](engine::DisplayObject&) {
                                             if (auto s = std::static_pointer_cast<BookedRewardsLayer>(weak.lock()))
                                                 s->blink(!out);
                                         }});
}

void BookedRewardsLayer::continueLayer() {
    // The close image's visibility is the guard: one continue per showing.
    if (!close_ || !close_->isVisible()) return;
    close_->setVisible(false);
    continueText_->group()->setVisible(false);
    tweens_->cancel(continueText_->group());
    // The player may continue while the content is still coming in. Left running, that tween would
    // set the same y and alpha as the one below.
    tweens_->cancel(content_);
    tweens_->to(content_, {.y = content_->y() + kContentDrop, .alpha = 0, .timeMs = kLeaveMs, .easing = ease::inBack});
    tweens_->to(darkener_, {.alpha = 0, .timeMs = kLeaveMs, .easing = ease::inQuad});
    // Asked before onContinue, so nothing that call changes can alter the answer the timer keeps.
    const bool leadsOnward = leadsOn();
    onContinue();
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweens_->timer(kLeaveMs, [weak, leadsOnward] {
        // The lock also holds the layer for the rest of this callback, so afterHidden has a live
        // object even if hiding drops the last other owner.
        auto self = std::static_pointer_cast<BookedRewardsLayer>(weak.lock());
        if (!self) return;
        // Hiding destroys this showing: what comes after is taken first.
        const auto diceRolls = self->diceRolls_;
        uiManager->hideOverlay();
        self->afterHidden();
        if (leadsOnward) return;
        // One call for each dice roll good, with the board's data checked again before each.
        for (std::size_t i = 0; i < diceRolls; ++i) {
            if (boardgameManager.exists() && boardgameManager->hasBoardgameData()) boardgameManager->openBoardgame();
        }
    });
}

void BookedRewardsLayer::destroy() {
    // Limits the two calls to once per showing, however often destroy runs.
    if (shown_) {
        shown_ = false;
        inventoryManager->resumeAutoStart();
        connectionManager->makeHeartbeat();
    }
    for (auto& icon : icons_) {
        if (icon.destroy) icon.destroy();
    }
    icons_.clear();
    diceRolls_ = 0;
    contentTaps_ = false;
    // Stops the blinking and any timer still waiting. The group itself stays until the next init
    // replaces it.
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
    content_.reset();
    row_.reset();
    darkener_.reset();
    panel_.reset();
    chipStack_.reset();
    close_.reset();
    headline_.reset();
    continueText_.reset();
}
