/*
 * Shows two plain login panels, one for the fallback and one for a banned player, built from the
 * same two local helpers. Each init removes the earlier view, builds a new one and hides the wait
 * blocker last, with the panel complete. The caller fetches the group through getView; destroy
 * detaches it and can be called repeatedly. The banned panel also sets the login status to false,
 * which destroy does not undo.
 */
#include "src/view/scenes/splash/loginViewStandIns.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kErrorColour = "E01C69";

// The panel both views share: a faint veil over the screen and a dark
// rounded panel that takes every touch.
std::shared_ptr<engine::Group> makePanel(const std::string& name) {
    auto view = engine::Group::create();
    view->setName(name);
    auto [w, h] = layoutManager->getActualSize();
    auto veil = engine::Rect::create(view.get(), 0, 0, w, h);
    veil->setFillColor(0, 0, 0, 0.1);
    auto panel = engine::RoundedRect::create(view.get(), 0, -10, 340, 190, 14);
    panel->setFillColor(0.12, 0.05, 0.2, 0.92);
    panel->setStrokeColor(0.88, 0.11, 0.41);
    panel->setStrokeWidth(2);
    panel->setHitTestable(true);
    // Returning true reports the touch as handled, so it stops at the panel; the veil gets no
    // listener of its own.
    panel->addTouchListener([](const engine::TouchEvent&) { return true; });
    return view;
}

void addTitle(engine::Group& view, const std::string& text, double size, double y) {
    kit::Utils::createTextOption(&view, {.text = text, .size = size, .font = FNT->bold(), .color = kErrorColour,
                                         .y = y, .shadowColor = "000000", .maxWidth = 310});
}

}  // namespace

void FallbackLoginStandIn::init(const nlohmann::json& params) {
    destroy();
    // Anything but an object, null included, becomes an empty record, so the read of the e-mail
    // below always has an object to look in.
    params_ = params.is_object() ? params : nlohmann::json::object();
    view_ = makePanel("fallbackLogin");
    addTitle(*view_, kit::S_("login.error_title_top"), 19, -70);
    addTitle(*view_, kit::S_("login.error_title_bottom"), 16, -45);
    const std::string email = engine::json::getString(params_, "email", "", "fallback login");
    kit::Utils::createTextOption(view_.get(), {.text = email, .size = 12, .font = FNT->bold(), .y = 0});
    engine::log::debug("loginFallback.init");
    uiManager->hideWaitBlocker();
}

// params_ stays, so params() still answers after the view is gone.
void FallbackLoginStandIn::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
}

void BannedLoginStandIn::init() {
    destroy();
    connectionManager->setLoginStatus(false);
    view_ = makePanel("bannedLogin");
    addTitle(*view_, kit::S_("login.error_banned_title"), 19, -50);
    addTitle(*view_, kit::S_("login.error_banned_desc"), 16, -20);
    engine::log::debug("loginBanned.init");
    uiManager->hideWaitBlocker();
}

void BannedLoginStandIn::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
}
