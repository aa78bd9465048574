/*
 * Covers the stage with a localized picture and keeps a button on it that fits the current install
 * state. show() creates the group and requests the picture; its arrival runs onPictureLoaded(),
 * which starts touch handling and the timer, and each tick then picks the button through
 * showCase(). Taps on the picture and on either button end in the same onTap hook. The callbacks
 * hold only weak pointers, so the blocker works just as long as somebody keeps the pointer that
 * show() returns.
 */
#include "src/view/switch/updateBlocker.h"

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/assetManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Interface.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {
constexpr double kButtonWidth = 118, kButtonHeight = 38, kButtonFontSize = 13;
constexpr double kButtonOffsetY = 120;  // below the picture's centre
}  // namespace

std::shared_ptr<UpdateBlocker> UpdateBlocker::show(Hooks hooks) {
    auto blocker = std::shared_ptr<UpdateBlocker>(new UpdateBlocker());
    blocker->hooks_ = std::move(hooks);
    blocker->view_ = engine::Group::create(engine::stage().topLayer().get());
    blocker->view_->setName("updateblocker");
    // The blocker owns the picture and the view, so a strong pointer in their callbacks would form
    // a cycle and the destructor would not run.
    std::weak_ptr<UpdateBlocker> weak = blocker;
    // For the locale "de" the name begins with background_de, followed by the asset suffix and
    // .jpg.
    const std::string path = "popup/update-full-screen/background_" + localizationManager->getLocaleShort() +
                             assetManager->getImageSuffix() + ".jpg";
    blocker->picture_ = kit::RemoteSourceImage::create({.url = path,
                                                        // A cached picture (a later blocker) arrives before
                                                        // create() returns: picture_ is taken from the arrival.
                                                        .onLoaded =
                                                            [weak](kit::RemoteSourceImage& image) {
                                                                if (auto self = weak.lock()) {
                                                                    if (!self->picture_) self->picture_ = image.shared_from_this();
                                                                    self->onPictureLoaded();
                                                                }
                                                            },
                                                        .fromContentServer = true});
    return blocker;
}

UpdateBlocker::~UpdateBlocker() { engine::runtime().cancelTimer(timer_); }

void UpdateBlocker::onPictureLoaded() {
    // A second arrival stops here; otherwise the listeners would be added twice and a second timer
    // would overwrite the handle of the first, which could then no longer be cancelled.
    if (ready_) return;
    ready_ = true;
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    view_->insert(picture_->getDisplayGroup());
    view_->setHitTestable(true);
    std::weak_ptr<UpdateBlocker> weak = weak_from_this();
    view_->addTouchListener([](const engine::TouchEvent&) { return true; });
    view_->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = weak.lock()) self->tap();
        return true;
    });
    // The closing 0 sets no limit on the repeats. The first tick comes after 500 ms, so until then
    // no button shows, while a tap on the picture already works.
    timer_ = engine::runtime().performWithDelay(
        kTickMs,
        [weak](const engine::TimerEvent&) {
            if (auto self = weak.lock()) self->tick();
        },
        0);
}

void UpdateBlocker::tap() {
    if (hooks_.onTap) hooks_.onTap();
}

void UpdateBlocker::tick() {
    // A missing hook counts as "not installed". Asking again at each tick lets the button change
    // while the blocker is up, for example after the player returns from the store.
    const bool available = hooks_.newAppAvailable && hooks_.newAppAvailable();
    showCase(available ? Case::OpenButton : Case::StoreBadge);
    // Anything put on the same layer later is covered again at the next tick.
    view_->toFront();
}

void UpdateBlocker::showCase(Case wanted) {
    // Ticks without a change end here, so the button is not rebuilt twice a second, possibly under
    // the player's finger.
    if (case_ == wanted) return;
    if (button_) button_->removeSelf();
    button_.reset();
    case_ = wanted;
    std::weak_ptr<UpdateBlocker> weak = weak_from_this();
    auto onTap = [weak] {
        if (auto self = weak.lock()) self->tap();
    };
    if (wanted == Case::OpenButton) {
        auto background = engine::RoundedRect::create(nullptr, 0, 0, kButtonWidth, kButtonHeight, 8);
        const auto rgb = kit::Utils::hex2rgb(themeManager->getDefaultBuyButtonHexColor());
        background->setFillColor(rgb.r, rgb.g, rgb.b);
        auto button = kit::Interface::createTouchButton(view_.get(), background, onTap);
        kit::Utils::createTextOption(button.view.get(),
                              {.text = kit::S_("updateblocker.button"), .size = kButtonFontSize, .color = {}});
        button_ = button.view;
    } else {
        // Every device that is not Android gets the Apple badge.
        const char* badge = deviceConfig->isAndroidDevice() ? "updateblocker/btn_google" : "updateblocker/btn_apple";
        button_ = kit::Interface::createImageButton(view_.get(), badge, onTap).view;
    }
    button_->setName("updateblocker.button");
    button_->setPosition(0, kButtonOffsetY);
}
