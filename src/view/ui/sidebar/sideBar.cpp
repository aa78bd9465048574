#include "src/view/ui/sidebar/sideBar.h"

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/ui/barFade.h"
#include "utils/kit/Globals.h"

using namespace kit;

engine::Global<SideBar> sideBar;

SideBar::SideBar() : tween_(TWEEN->createTweenGroup()) {}

SideBar::~SideBar() {
    if (barLinks.exists()) barLinks->unlink(static_cast<StripBarLink*>(this));
    tween_->cancelAll();
    if (view_) view_->removeSelf();
}

void SideBar::init(bool) {
    tween_->cancelAll();
    if (view_) view_->removeSelf();
    view_ = _newGrp();
    view_->setName(kModule);
    engine::stage().topLayer()->insert(0, view_);
    auto strip = _newImg(view_, kImage);
    strip->setAnchor(1, 0.5);
    view_->setPosition(layoutManager->getRight(), layoutManager->getCenterY());
    // Hidden until the lobby shows it.
    shown_ = false;
    view_->setVisible(false);
}

void SideBar::show() {
    if (!view_) return;
    shown_ = true;
    showBarView(*tween_, view_);
}

void SideBar::hide(bool atOnce) {
    shown_ = false;
    if (view_) hideBarView(*tween_, view_, atOnce);
}
