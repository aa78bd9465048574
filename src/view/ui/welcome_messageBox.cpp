/*
 * Keeps a running list of the welcome messages asked for and logs each one's slug, at once or
 * after a timer.
 */
#include "src/view/ui/welcome_messageBox.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"

engine::Global<WelcomeMessageBox> welcomeMessageBox;

namespace {
constexpr std::int64_t kShowDelayMs = 1000;
}

WelcomeMessageBox::WelcomeMessageBox() = default;
WelcomeMessageBox::~WelcomeMessageBox() = default;

void WelcomeMessageBox::show(const nlohmann::json& params) {
    shown.push_back(params);
    engine::log::debug("welcome message: " + engine::json::getString(params, "slug"));
}

void WelcomeMessageBox::showLater(const nlohmann::json& params) {
    // The callback holds its own copy of params, so the caller's table may be gone when the timer
    // fires.
    engine::runtime().performWithDelay(kShowDelayMs, [params](const engine::TimerEvent&) { welcomeMessageBox->show(params); });
}
