/*
 * Builds and runs a message window from one parameter record. build() makes the object and then
 * lays out its display group around (0, 0); show() does the same, centres the group on the screen
 * and fades it in on the top layer. Taps reach pressButton() and pressClose() through weak
 * pointers, so the caller has to keep the returned window alive for its buttons to work. Both end
 * the window through close(), which open_ lets take effect once.
 */
#include "src/view/ui/generic_message.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr const char* kCoinImage = "common-v2/misc/coin";

struct Frame {
    double width, height;
};

// A content window holds its caller's own controls; given neither a label nor
// a task for its button, it shows none rather than a button that does nothing.
bool hasButton(const MessageLayerParams& p) { return p.type != "content" || p.onButton || !p.button.empty(); }

Frame frameFor(const MessageLayerParams& p) {
    // Without a button only a margin is added: 160 + 40 gives a height of 200, against 160 + 130 =
    // 290 with one.
    if (p.type == "content") return {350, p.contentHeight.value_or(160) + (hasButton(p) ? 130 : 40)};
    double width = p.small ? 260 : 300;
    double content = p.contentHeight.value_or(p.type == "coinbonus" ? 120 : 90);
    // Replaces the default of the type, "coinbonus" too, so a small window is 260 by 70 + 130 =
    // 200 unless contentHeight is given.
    if (p.small && !p.contentHeight) content = 70;
    return {width, content + 130};
}

std::shared_ptr<engine::Text> makeText(engine::Group* parent, const std::string& text, const std::string& font,
                                       double size, double width, double y) {
    engine::TextOptions o;
    o.text = text;
    o.font = font;
    o.fontSize = size;
    o.width = width;
    o.y = y;
    o.align = engine::TextAlign::Center;
    return engine::Text::create(parent, o);
}

// A tap runs fn unless the window has gone meanwhile.
kit::TouchGroupButton::Tap tapOf(const std::weak_ptr<GenericMessage>& weak, void (GenericMessage::*fn)()) {
    return [weak, fn] {
        if (auto self = weak.lock()) ((*self).*fn)();
    };
}

}  // namespace

GenericMessage::GenericMessage(Key, MessageLayerParams params) : params_(std::move(params)) {}

GenericMessage::~GenericMessage() {
    if (tween_) tween_->cancelAll();
}

std::shared_ptr<GenericMessage> GenericMessage::build(MessageLayerParams params) {
    auto window = std::make_shared<GenericMessage>(Key{}, std::move(params));
    // Layout waits until make_shared has returned: weak_from_this() is empty inside the
    // constructor, and taps made from it would do nothing.
    window->layout();
    return window;
}

std::shared_ptr<GenericMessage> GenericMessage::show(MessageLayerParams params) {
    auto window = build(std::move(params));
    auto& view = window->view_;
    view->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    engine::stage().topLayer()->insert(view);
    view->setAlpha(0);
    window->tween_->fadeIn(view, 1, 200);
    return window;
}

void GenericMessage::layout() {
    tween_ = TweenGroup::create();
    view_ = kit::_newGrp();
    view_->setName("genericMessage");
    const Frame frame = frameFor(params_);
    if (!params_.noDarkener) {
        // Placed around the view's own origin, so it covers the screen once the view stands at the
        // screen's centre, where show() puts it.
        auto darkener = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth() + 5, kit::_screenHeight() + 5);
        darkener->setFillColor(0, 0, 0, 0.7);
        kit::Utils::stopPropagation(*darkener);
    }
    auto panel = engine::RoundedRect::create(view_.get(), 0, 0, frame.width, frame.height, 14);
    panel->setFillColor(0.16, 0.07, 0.27);
    panel->setStroke(engine::Color{0.93, 0.73, 0.3, 1}, 3);
    kit::Utils::stopPropagation(*panel);

    const double top = -frame.height / 2;
    const double inner = frame.width - 40;
    title_ = makeText(view_.get(), params_.title, UiBlockers::getBoldFont(), 20, inner, top + 32);
    title_->setFillColor(1, 0.86, 0.45);
    // The height cancels out: -h/2 + 62 + (h - 130)/2 is -3 for any frame. The coin row below
    // moves the text on to 21.
    double descY = top + 62 + (frame.height - 130) / 2;
    if (params_.type == "coinbonus") {
        // The amount with the chip beside it, the pair centred.
        auto row = kit::_newGrp(view_);
        row->setY(top + 80);
        auto amount = makeText(row.get(), kit::Utils::formatNumber(params_.amount.value_or(0)),
                               UiBlockers::getBoldFont(), 28, 0, 0);
        amount->setFillColor(1, 0.8, 0.2);
        auto chip = kit::_newImg(row, kCoinImage);
        chip->setName("genericMessage.chip");
        // An image of height 0 keeps scale 1 instead of dividing by zero; one 56 high gets 0.5.
        const double chipScale = chip->height() > 0 ? 28 / chip->height() : 1;
        chip->setScale(chipScale, chipScale);
        const double chipWidth = chip->width() * chip->xScale(), gap = 6;
        const double total = amount->width() + gap + chipWidth;
        // With an amount 80 wide and a chip 28 wide, total is 114: the amount is centred at -17
        // and ends at 23, the chip is centred at 43 and starts at 29, which leaves the gap of 6.
        amount->setX(-total / 2 + amount->width() / 2);
        chip->setX(total / 2 - chipWidth / 2);
        descY += 24;
    }
    desc_ = makeText(view_.get(), params_.desc, UiBlockers::getRegularFont(), 15, inner, descY);

    std::weak_ptr<GenericMessage> weak = weak_from_this();
    if (hasButton(params_)) buildButton(frame.height / 2 - 36, weak);

    auto cross = kit::_newGrp();
    auto disc = engine::Circle::create(cross.get(), 0, 0, 14);
    disc->setFillColor(0.75, 0.15, 0.15);
    makeText(cross.get(), "X", UiBlockers::getBoldFont(), 14, 0, 0);
    auto close = kit::TouchGroupButton::create(cross, tapOf(weak, &GenericMessage::pressClose));
    closeButton_ = close->view();
    closeButton_->setName("genericMessage.close");
    closeButton_->setPosition(frame.width / 2 - 10, top + 10);
    view_->insert(closeButton_);
}

void GenericMessage::buildButton(double y, const std::weak_ptr<GenericMessage>& weak) {
    // The button: a green plate with its label.
    auto plate = kit::_newGrp();
    auto back = engine::RoundedRect::create(plate.get(), 0, 0, 150, 40, 10);
    back->setFillColor(0.2, 0.62, 0.22);
    back->setStroke(engine::Color{0.1, 0.35, 0.1, 1}, 2);
    // A window without a label of its own says OK.
    makeText(plate.get(), params_.button.empty() ? kit::S_("button.ok") : params_.button, UiBlockers::getBoldFont(), 16,
             140, 0);
    auto button = kit::TouchGroupButton::create(plate, tapOf(weak, &GenericMessage::pressButton));
    button_ = button->view();
    button_->setName("genericMessage.button");
    button_->setY(y);
    view_->insert(button_);
}

void GenericMessage::pressButton() {
    if (!open_) return;
    // Copied first because close() runs onClosed, whose receiver may drop the last pointer to this
    // window, and params_ with it. With autoClose false the window stays open and each further tap
    // runs onButton again.
    auto onButton = params_.onButton;
    if (params_.autoClose.value_or(true)) close();
    if (onButton) onButton();
}

void GenericMessage::pressClose() {
    if (!open_) return;
    auto onClose = params_.onClose;
    close();
    if (onClose) onClose();
}

void GenericMessage::close() {
    if (!open_) return;
    // Cleared before onClosed runs, so a close() or a press made from inside it returns at its
    // first line.
    open_ = false;
    tween_->cancelAll();
    if (params_.selfDestroy.value_or(true) && view_) view_->removeSelf();
    // Moved into a local so that the function outlives a window released by its receiver. This
    // stays the last step, as no member may be touched after it.
    if (auto closed = std::move(onClosed)) closed(*this);
}
