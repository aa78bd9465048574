/*
 * Builds the pieces of a question plate straight into the content group the caller hands over. The
 * head is a bouncing background, an animated logo and a title; each button is a face wrapped in a
 * touch group that grows to its size in the caller's tween group.
 */
#include "src/view/events-v2/gold-rush/playon-parts.h"

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/gold-rush/logo-intro.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::gold {

namespace {
constexpr double kLogoY = -112, kTitleY = -25;
}  // namespace

// Only the logo's view goes into the content; the LogoIntro object itself is returned for the
// caller to hold and release.
std::shared_ptr<LogoIntro> addQuestionHead(engine::Group& content, TweenGroup& tweens, const std::string& background,
                                           const std::string& title, const std::string& titleName) {
    kit::Anim::bounce(kit::_newImg(&content, background));
    auto logo = std::make_shared<LogoIntro>(tweens);
    logo->view()->setY(kLogoY);
    content.insert(logo->view());
    logo->animate();
    auto text = kit::Utils::createDropShadowText({.text = title, .size = 12, .font = UiBlockers::getBoldFont(),
                                                  .color = std::string("ffffff"), .y = kTitleY, .maxWidth = 260},
                                                 "000000", 0.8, 1);
    text->group()->setName(titleName);
    content.insert(text->group());
    return logo;
}

void addQuestionButton(engine::Group& content, TweenGroup& tweens, bool grey, const std::string& label,
                       const std::string& name, double x, double y, std::function<void()> onTap, double scale) {
    auto face = kit::_newGrp();
    auto image = kit::_newImg(face, grey ? "goldrushevent/playon/btn_grey" : "goldrushevent/playon/btn_norm");
    // The label is limited to the picture's width less 6, so an image 120 wide leaves it 114.
    kit::Utils::createTextOption(face.get(), {.text = label, .size = 11, .font = UiBlockers::getBoldFont(),
                                              .color = std::string("ffffff"), .maxWidth = image->width() - 6,
                                              .maxHeight = 26});
    auto touch = kit::TouchGroupButton::create(face, std::move(onTap));
    touch->view()->setName(name);
    touch->view()->setPosition(x, y);
    // With a scale of 0.7 the button starts at 0.35 and reaches 0.7 after 500 ms.
    touch->view()->setScale(scale / 2, scale / 2);
    tweens.to(touch->view(), {.xScale = scale, .yScale = scale, .timeMs = 500});
    content.insert(touch->view());
}

}  // namespace channelrace::gold
