/*
 * Builds a tab of two centred text lines, a title and a smaller note below it, on the view that
 * comes from the base class; showing and hiding just switch that view's alpha between 1 and 0, so
 * the texts are made once and kept.
 */
#include "src/view/profile/tabs/friendsTab.h"

#include "engine/display/Group.h"
#include "src/view/profile/overlay.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

std::shared_ptr<FriendsTab> FriendsTab::create() {
    auto tab = std::make_shared<FriendsTab>();
    tab->view_->setName("profile.tab.friends");
    // Centred in the room right of the side menu, where the overlay puts the tab.
    const double x = ProfileOverlay::menuWidth() / 2 - ProfileOverlay::kTabX;
    kit::Utils::createTextOption(tab->view_.get(), {.text = kit::S_("profile.profile_friends"), .size = 18, .font = "Lato-Bold",
                                                    .x = x, .y = -10});
    kit::Utils::createTextOption(tab->view_.get(), {.text = kit::S_("profile.friends_soon"), .size = 12, .x = x, .y = 12});
    return tab;
}

void FriendsTab::show() { view_->setAlpha(1); }
void FriendsTab::hide() { view_->setAlpha(0); }
