/*
 * Builds the notice as one parentless group, starts its entry animations and returns it, so the
 * caller decides where it is shown. The pictures are inserted back to front, rays first and button
 * last. The button's handler ends the notice and then passes control to onContinue.
 */
#include "src/view/events-v2/biggest-winner/themes/climbDownLayer.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/biggest-winner/themes/winOverview.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace bigwinnerclimbdown {

std::shared_ptr<engine::Group> create(std::function<void()> onContinue) {
    constexpr const char* kFolder = "bigwinnerolymp/abstieg/";
    auto group = kit::_newGrp();
    engine::screenkinds::tag(group, "view-module", kModule);
    auto rays = kit::_newImg(group, std::string(kFolder) + "rays");
    auto box = kit::_newImg(group, std::string(kFolder) + "layer-" + kit::_locale());
    auto headline = kit::_newImg(group, std::string(kFolder) + "headline-" + kit::_locale());
    // Headline and button are placed from the box's height: a box 200 high puts the headline at
    // -110 and the button at 120.
    headline->setY(-box->height() / 2 - 10);
    auto face = kit::_newGrp();
    kit::_newImg(face, std::string(kFolder) + "cta");
    auto label = kit::Utils::createBorderTextOption(
        {.text = kit::Utils::toUpper(kit::S_("bigwinner.winlayer_button")), .size = 13, .font = FNT->bold()}, "ffffff",
        "000000");
    face->insert(label->group());
    // The handler sits on a button inside this group, so a strong pointer would let the notice
    // keep itself alive.
    std::weak_ptr<engine::Group> weak = group;
    auto button = kit::TouchGroupButton::create(face, [weak, onContinue = std::move(onContinue)] {
        auto screen = weak.lock();
        // A tap after the removal does nothing, so onContinue is not called twice.
        if (!screen || screen->isRemoved()) return;
        screen->removeSelf();
        if (onContinue) onContinue();
    });
    group->insert(button->view());
    button->view()->setName(BigWinnerWinOverview::kClimbDownButton);
    button->view()->setY(box->height() / 2 + 20);
    kit::Anim::bounce(button->view(), 1.5);
    kit::Anim::bounce(box);
    kit::Anim::bounce(headline, 1.5);
    kit::Anim::fadeInFlash(headline);
    kit::Anim::flash(rays);
    kit::Anim::bounce(rays, 0.5);
    return group;
}

}  // namespace bigwinnerclimbdown
