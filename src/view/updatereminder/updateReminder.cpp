#include "src/view/updatereminder/updateReminder.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"

void UpdateReminder::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    forced_ = engine::json::getBool(params.data(), "force", false, "update reminder");
    present();

    engine::TextOptions title;
    title.text = kit::S_(forced_ ? "update.force_title" : "update.title");
    title.fontSize = 24;
    title.align = engine::TextAlign::Center;
    title.y = -30;
    addToContent(engine::Text::create(nullptr, title));

    const auto& reward = engine::json::field(params.data(), "reward");
    if (reward.is_number() && reward.get<double>() > 0) {
        engine::TextOptions line;
        line.text = kit::S_("update.reward", {{"chips", reward.get<double>()}});
        line.align = engine::TextAlign::Center;
        line.y = 20;
        addToContent(engine::Text::create(nullptr, line));
    }

    if (forced_) return;
    enableBackgroundTapClose();
    // Taken before the call: going on may open this reminder again.
    const auto* goOn = params.get<std::function<void()>>("continue");
    if (goOn && *goOn) {
        auto fn = *goOn;
        fn();
    }
}

void UpdateReminder::destroy() { BaseOverlay::destroy(); }

void registerUpdateReminderOverlay(OverlayRegistry& registry) {
    registry.add(UpdateReminder::kName, [] { return std::make_shared<UpdateReminder>(); });
}
