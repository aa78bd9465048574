/*
 * Supplies the texts, colours and stored choice for the splash, shows and closes the timeout
 * notice, builds the lock screen and registers the overlays. The splash only hands a set of
 * options to its base class, while the notice creates its own intro window from the same kind of
 * options and places it in the view it is given. Splash and notice each pass a callback that saves
 * the tick box through dataManager, under separate settings.
 */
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

// --- Splash ------------------------------------------------------------------------

RoadToVegasIntroWindow::Options RoadToVegasSplash::windowOptions() const {
    // No onButton is set here, unlike in the timeout notice, so the go button's action is left to
    // the base class. The store callback captures nothing and so does not depend on this splash
    // staying alive.
    return {.topColour = roadToVegasThemeHex("splash_screen_top_color", "5b2a63"),
            .bottomColour = roadToVegasThemeHex("splash_screen_buttom_color", "2e1532"),
            .titleColour = roadToVegasThemeHex("splash_screen_title_color", "b39db6"),
            .titleSlug = "journey.splash_title",
            .descriptionSlug = "journey.splash_desc",
            .buttonSlug = "journey.splash_go_button",
            .store = [](bool ticked) { dataManager->setZado2VizovSplash(ticked); }};
}

// --- Timeout notice ----------------------------------------------------------------

std::shared_ptr<engine::Group> RoadToVegasTimeoutNotice::show(engine::Group& mainView) {
    // The old view is detached before its window is released, so a second call replaces the notice
    // instead of stacking another. On the first call both pointers are null and these two steps do
    // nothing.
    destroy();
    window_.reset();
    googleAnalyticsManager->trackEvent("Journey", "Timeout splash shown", "", 0);
    // The button callback captures this raw pointer, so the notice object must outlive the
    // window's use; the map keeps it as a direct member.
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
    view_ = window_->view();
    // The map's view has its origin at the screen's centre.
    view_->setPosition(0, 0);
    kit::Utils::stopPropagation(*view_);
    return view_;
}

// Only detaches the view: window() keeps returning the closed window until show() runs again.
void RoadToVegasTimeoutNotice::destroy() {
    // The window itself goes at the next showing: its own button may be the
    // caller of this destroy.
    if (view_) view_->removeSelf();
}

// --- Lock screen -------------------------------------------------------------------

void RoadToVegasLockScreen::init(const OverlayParams& params) {
    setDarkenerAlpha(0.9);
    BaseOverlay::init(params);
    googleAnalyticsManager->trackEvent("Journey", "Lockscreen", "", 0);
    // content() is dereferenced, so it must exist by now, which is why this follows the base init.
    buildRoadToVegasLockScreen(*content(), {.locked = "zado2vizov.locked",
                                            .info = "zado2vizov.locked_info_text",
                                            .linePrefix = "zado2vizov.locked_line"});
    present();
}

// Each factory makes a new overlay per call, and the map is registered here too, so one call
// covers all three.
void registerRoadToVegasOverlays(OverlayRegistry& registry) {
    registry.add(RoadToVegasSplash::kName, [] { return std::make_shared<RoadToVegasSplash>(); });
    registry.add(RoadToVegasLockScreen::kName, [] { return std::make_shared<RoadToVegasLockScreen>(); });
    registerRoadToVegasMap(registry);
}
