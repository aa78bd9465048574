/*
 * Shows the journey jackpot in a window inside the map's view, over a catcher that keeps touches
 * from the map. The buttons and the claim's callbacks reach the window through its global instead
 * of a captured pointer. Collect puts up the wait blocker and asks the journey manager to claim:
 * success removes blocker and window, failure only the blocker.
 */
#include "src/view/roadtovegas/jackpot.h"

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "src/manager/fontManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "src/view/roadtovegas/introWindow.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"

engine::Global<RoadToVegasJackpotWindow> roadToVegasJackpotWindow;

namespace {

std::shared_ptr<kit::TextObject> line(engine::Group& parent, const std::string& text, double size, double y,
                                      const kit::ColorSpec& colour, std::optional<double> width = {}) {
    return roadToVegasText(parent, text, true, size, 0, y, colour, width);
}

}  // namespace

std::shared_ptr<engine::Group> RoadToVegasJackpotWindow::show(engine::Group& mainView) {
    // Clearing first lets show() be called while a window is open without leaving two on the map.
    destroy();
    googleAnalyticsManager->trackScreen("Journey Jackpot");
    view_ = kit::_newGrp(&mainView);
    engine::screenkinds::tag(view_, "view-module", kModule);
    kit::Utils::stopPropagation(*view_);
    // The map's view has its origin at the screen's centre.
    view_->setPosition(0, 0);
    // Without a darkener the map stays in sight, but not in reach: a stage
    // tapped beside the window would open its challenge under it.
    auto catcher = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth() * 2, kit::_screenHeight() * 2);
    // Fully transparent, as it is there only for touches. At twice the screen's size it reaches a
    // whole screen width and height from the centre each way.
    catcher->setFillColor(0, 0, 0, 0);
    catcher->setName("roadtovegas.jackpot.catcher");
    kit::Utils::stopPropagation(*catcher);
    kit::_newImg(view_, roadToVegasImage("bg_jackpot"));
    // Read once: an amount that changes while the window is open does not show here.
    amount_ = line(*view_, kit::Utils::formatNumber(journeyManager->getJackpotAmount()), 44, -30,
                   kit::Utils::gradient("ffffff", "b8a76a"));
    line(*view_, kit::S_("journey.jackpot_title1"), 20, -90, "ffffff", kit::_screenWidth() * 0.75);
    info_ = line(*view_, kit::S_("journey.jackpot_info", {{"star_amount", "60"}}), 12, 20, "b7b7b7");
    const std::string colour = themeManager->getDefaultButtonHexColor();
    collect_ = kit::Utils::getGenericButton(kit::S_("journey.jackpot_collect_button"), 150,
                                            [] { roadToVegasJackpotWindow->collect(); }, colour, 40, 14);
    later_ = kit::Utils::getGenericButton(kit::S_("journey.jackpot_later_button"), 150,
                                          [] { roadToVegasJackpotWindow->later(); }, colour, 40, 14);
    collect_.view->setName("roadtovegas.jackpot.collect");
    later_.view->setName("roadtovegas.jackpot.later");
    // Two buttons of 150 centred at -85 and 85 span -160 to -10 and 10 to 160, which leaves 20
    // between them.
    collect_.view->setPosition(-85, 80);
    later_.view->setPosition(85, 80);
    view_->insert(collect_.view);
    view_->insert(later_.view);
    return view_;
}

// Does nothing once the window is gone, so a late call starts no claim.
void RoadToVegasJackpotWindow::collect() {
    if (!view_) return;
    uiManager->showWaitBlocker();
    // A failed claim leaves the window with both buttons and the jackpot
    // claimable.
    journeyManager->claimJackpot(
        [] {
            uiManager->hideWaitBlocker();
            // The window may have been closed while the claim was under way; destroy() copes with
            // that.
            roadToVegasJackpotWindow->destroy();
        },
        [] { uiManager->hideWaitBlocker(); });
}

// Both text getters read as empty while no window is held.
std::string RoadToVegasJackpotWindow::jackpotWindowAmountText() const { return amount_ ? amount_->text() : ""; }
std::string RoadToVegasJackpotWindow::jackpotWindowInfoText() const { return info_ ? info_->text() : ""; }

// May be called at any time, also with no window open: show() and the map's teardown call it
// without asking first.
void RoadToVegasJackpotWindow::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
    amount_.reset();
    info_.reset();
    collect_ = {};
    later_ = {};
}
