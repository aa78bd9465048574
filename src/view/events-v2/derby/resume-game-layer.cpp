/*
 * Puts the resume question on screen: keep the race or play without it. init lets the base layer
 * set up first, then adds the lit panel, the logo, the title and two buttons to the base's
 * content, and pops in the panel, logo and buttons with two sounds. A tap hands true or false to
 * choose, which comes from the base layer, so the logo is the one thing this class keeps.
 */
#include "src/view/events-v2/derby/resume-game-layer.h"

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/derby/derby-service.h"
#include "src/view/events-v2/derby/derby-style.h"
#include "src/view/events-v2/derby/logo-component.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::horse {

namespace {
constexpr double kResumeLogoY = -110, kResumeTitleY = -30, kResumeButtonX = 75, kResumeButtonY = 40;
constexpr std::int64_t kLightsMs = 300;
}  // namespace

void ResumeGameLayer::init(const OverlayParams& params) {
    // Comes first because content() and tweenGroup(), used below, belong to the base layer.
    ResumeQuestionLayer::init(params);
    auto& content = *this->content();
    auto panel = kit::_newGrp(&content);
    kit::_newImg(panel, packPicture("playOn/bg"));
    kit::_newImg(panel, packPicture("playOn/bg_lights"));
    auto lights1 = kit::_newImg(panel, packPicture("playOn/bg_lights1"));
    auto lights2 = kit::_newImg(panel, packPicture("playOn/bg_lights2"));
    // One light picture starts hidden so the pair can take turns in swapLights.
    lights2->setAlpha(0);
    swapLights(*tweenGroup(), kLightsMs, lights1, lights2);
    logo_ = std::make_shared<RaceLogo>(*tweenGroup(), false);
    logo_->view()->setY(kResumeLogoY);
    content.insert(logo_->view());
    logo_->animate();
    const std::string title = kit::Utils::toUpper(kit::S_("derbyevent.you_already_in_race"));
    auto titleText = kit::Utils::createDropShadowText({.text = title, .size = 12, .font = UiBlockers::getBoldFont(),
                                                       .color = std::string("ffffff"), .y = kResumeTitleY, .maxWidth = 260},
                                                      "000000", 0.8, 1);
    titleText->group()->setName("horse-race.resume.title");
    content.insert(titleText->group());
    // One row per button, left then right, with the bounce strength last; keep is the answer its
    // tap gives. Keeping the race stands at x -75, playing without it at 75.
    const struct {
        const char* picture;
        const char* slug;
        bool keep;
        double x, strength;
    } buttons[] = {{"playOn/btn_orange", "derbyevent.keep_playing", true, -kResumeButtonX, 0.6},
                   {"playOn/btn_green", "derbyevent.play_without_derby", false, kResumeButtonX, 0.8}};
    for (const auto& b : buttons) {
        auto face = kit::_newGrp();
        auto image = kit::_newImg(face, packPicture(b.picture));
        kit::Utils::createTextOption(face.get(), {.text = kit::Utils::toUpper(kit::S_(b.slug)), .size = 11,
                                                  .font = UiBlockers::getBoldFont(), .color = std::string("ffffff"),
                                                  .shadowColor = std::string(style::defaultColor),
                                                  .maxWidth = image->width() - style::buttonCaptionEnds, .maxHeight = 26});
        // Copied by value because the tap comes after init has returned, when the local table that
        // b refers to is gone.
        const bool keep = b.keep;
        auto touch = kit::TouchGroupButton::create(face, [this, keep] { choose(keep); });
        touch->view()->setName(std::string("horse-race.resume.") + (keep ? "keep" : "without"));
        touch->view()->setPosition(b.x, kResumeButtonY);
        content.insert(touch->view());
        kit::Anim::bounce(touch->view(), b.strength);
    }
    kit::Anim::bounce(panel);
    kit::Anim::bounce(logo_->view(), 0.7);
    soundManager->playSFX("slide_small3");
    soundManager->playSFX("goldrushevent/sounds/newgame_intro");
}

void ResumeGameLayer::destroy() {
    // The logo was built on this layer's tween group, so it is let go before the base layer tears
    // down.
    logo_.reset();
    ResumeQuestionLayer::destroy();
}

}  // namespace channelrace::horse
