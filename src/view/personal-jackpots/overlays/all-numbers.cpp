/*
 * Builds the notice with two lines of text and an OK button that closes it; the base init and
 * present() run first, and the parts then go into content().
 */
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/view/personal-jackpots/overlays/notices.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

using kit::S_;

namespace {
constexpr double kPanelWidth = 420, kPanelHeight = 280;
}  // namespace

void PJPAllNumbersOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    auto* group = content().get();
    kit::_newImg(group, "personaljackpots/welcome_back/bg");
    // The header's y is -280 / 2 = -140, above the texts at -50 and 10 and the button at 85.
    pjpscreen::header(group, kPanelWidth)->setY(-kPanelHeight / 2);
    pjpscreen::text(group, S_("pjp.full_desc1"), 18, -50, true, 360.0);
    pjpscreen::text(group, S_("pjp.full_desc2"), 13, 10, true, 360.0);
    kit::Anim::bounce(content(), 2);
    auto ok = pjpscreen::ctaButton(group, tweenGroup(), S_("pjp.ok"), [this] { close(); });
    ok.view->setY(85);
    ok.view->setName("pjp.all-numbers.ok");
}
