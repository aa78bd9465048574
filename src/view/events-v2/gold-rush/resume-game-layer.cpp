#include "src/view/events-v2/gold-rush/resume-game-layer.h"

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/gold-rush/logo-intro.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::gold {

namespace {
constexpr double kLogoY = -112, kTitleY = -25, kButtonX = 75, kButtonY = 45;
}  // namespace

void ResumeGameLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    const auto* onSelect = params.get<OnSelect>("onSelect");
    onSelect_ = onSelect ? *onSelect : OnSelect{};
    answered_ = false;
    present();
    auto& content = *this->content();
    auto panel = kit::_newImg(&content, "goldrushevent/playon/bg_playon");
    kit::Anim::bounce(panel);
    logo_ = std::make_shared<LogoIntro>(*tweenGroup());
    logo_->view()->setY(kLogoY);
    content.insert(logo_->view());
    logo_->animate();
    auto title = kit::Utils::createDropShadowText({.text = kit::S_("goldrushevent.you_already_digging"), .size = 12,
                                                   .font = UiBlockers::getBoldFont(), .color = std::string("ffffff"),
                                                   .y = kTitleY, .maxWidth = 260},
                                                  "000000", 0.8, 1);
    title->group()->setName("gold-rush.resume.title");
    content.insert(title->group());
    const struct {
        const char* picture;
        const char* slug;
        bool keep;
        double x;
    } buttons[] = {{"goldrushevent/playon/btn_norm", "goldrushevent.keep_digging", true, -kButtonX},
                   {"goldrushevent/playon/btn_grey", "goldrushevent.stop_digging", false, kButtonX}};
    for (const auto& b : buttons) {
        auto face = kit::_newGrp();
        auto image = kit::_newImg(face, b.picture);
        // The labels keep their case here.
        kit::Utils::createTextOption(face.get(), {.text = kit::S_(b.slug), .size = 11, .font = UiBlockers::getBoldFont(),
                                                  .color = std::string("ffffff"), .maxWidth = image->width() - 6,
                                                  .maxHeight = 26});
        const bool keep = b.keep;
        auto touch = kit::TouchGroupButton::create(face, [this, keep] { choose(keep); });
        touch->view()->setName(std::string("gold-rush.resume.") + (keep ? "keep" : "stop"));
        touch->view()->setPosition(b.x, kButtonY);
        touch->view()->setScale(0.5, 0.5);
        tweenGroup()->to(touch->view(), {.xScale = 1, .yScale = 1, .timeMs = 500});
        content.insert(touch->view());
    }
    soundManager->playSFX("slide_small3");
    soundManager->playSFX("goldrushevent/sounds/newgame_intro");
}

void ResumeGameLayer::choose(bool keepDigging) {
    if (answered_) return;
    answered_ = true;
    auto onSelect = onSelect_;
    if (onSelect) onSelect(keepDigging);
    close();
}

void ResumeGameLayer::destroy() {
    onSelect_ = {};
    logo_.reset();
    BaseOverlay::destroy();
}

void registerGoldRushLayers(OverlayRegistry& registry) {
    registry.add(ResumeGameLayer::kModule, [] { return std::make_shared<ResumeGameLayer>(); });
}

}  // namespace channelrace::gold
