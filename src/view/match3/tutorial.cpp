// The match-three card's tutorial, shown once per variant until a tap
// dismisses it.
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/match3/overlay.h"
#include "src/view/match3/overlayParts.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using match3parts::sheetAnimation;
using match3parts::tapArea;
using match3parts::tapHintOf;
using match3parts::textOf;
namespace ease = engine::easing;

namespace {
constexpr double kPanelDown = 16;
}

// Sets up the whole scene at once and leaves its course to tween delays: tile i starts to turn at
// i * 1000 ms, so the three follow one another at 1000, 2000 and 3000 ms while the hand moves
// across. The group itself slides in during the first 500 ms, before the first tile turns.
void Match3Overlay::showTutorial() {
    // The panel lies over the grid and the hint beside it; a hint cut off
    // at the panel's edge would only distract from it.
    if (pickHint_) pickHint_->group()->setVisible(false);
    tutorialGrp_ = kit::_newGrp();
    tutorialGrp_->setName("match3.tutorial");
    addToContent(tutorialGrp_);
    auto panel = kit::_newGrp(tutorialGrp_);
    // A little below the middle, clear of the header above the grid.
    panel->setY(kPanelDown);
    kit::_newImg(panel, img("bg-tutorial"));
    kit::Utils::createTextOption(panel.get(), textOf(kit::S_("match3.tuto_header"), 16, -80));
    kit::Utils::createTextOption(panel.get(),
                                 textOf(kit::S_("match3.tuto_desc1a") + "= " + kit::S_("match3.tuto_desc1b"), 12, 42));
    kit::Utils::createTextOption(panel.get(), textOf(kit::S_("match3.tuto_desc2"), 12, 64));
    kit::Utils::createTextOption(panel.get(), tapHintOf(88));
    for (int i = 1; i <= 3; ++i) {
        auto tile = kit::_newGrp(panel);
        // Centres the row on the panel: x is -48, 0 and 48 for i = 1, 2 and 3.
        tile->setPosition((i - 2) * 48, -22);
        auto covered = kit::_newGrp(tile);
        kit::_newImg(covered, img("tile-neutral"));
        kit::_newImg(covered, img("tile-questionmark"));
        covered->setScale(0.59, 0.59);
        auto face = kit::_newGrp(tile);
        auto example = kit::_newImg(face, img("prize-example"));
        auto check = kit::_newImg(face, "common/ico_check");
        check->setScale(0.75, 0.75);
        check->setVisible(false);
        // The face starts flattened and transparent, so that the two tweens below read as one
        // flip: the cover shrinks to a sliver, then the face unfolds from one.
        face->setYScale(0.01);
        face->setAlpha(0);
        tweenGroup()->to(covered, {.alpha = 0, .yScale = 0.01, .timeMs = 500, .delayMs = i * 1000, .easing = ease::inQuad});
        // Starts as the cover's tween ends: tile 1 loses its cover from 1000 to 1500 ms and opens
        // its face from 1500 to 2000 ms. The check mark shows only once the face is fully open.
        tweenGroup()->to(face, {.alpha = 1, .yScale = 1, .timeMs = 500, .delayMs = i * 1000 + 500, .easing = ease::outQuad,
                                .onComplete = guarded([example, check](Match3Overlay& self, engine::DisplayObject&) {
                                    check->setVisible(true);
                                    kit::Anim::flash(example, 0.5);
                                    kit::Anim::flash(check, 0.5);
                                    kit::Anim::bounce(check, 0.5);
                                    self.tweenGroup()->timer(2500, [example, check] {
                                        kit::Anim::flash(example, 0.2);
                                        kit::Anim::flash(check, 0.2);
                                        kit::Anim::bounce(check, 0.2);
                                    }, 0);
                                })});
    }
    auto hand = sheetAnimation(img("hand-sprite"), 277, 382, 750, true, 0.15);
    panel->insert(hand);
    hand->setPosition(-70, 4);
    // Both moves are relative and add up: from -70 to -5 by 1500 ms, then to 60 by 2500 ms. With
    // absolute targets the second move would end where the first did.
    tweenGroup()->to(hand, {.x = 65, .relative = true, .timeMs = 500, .delayMs = 1000});
    tweenGroup()->to(hand, {.x = 65, .relative = true, .timeMs = 500, .delayMs = 2000});
    tweenGroup()->to(hand, {.alpha = 0, .timeMs = 500, .delayMs = 3000, .easing = ease::inQuad});

    tutorialGrp_->setX(-500);
    tutorialGrp_->setAlpha(0);
    tweenGroup()->to(tutorialGrp_, {.x = -50, .alpha = 1, .timeMs = 500, .easing = ease::inQuad});
    // Any tap on the panel while the tutorial shows only dismisses it.
    tutorialTap_ = tapArea(tutorialGrp_.get(), kit::_screenWidth() * 2, kit::_screenHeight());
    tutorialTap_->setName("match3.tutorial.tap");
    onTap(tutorialTap_, [](Match3Overlay& self) { self.dismissTutorial(); });
}

// Clearing showTutorial_ first makes a second call return at once, so the setting is written and
// the slide out started only once.
void Match3Overlay::dismissTutorial() {
    if (!showTutorial_) return;
    showTutorial_ = false;
    dataManager->setLocalConfigValue(variant_.tutorialKey, true);
    // The tap area goes before the slide out starts, so it does not catch taps meant for the card
    // during those 500 ms.
    if (tutorialTap_) tutorialTap_->removeSelf();
    tutorialTap_.reset();
    tweenGroup()->to(tutorialGrp_, {.x = 500, .alpha = 0, .timeMs = 500, .easing = ease::inQuad});
    // Brings back the hint that showTutorial() hid, unless the card has been revealed in the
    // meantime.
    if (pickHint_ && !isRevealed_) pickHint_->group()->setVisible(true);
}
