#include "src/view/roadtovegas/splash.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/roadtovegas/introWindow.h"
#include "src/view/roadtovegas/overlay.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TextVariants.h"

namespace {

// A theme colour as six hex digits; `fallback` when the theme has none.
std::string themeHex(const char* id, const char* fallback) {
    const auto& value = themeManager->getDesignValueById(id);
    return value.is_string() ? value.get<std::string>() : fallback;
}

// The lock screen's title: a gradient text, glowing when the theme names a
// glow colour, else over a shadow copy two units lower.
void addLockTitle(engine::Group& parent, const std::string& text, double y) {
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = 26;
    o.y = y;
    o.maxAreaWidth = kit::_screenWidth() * 0.8;
    o.color = kit::Utils::gradient(themeHex("roadtovegas_lockscreen_title_gradient_top_text_color", "ffffff"),
                                   themeHex("roadtovegas_lockscreen_title_gradient_down_text_color", "ddd6ad"));
    const auto& glow = themeManager->getDesignValueById("roadtovegas_title_text_glow_color");
    if (glow.is_string()) {
        parent.insert(kit::Utils::createGlowTextOption2(o, glow.get<std::string>(), 6, 0.6)->group());
        return;
    }
    const auto& alpha = themeManager->getDesignValueById("roadtovegas_lockscreen_title_bg_text_alpha");
    kit::TextOption shadow = o;
    shadow.y = y + 2;
    shadow.color = themeHex("roadtovegas_lockscreen_title_bg_text_color", "000000");
    auto under = kit::Utils::createTextOption(&parent, shadow);
    under->setAlpha(alpha.is_number() ? alpha.get<double>() : 1);
    kit::Utils::createTextOption(&parent, o);
}

}  // namespace

// --- Splash ------------------------------------------------------------------------

void RoadToVegasSplash::init(const OverlayParams& params) {
    setDarkenerAlpha(0.8);
    BaseOverlay::init(params);
    const auto* callback = params.get<std::function<void()>>("callback");
    callback_ = callback ? *callback : std::function<void()>();
    window_ = std::make_shared<RoadToVegasIntroWindow>(
        *content(), RoadToVegasIntroWindow::Options{
                        .topColour = themeHex("splash_screen_top_color", "5b2a63"),
                        .bottomColour = themeHex("splash_screen_buttom_color", "2e1532"),
                        .titleColour = themeHex("splash_screen_title_color", "b39db6"),
                        .titleSlug = "journey.splash_title",
                        .descriptionSlug = "journey.splash_desc",
                        .buttonSlug = "journey.splash_go_button",
                        .store = [](bool ticked) { dataManager->setZado2VizovSplash(ticked); },
                        .onButton = [this] {
                            // Opening the map closes this overlay already.
                            auto next = callback_;
                            if (next) next();
                            if (uiManager->getCurrentOverlayName() == kName) uiManager->hideOverlay();
                        }});
    window_->button().view->setName("roadtovegas.splash.go");
    window_->box()->setName("roadtovegas.splash.box");
    window_->enter(*tweenGroup());
    present();
}

void RoadToVegasSplash::destroy() {
    // The window stays until the next showing: its own button may be the
    // caller of this destroy.
    callback_ = {};
    BaseOverlay::destroy();
}

// --- Timeout notice ----------------------------------------------------------------

std::shared_ptr<engine::Group> RoadToVegasTimeoutNotice::show(engine::Group& mainView) {
    destroy();
    window_.reset();
    googleAnalyticsManager->trackEvent("Journey", "Timeout splash shown", "", 0);
    window_ = std::make_shared<RoadToVegasIntroWindow>(
        mainView, RoadToVegasIntroWindow::Options{
                      .topColour = "5b2a63",
                      .bottomColour = "2e1532",
                      .titleColour = "b39db6",
                      .titleSlug = "journey.timeout_title",
                      .descriptionSlug = "journey.timeout_desc",
                      .buttonSlug = "journey.timeout_go_button",
                      .store = [](bool ticked) { dataManager->setZado2VizovTimeout(ticked); },
                      .onButton = [this] { destroy(); }});
    // The map's view has its origin at the screen's centre.
    window_->view()->setPosition(0, 0);
    kit::Utils::stopPropagation(*window_->view());
    return window_->view();
}

void RoadToVegasTimeoutNotice::destroy() {
    // The window itself goes at the next showing: its own button may be the
    // caller of this destroy.
    if (window_ && window_->view()) window_->view()->removeSelf();
}

// --- Lock screen -------------------------------------------------------------------

void RoadToVegasLockScreen::init(const OverlayParams& params) {
    setDarkenerAlpha(0.9);
    BaseOverlay::init(params);
    googleAnalyticsManager->trackEvent("Journey", "Lockscreen", "", 0);
    auto* group = content().get();
    auto header = kit::_newImg(group, "unlockGame/bg_r2v_lock");
    header->setY(-120);
    auto title = [group](const std::string& text, double size, double y, const std::string& colour, bool bold) {
        return roadToVegasText(*group, text, bold, size, 0, y, colour, kit::_screenWidth() * 0.8);
    };
    addLockTitle(*group, kit::Utils::toUpper(kit::S_("zado2vizov.locked")), -40);
    title(kit::S_("zado2vizov.locked_info_text"), 14, 0, themeHex("roadtovegas_lockscreen_info_text_color", "ffffff"),
          true);
    for (int i = 1; i <= 4; ++i) {
        title(kit::Utils::toUpper(kit::S_("zado2vizov.locked_line" + std::to_string(i) + "_text")), 12, 20 + i * 24,
              "DDD6AD", false);
    }
    auto close = kit::Interface::createCloseButton(group, [] { uiManager->hideOverlay(); }, "common-v2/buttons/btn_close");
    if (close.view) close.view->setPosition(header->width() / 2 - 20, header->y() - header->height() / 2 + 20);
    present();
}

void registerRoadToVegasOverlays(OverlayRegistry& registry) {
    registry.add(RoadToVegasSplash::kName, [] { return std::make_shared<RoadToVegasSplash>(); });
    registry.add(RoadToVegasLockScreen::kName, [] { return std::make_shared<RoadToVegasLockScreen>(); });
    registerRoadToVegasMap(registry);
}
