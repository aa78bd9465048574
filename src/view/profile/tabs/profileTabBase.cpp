/*
 * Gives the profile overlay's tabs their common base, an empty view group and a tween group, and
 * picks the concrete tab for an id. The tween group doubles as the sign of life: destroy() lets it
 * go, and isDestroyed() asks for just that.
 */
#include "src/view/profile/tabs/profileTabBase.h"

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/profile/tabs/achievementsTab.h"
#include "src/view/profile/tabs/friendsTab.h"
#include "src/view/profile/tabs/pjpTab.h"
#include "src/view/profile/tabs/profileTab.h"
#include "utils/kit/Globals.h"

ProfileTabBase::ProfileTabBase() : view_(kit::_newGrp()), tween_(TweenGroup::create()) {}

ProfileTabBase::~ProfileTabBase() = default;

void ProfileTabBase::destroy() {
    if (!tween_) return;
    // The motion ends before the view leaves its parent. view_ itself is kept, so view() still
    // answers afterwards.
    tween_->cancelAll();
    tween_.reset();
    if (view_) view_->removeSelf();
}

std::shared_ptr<ProfileTabBase> createProfileTab(const std::string& tabId, ProfileOverlay& overlay) {
    if (tabId == "profile") return ProfileTab::create(overlay);
    if (tabId == "achievements") return AchievementsTab::create(overlay);
    if (tabId == "pjp") return PjpTab::create(overlay);
    if (tabId == "friends") return FriendsTab::create();
    return nullptr;
}
