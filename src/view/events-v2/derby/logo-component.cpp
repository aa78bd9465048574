/*
 * Puts the race's logo together from pictures of its pack and a mask file chosen by theme. The
 * constructor only builds the still picture, with or without the lit plate; animate() starts the
 * logo's entrance and the lights. The light swap is a free function, so the lobby choice uses it
 * for its own panel as well.
 */
#include "src/view/events-v2/derby/logo-component.h"

#include <string>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/derby/derby-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/logo.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"

namespace channelrace::horse {

namespace {
constexpr double kMaskScale = 0.25, kHorseEndRotation = 10, kLogoY = 4;
constexpr std::int64_t kShoeDelayMs = 100, kHorseDelayMs = 200;
}  // namespace

// The theme becomes part of a path: "xmas18" asks for "logo_horseshoe-xmas18.png". If
// isSafeAssetPath() refuses the result, the mask without a theme name is used.
std::string logoMaskFile() {
    const DerbyService* service = linkedDerbyService();
    const std::string theme = service ? service->getTheme() : std::string();
    const std::string file = "assets/masks/derbyevent/logo_horseshoe-" + theme + ".png";
    return kit::isSafeAssetPath(file) ? file : "assets/masks/derbyevent/logo_horseshoe-.png";
}

RaceLogo::RaceLogo(TweenGroup& ownerTweens, bool noFrame)
    : tweens_(ownerTweens.createSubTweenGroup()), view_(kit::_newGrp()) {
    view_->setName("horse-race.logo");
    // Without the plate both light pointers stay null, which animate() checks.
    if (!noFrame) {
        kit::_newImg(view_, packPicture("common/top"));
        kit::_newImg(view_, packPicture("common/top_lights"));
        lights1_ = kit::_newImg(view_, packPicture("common/top_lights1"));
        lights2_ = kit::_newImg(view_, packPicture("common/top_lights2"));
        lights2_->setAlpha(0);
    }
    const DerbyLogo::Look look{.wordMark = packPicture("common/logo_" + localizationManager->getLocaleShort()),
                               .horseshoe = packPicture("common/logo_horseshoe"),
                               .horse = packPicture("common/logo_horse"),
                               .mask = logoMaskFile(),
                               .maskFromPack = false,
                               .maskScale = kMaskScale,
                               .maskShiftX = 0,
                               .horseEndRotation = kHorseEndRotation,
                               .shoeDelayMs = kShoeDelayMs,
                               .horseDelayMs = kHorseDelayMs};
    // The logo is given the sub-group, not the owner's group. As the last member it is also
    // destroyed first, while tweens_ is still there.
    logo_ = std::make_unique<DerbyLogo>(look, *tweens_);
    logo_->getView()->setY(kLogoY);
    view_->insert(logo_->getView());
}

// Defined here because the header only declares DerbyLogo, and the unique_ptr needs the full type
// to delete it.
RaceLogo::~RaceLogo() = default;

void swapLights(TweenGroup& tweens, std::int64_t everyMs, const std::shared_ptr<engine::DisplayObject>& first,
                const std::shared_ptr<engine::DisplayObject>& second) {
    // The timer holds the lights weakly, so it does not keep them alive; once either is gone its
    // turns do nothing.
    std::weak_ptr<engine::DisplayObject> one = first, two = second;
    tweens.timer(
        everyMs,
        [one, two] {
            auto a = one.lock();
            auto b = two.lock();
            if (!a || !b) return;
            // The first light's alpha is the only state: at 1 it goes to 0 and the second to 1,
            // and the next turn reverses that.
            const bool firstOn = a->alpha() >= 1;
            a->setAlpha(firstOn ? 0 : 1);
            b->setAlpha(firstOn ? 1 : 0);
        },
        0);
}

void RaceLogo::animate() {
    logo_->animate();
    if (lights1_) swapLights(*tweens_, kLightsMs, lights1_, lights2_);
}

}  // namespace channelrace::horse
