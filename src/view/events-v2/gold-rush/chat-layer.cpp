/*
 * Builds a small menu of chat texts over a darkened screen and runs it from first touch to
 * fade-out. A touched row goes through touchRow(), which reports the position at once and then
 * closes the menu; the close button goes straight to touchClose(). When the fade ends, the menu is
 * destroyed first and the final choice reported after that. The state in view_, chosen_ and
 * closing_ decides which touches still count.
 */
#include "src/view/events-v2/gold-rush/chat-layer.h"

#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/gold-rush/gold-rush-service.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace channelrace::gold {

namespace {
constexpr double kFirstRowY = -44, kCloseInset = 12;
}  // namespace

// Ending the object this way reports nothing: callback runs only from a completed fade.
ChatLayer::~ChatLayer() { destroy(); }

std::shared_ptr<engine::Group> ChatLayer::init(Params params) {
    // Cancels the tweens of an earlier menu before its state is replaced, so its fade cannot
    // finish on the new one.
    destroy();
    params_ = std::move(params);
    chosen_.reset();
    closing_ = false;
    tweens_ = TweenGroup::create();
    view_ = kit::_newGrp();
    view_->setName("gold-rush.chat");
    const auto& m = engine::displayMetrics();
    // Over the whole screen also inside a scaled parent.
    auto darkener = engine::Rect::create(view_.get(), 0, 0, m.actualContentWidth * 2, m.actualContentHeight * 2);
    darkener->setFill(engine::Color{0, 0, 0, 1});
    darkener->setAlpha(0.8);
    kit::Utils::stopPropagation(*darkener);
    darkener_ = darkener;
    content_ = kit::_newGrp(view_.get());
    // The darkener already swallows every touch beside the rows, so the
    // plate under them takes none of its own.
    auto bg = kit::_newImg(content_, "goldrushevent/game/layers/bg_chatmenu");
    auto close = kit::_newImg(content_, "goldrushevent/game/layers/btn_close");
    close->setName("gold-rush.chat.close");
    close->setPosition(bg->width() / 2 - kCloseInset, -bg->height() / 2 + kCloseInset);
    close->setHitTestable(true);
    close->addTouchListener([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::Began) touchClose();
        return true;
    });
    // With no linked service the list is empty, and the rows are still built, without text.
    const GoldRushService* race = linkedGoldRushService();
    const std::vector<std::string> texts = race ? race->getChatMessages() : std::vector<std::string>{};
    for (int position = 1; position <= kRows; ++position) {
        auto row = kit::_newGrp(content_.get());
        row->setName("gold-rush.chat.row." + std::to_string(position));
        // Positions count from 1, so the rows lie at -44, -22, 0, 22 and 44, while the texts are
        // read at position - 1.
        row->setY(kFirstRowY + (position - 1) * kRowGap);
        auto highlight = kit::_newImg(row, "goldrushevent/game/layers/chatmenu_highlight");
        highlight->setName("gold-rush.chat.highlight");
        highlight->setVisible(false);
        const std::string text = position <= static_cast<int>(texts.size()) ? texts[position - 1] : std::string();
        kit::Utils::createTextOption(row.get(), {.text = text, .size = 9, .font = UiBlockers::getBoldFont(),
                                                 .color = std::string("ffffff"), .maxWidth = 130});
        auto area = engine::Rect::create(row.get(), 0, 0, highlight->width() - 5, highlight->height() - 5);
        area->setFill(engine::Color{0, 0, 0, 0});
        area->setHitTestable(true);
        std::weak_ptr<engine::DisplayObject> mark = highlight;
        area->addTouchListener([this, position, mark](const engine::TouchEvent& event) {
            if (event.phase != engine::TouchPhase::Began) return true;
            if (auto shown = mark.lock(); shown && chosen_ != position) shown->setVisible(true);
            touchRow(position);
            return true;
        });
    }
    content_->setY(-30);
    content_->setAlpha(0);
    tweens_->to(content_, {.y = 0, .alpha = 1, .timeMs = 500, .easing = engine::easing::outBack});
    return view_;
}

void ChatLayer::touchRow(int position) {
    if (!view_ || closing_ || chosen_ == position) return;
    // The press may end the holder of this menu.
    const auto self = shared_from_this();
    // Set before the callback runs, so a repeated touch on this row, even from within it, is
    // turned away above.
    chosen_ = position;
    // The caller may close what holds this menu, and with it the menu.
    auto press = params_.pressCallback;
    if (press) press(position);
    // The callback may have destroyed the menu already; then there is nothing left to fade.
    if (view_) touchClose();
}

void ChatLayer::touchClose() {
    if (!view_ || closing_) return;
    // From here on further touches on rows or the button are ignored, so the fade runs once.
    closing_ = true;
    tweens_->to(darkener_, {.alpha = 0, .timeMs = 200});
    // The content takes 50 + 600 ms, longer than the darkener's 200, so its completion is the one
    // that ends the menu.
    tweens_->to(content_, {.y = 100, .alpha = 0, .timeMs = 600, .delayMs = 50, .easing = engine::easing::inBack,
                           .onComplete = [this](engine::DisplayObject&) {
                               // destroy() drops tweens_ and the callback may release the last
                               // owner, so local references keep both the menu and the tween group
                               // alive until this function returns.
                               const auto self = shared_from_this();
                               const auto tweens = tweens_;
                               auto done = params_.callback;
                               const auto choice = chosen_;
                               // Comes before the report, so the caller finds isOpen() false and
                               // may call init() again at once.
                               destroy();
                               if (done) done(choice);
                           }});
}

// Can be called repeatedly, as each step allows for members already empty. The choice stays
// readable through chosen() until the next init().
void ChatLayer::destroy() {
    if (tweens_) tweens_->cancelAll();
    tweens_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    content_.reset();
    darkener_.reset();
}

}  // namespace channelrace::gold
