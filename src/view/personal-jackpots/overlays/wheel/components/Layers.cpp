/*
 * Makes the layers that lie over the wheel: three modal ones that block the screen beneath until
 * answered or, for the locked one, until the wait is over, and two plain bars without input. The
 * modal ones share one builder for darkener and frame, then add their own texts and buttons. Every
 * function returns a view without a parent, so the caller must insert it and, for the bars, place
 * it. Button callbacks hold that view weakly, as the button is itself part of the view and a
 * strong pointer would keep both alive.
 */
#include "src/view/personal-jackpots/overlays/wheel/components/Layers.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/Kit.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace pjpwheel {

namespace {

using kit::S_;

// Only the frame image is scaled, not the texts and buttons on it. Whoever changes these factors
// must check the fixed y positions in LockedLayer against the new height.
constexpr double kLockedScaleX = 0.8, kLockedScaleY = 0.55;
// The shared panel is drawn for the lucky-number overlays with a header and
// four lines; the resume layer's title, line and button fill a smaller one.
constexpr double kResumeScaleX = 0.8, kResumeScaleY = 0.6;

// The view holds darkener and panel and is what gets removed; the panel holds the frame and takes
// the contents.
struct Modal {
    std::shared_ptr<engine::Group> view, panel;
    double width = 0, height = 0;  // the frame as shown
};

// The darkener over the visible screen swallows every touch and tap.
Modal modal(const char* name, const char* image, double bounce, double scaleX = 1, double scaleY = 1) {
    Modal m;
    m.view = kit::_newGrp();
    m.view->setName(name);
    // Inserted before the panel, so it lies under it and the buttons stay within reach.
    auto dark = engine::Rect::create(m.view.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    dark->setFillColor(0, 0, 0);
    dark->setAlpha(0.5);
    dark->setHitTestable(true);
    dark->addTouchListener([](const engine::TouchEvent&) { return true; });
    dark->addTapListener([](const engine::TapEvent&) { return true; });
    m.panel = kit::_newGrp(m.view);
    auto frame = kit::_newImg(m.panel, image);
    frame->setScale(scaleX, scaleY);
    // width() and height() are taken without the scale, so it is applied here: an image of 400 by
    // 300 at 0.8 and 0.55 is shown as 320 by 165.
    m.width = frame->width() * scaleX;
    m.height = frame->height() * scaleY;
    // Only the panel bounces; the darkener keeps covering the whole screen meanwhile.
    kit::Anim::bounce(m.panel, bounce);
    return m;
}

// The view is removed during the call itself. If it is already gone, nothing happens.
void removeLater(const std::weak_ptr<engine::Group>& view) {
    if (auto v = view.lock()) v->removeSelf();
}

}  // namespace

std::shared_ptr<engine::Group> ResumeLayer(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onResume) {
    auto own = pjpscreen::subTween(tween);
    // The sound is optional: without a sound manager the layer still appears.
    if (soundManager.exists()) soundManager->playSFX("alert_warn");
    auto m = modal(kResumeLayer, "personaljackpots/welcome_back/bg", 2, kResumeScaleX, kResumeScaleY);
    pjpscreen::text(m.panel.get(), S_("pjp.welcome_back"), 20, -50, true, 260.0);
    pjpscreen::text(m.panel.get(), S_("pjp.continue_drawing"), 13, -10, true, 260.0);
    std::weak_ptr<engine::Group> weak = m.view;
    auto ok = pjpkit::Button(m.panel.get(), own, S_("pjp.ok"), [weak, onResume = std::move(onResume)] {
        removeLater(weak);
        if (onResume) onResume();
    });
    ok.view->setY(50);
    ok.view->setName(kOkButton);
    kit::Anim::bounce(ok.view, 0.4);
    return m.view;
}

// The layer leaves in two ways: by the button, or by the tick that finds the waiting time over.
std::shared_ptr<engine::Group> LockedLayer(const std::shared_ptr<TweenGroup>& tween) {
    auto own = pjpscreen::subTween(tween);
    // The shared panel, made as small as the line, the clock and the button
    // need, so the wheel's buttons beside it stay in view as they stay usable.
    auto m = modal(kLockedLayer, "personaljackpots/welcome_back/bg", 0.1, kLockedScaleX, kLockedScaleY);
    pjpscreen::text(m.panel.get(), S_("pjp.next_free_spin_in"), 14, -50, true, 260.0);
    auto clock = pjpscreen::text(m.panel.get(), "", 22, -16);
    clock->group()->setName("pjp.wheel.locked.clock");
    std::weak_ptr<engine::Group> weak = m.view;
    // The timer belongs to this tween group, so a strong pointer in its callback would make the
    // group hold itself.
    std::weak_ptr<TweenGroup> weakTween = own;
    own->timerId("unlockTick", 1000, [weak, weakTween, clock] {
        // Read anew at each tick, so a changed draw time is followed. Without a current draw the
        // time is 0, which counts as over and removes the layer at the first tick.
        const std::int64_t next = PJPManager->currentDraw ? PJPManager->currentDraw->drawNextTime : 0;
        const std::int64_t left = next - dataManager->getServerTime();
        // A tick rarely meets the end exactly: 300 past it, left is -300 and the clock shows zero
        // instead of a negative time.
        clock->setText(kit::Utils::timeToClock(std::max<std::int64_t>(left, 0)));
        if (left > 0) return;
        if (auto t = weakTween.lock()) t->cancelAll();
        removeLater(weak);
    }, 0, true);
    auto ok = pjpkit::Button(m.panel.get(), own, S_("pjp.ok"), [weak] { removeLater(weak); });
    ok.view->setY(38);
    ok.view->setName(kOkButton);
    kit::Anim::bounce(ok.view, 0.4);
    return m.view;
}

// Only yes reaches onConfirm, which may be empty; no just takes the layer away, so the caller
// hears nothing of a refusal.
std::shared_ptr<engine::Group> WarningLayer(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onConfirm) {
    auto own = pjpscreen::subTween(tween);
    auto m = modal(kWarningLayer, "personaljackpots/warning/frame", 0.1);
    // The logo as wide as the frame, on its upper edge, like every header of the screens.
    pjpkit::Logo(m.panel.get(), m.width)->setY(-m.height / 2);
    pjpscreen::text(m.panel.get(), S_("pjp.low_number_warning_title"), 18, -50);
    pjpscreen::text(m.panel.get(), S_("pjp.low_number_warning_desc"), 12, -15, true, 280.0);
    pjpscreen::text(m.panel.get(), S_("pjp.low_number_warning_desc2"), 12, 15, true, 280.0);
    std::weak_ptr<engine::Group> weak = m.view;
    auto yes = pjpkit::ButtonShort(m.panel.get(), own, S_("pjp.ans_yes"), [weak, onConfirm = std::move(onConfirm)] {
        removeLater(weak);
        if (onConfirm) onConfirm();
    });
    yes.view->setPosition(-70, 60);
    yes.view->setName(kYesButton);
    auto no = pjpkit::ButtonShort(m.panel.get(), own, S_("pjp.ans_no"), [weak] { removeLater(weak); });
    no.view->setPosition(70, 60);
    no.view->setName(kNoButton);
    kit::Anim::bounce(yes.view, 0.4);
    kit::Anim::bounce(no.view, 0.4);
    return m.view;
}

// The text comes ready from the caller and is not looked up here; it is centred on the bar's own
// origin.
std::shared_ptr<engine::Group> InfoBar(const std::shared_ptr<TweenGroup>&, const std::string& text) {
    auto bar = kit::_newGrp();
    bar->setName("pjp.wheel.infobar");
    kit::_newImg(bar, "personaljackpots/main/info_dropdown");
    pjpscreen::text(bar.get(), text, 13, 0);
    return bar;
}

std::shared_ptr<engine::Group> InfoBar777(const std::shared_ptr<TweenGroup>&) {
    auto bar = kit::_newGrp();
    bar->setName("pjp.wheel.infobar777");
    kit::_newImg(bar, "personaljackpotslobby/event_notification");
    // Two slugs joined by a space make up each line, so both halves must read as one sentence in
    // every language. The lines stand at -7 and 9, either side of the bar's middle.
    pjpscreen::text(bar.get(), S_("pjp.only_for_start") + " " + S_("pjp.seven_days"), 13, -7);
    pjpscreen::text(bar.get(), S_("pjp.seven_numbers_daily") + " " + S_("pjp.seven_payout"), 10, 9);
    return bar;
}

}  // namespace pjpwheel
