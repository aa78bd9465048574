/*
 * Supplies the parts the e-mail overlays are put together from: the frame, the main button, the
 * input fields and their keyboard handling. Input events from every field meet in onInput(), which
 * clears errors, records the focus and schedules the stage move. The field list and the follower
 * are shared state that destroy() takes down before the base class.
 */
#include "src/view/email-registration/registrationFrame.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

void RegistrationFrame::buildFrame(const std::string& closeEvent, double logoMaxHeight) {
    auto [w, h] = layoutManager->getActualSize();
    auto background = kit::_newImg(content(), "splashscreen/background");
    // Each axis is stretched separately to fill the screen; an image without a size is left alone,
    // as the division would fail.
    if (background->width() > 0 && background->height() > 0) {
        background->setScale(w / background->width(), h / background->height());
    }
    // Keeps touches on the background from reaching whatever lies beneath the overlay.
    kit::Utils::stopPropagation(*background);

    close_ = kit::Interface::createCloseButton(content().get(), [this, closeEvent] {
        if (!closeEvent.empty()) firebaseManager->trackEvent(closeEvent, nlohmann::json::object());
        close();
    });
    const double bw = std::max(close_.view->width(), 10.0), bh = std::max(close_.view->height(), 10.0);
    close_.view->setPosition(w / 2 - bw, -h / 2 + bh);
    close_.view->setName("registration.close");

    logo_ = kit::_newImg(content(), themeManager->getSmallLogoTheme(deviceConfig->getDeviceLocale()));
    // Only shrinks: with a limit of 79, a logo 100 high is scaled by 0.79 and one 60 high stays as
    // it is.
    if (logoMaxHeight > 0 && logo_->height() > logoMaxHeight) {
        const double s = logoMaxHeight / logo_->height();
        logo_->setScale(s, s);
    }
    logo_->setY(-h / 2 + 30);
    auto badge = kit::_newImg(content(), "login/login_big_badge_" + dataManager->getLocale());
    badge->setPosition(logo_->width() / 2 + 40, -h / 2 + 30);
    // The repeating timer must not keep the badge alive, hence the weak pointer.
    std::weak_ptr<engine::DisplayObject> weakBadge = badge;
    tweenGroup()->timer(kBadgeFlashMs, [weakBadge] {
        if (auto b = weakBadge.lock()) kit::Anim::flash(b);
    }, 0);
}

void RegistrationFrame::addMainButton(const std::string& slug, double fontSize, kit::Interface::Tap onTap) {
    auto [w, h] = layoutManager->getActualSize();
    (void)w;
    kit::TextOption o;
    o.text = kit::Utils::toUpper(kit::S_(slug));
    o.size = fontSize;
    o.font = FNT->bold();
    o.color = "ffffff";
    o.shadowColor = "000000";
    o.shadowAlpha = 0.7;
    main_ = kit::Interface::createTextButton(content().get(), o, "login/login_cta", std::move(onTap));
    main_.view->setName(slug);
    // Coordinates start at the screen's centre, so h / 2 is the bottom edge: a height of 320 gives
    // y 132.
    main_.view->setY(h / 2 - 28);
}

std::shared_ptr<registrationField> RegistrationFrame::addField(const std::string& placeholderSlug, bool secure,
                                                              const std::string& inputType, double y) {
    // The listener is needed before the field exists, so it gets a shared slot that is filled
    // afterwards. The slot is weak, or the field would own a listener that owns the field.
    auto holder = std::make_shared<std::weak_ptr<registrationField>>();
    auto vo = registrationField::createComponentVo(
        kit::S_(placeholderSlug), secure,
        [this, holder](const engine::platform::TextInputEvent& e) {
            if (auto field = holder->lock()) onInput(field, e);
        },
        inputType);
    auto field = registrationField::create(vo);
    *holder = field;
    content()->insert(field->view());
    field->view()->setY(y);
    fields_.push_back(field);
    return field;
}

void RegistrationFrame::hideAllErrors() {
    for (const auto& f : fields_) f->hideErrorMessage();
}

void RegistrationFrame::followKeyboard() { keyboard_ = std::make_unique<kit::Utils::KeyboardFollower>(2); }

void RegistrationFrame::onInput(const std::shared_ptr<registrationField>& field,
                                const engine::platform::TextInputEvent& e) {
    if (isDestroyed()) return;
    hideAllErrors();
    if (keyboard_) {
        // Other phases, such as typing, leave the focus unchanged.
        if (e.phase == "began") keyboard_->setFocused(field->input());
        else if (e.phase == "ended" || e.phase == "submitted") keyboard_->setFocused(nullptr);
    }
    // The focus is read when the timer fires: if "ended" and then "began" of the next field fall
    // within 300 ms, both timers see the new field.
    tweenGroup()->timer(kKeyboardFollowMs, [this] {
        kit::Utils::androidMoveStageAboveKeyboard(keyboard_ ? keyboard_->focused().get() : nullptr);
    });
}

// Clearing the list and resetting the follower leaves a repeated call nothing to tear down here.
void RegistrationFrame::destroy() {
    for (const auto& f : fields_) f->destroy();
    fields_.clear();
    if (keyboard_) keyboard_->stop();
    keyboard_.reset();
    BaseOverlay::destroy();
}
