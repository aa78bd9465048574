/*
 * Assembles buttons and progress bars from pictures and labels. The simpler factories carry the
 * others: close buttons are image buttons, positive and icon buttons are text buttons, and every
 * button ends in a TouchGroupButton whose view goes into the parent. The returned structs hold
 * shared pointers to the displayed objects, so callers can go on changing them. All close buttons
 * consult one shared guard.
 */
#include "utils/kit/Interface.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"
#include "utils/kit/Globals.h"

namespace kit::Interface {

namespace {

void insertInto(engine::Group* parent, const std::shared_ptr<engine::Group>& view) {
    // With a null or removed parent the view stays uninserted, and the caller still receives it.
    if (parent && !parent->isRemoved()) parent->insert(view);
}

std::function<bool()>& closeGuard() {
    // A local static is built on first use, so the guard can be set or read whatever the start-up
    // order of other globals.
    static std::function<bool()> guard;
    return guard;
}

}  // namespace

Button createTouchButton(engine::Group* parent, const std::shared_ptr<engine::DisplayObject>& object, Tap onTap) {
    auto button = TouchGroupButton::create(object, std::move(onTap));
    insertInto(parent, button->view());
    return {button->view(), button};
}

void setCloseGuard(std::function<bool()> isBusy) { closeGuard() = std::move(isBusy); }

Button createCloseButton(engine::Group* parent, Tap onClose, const std::string& imagePath) {
    return createImageButton(parent, imagePath.empty() ? kCloseImage : imagePath, [onClose = std::move(onClose)] {
        // Asked at the tap, not when the button is made, so a guard installed later also covers
        // existing buttons. With no guard set, the close goes ahead.
        if (const auto& busy = closeGuard(); busy && busy()) return;
        if (onClose) onClose();
    });
}

TextButton createTextButton(engine::Group* parent, const TextOption& text, const std::string& imagePath, Tap onTap) {
    auto content = _newGrp();
    auto background = _newImg(content, imagePath);
    TextOption o = text;
    // The caller's x and y place the whole button, further down; the label itself sits at the
    // centre of the background.
    o.x = 0;
    o.y = 0;
    // Leaves 10 units on each side, so a background 200 wide limits the label to 180. A limit set
    // by the caller is kept, and a background of 20 or less sets none, as the result would be zero
    // or negative.
    if (!o.maxWidth && background->width() > 20) o.maxWidth = background->width() - 20;
    auto label = Utils::createTextOption(content.get(), o);
    auto button = TouchGroupButton::create(content, std::move(onTap));
    insertInto(parent, button->view());
    button->view()->setPosition(text.x, text.y);
    TextButton result;
    result.view = button->view();
    result.button = button;
    result.background = background;
    result.textfield = label;
    return result;
}

TextButton createPositiveButton(engine::Group* parent, const std::string& text, Tap onTap) {
    TextOption o;
    o.text = text;
    o.size = 18;
    o.font = "Lato-Black";
    return createTextButton(parent, o, kPositiveImage, std::move(onTap));
}

IconOptions createIconOptions(const std::string& path, double scaleX, double scaleY) { return {path, scaleX, scaleY}; }

TextIconButton createTextIconButton(engine::Group* parent, const std::string& imagePath, const TextOption& text,
                                    const IconOptions& iconOptions, Tap onTap) {
    TextButton base = createTextButton(parent, text, imagePath, std::move(onTap));
    TextIconButton result;
    static_cast<TextButton&>(result) = base;
    // Relies on the view's first child being the content group built in createTextButton. The cast
    // is unchecked, so a change to that nesting must be matched here.
    auto content = std::static_pointer_cast<engine::Group>(base.view->child(0));
    result.icon = _newImg(content, iconOptions.path);
    result.icon->setScale(iconOptions.scaleX, iconOptions.scaleY);
    // The icon before the text, both centred together.
    double iconW = result.icon->width() * iconOptions.scaleX;
    double textW = base.textfield->getWidth();
    double gap = 4;
    // For an icon 20 wide, text 60 wide and the gap of 4, the pair is 84 wide and starts at -42;
    // the icon is centred at -32 and the text at 12.
    double left = -(iconW + gap + textW) / 2;
    result.icon->setX(left + iconW / 2);
    base.textfield->group()->setX(left + iconW + gap + textW / 2);
    return result;
}

Button createImageButton(engine::Group* parent, const std::string& imagePath, Tap onTap) {
    return createTouchButton(parent, _newImg(imagePath), std::move(onTap));
}

// The state lives behind a shared pointer, so this const method can change it, and the tap handler
// and all copies of the struct see the same value.
void TwoStatesButton::setState(bool on) const {
    *state = on;
    offImage->setVisible(!on);
    onImage->setVisible(on);
}

TwoStatesButton createTwoStatesButton(engine::Group* parent, const std::string& offImagePath,
                                      const std::string& onImagePath, bool state, std::function<void(bool)> onTap) {
    auto content = _newGrp();
    TwoStatesButton result;
    result.offImage = _newImg(content, offImagePath);
    result.onImage = _newImg(content, onImagePath);
    result.state = std::make_shared<bool>(state);
    // The tap reads the images weakly: the view owns them.
    std::weak_ptr<engine::DisplayObject> off = result.offImage, on = result.onImage;
    auto shown = result.state;
    auto button = TouchGroupButton::create(content, [off, on, shown, onTap = std::move(onTap)] {
        *shown = !*shown;
        if (auto o = off.lock()) o->setVisible(!*shown);
        if (auto o = on.lock()) o->setVisible(*shown);
        if (onTap) onTap(*shown);
    });
    result.view = button->view();
    result.button = button;
    // Until this call both pictures are in the group, so it comes before the view is inserted into
    // the parent.
    result.setState(state);
    insertInto(parent, result.view);
    return result;
}

void ProgressBar::setProgress(double fraction) const {
    double f = std::clamp(fraction, 0.0, 1.0);
    // The absolute value keeps the width positive for a filler mirrored by a negative scale.
    double w = filler->width() * std::abs(filler->xScale());
    double shown = w * f;
    // A filler whose picture arrives later sizes the bar when it is set again.
    clip->setHeight(filler->height() * std::abs(filler->yScale()));
    // The filled part grows from the filler's left edge; the filler stays
    // where it would be when full (centred on the view).
    clip->setWidth(shown);
    // At width 200 and a fraction of 0.25, 50 units show: the clip is centred at -75 and spans
    // -100 to -50. The filler's x of 75 inside the clip cancels that, so the picture stays at 0 in
    // the view.
    clip->setX(-w / 2 + shown / 2);
    filler->setX((w - shown) / 2);
}

ProgressBar createProgressBar(const std::shared_ptr<engine::DisplayObject>& filler, double fraction) {
    double w = filler->width() * std::abs(filler->xScale()), h = filler->height() * std::abs(filler->yScale());
    ProgressBar bar{_newGrp(), engine::Container::create(nullptr, w, h), filler};
    bar.view->insert(bar.clip);
    bar.clip->insert(filler);
    // Clears any offset the filler came with; setProgress then sets x but never touches y.
    filler->setPosition(0, 0);
    bar.setProgress(fraction);
    return bar;
}

}  // namespace kit::Interface
