#include "src/view/updatereminder/updateReminder.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teasermanager/OutsideLinks.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

// Drawn from shapes, so the reminder shows whole even before any picture of a newer version exists.
// Without a reward line the panel is lower, so no empty band stands between text and button.
constexpr double kPanelW = 360, kPanelH = 210, kPanelNoRewardH = 176, kButtonW = 190, kButtonH = 40;
constexpr double kTitleFromTop = 35, kTextBelowTitle = 48, kRewardY = 18, kButtonFromFoot = 41, kCloseInset = 6;

std::shared_ptr<engine::Group> panel(double height) {
    auto group = engine::Group::create();
    auto back = engine::RoundedRect::create(group.get(), 0, 0, kPanelW, height, 14);
    back->setFillColor(0.16, 0.05, 0.27);
    back->setStrokeColor(0.96, 0.77, 0.33);
    back->setStrokeWidth(3);
    return group;
}

}  // namespace

void UpdateReminder::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    forced_ = engine::json::getBool(params.data(), "force", false, "update reminder");
    present();

    const auto& reward = engine::json::field(params.data(), "reward");
    const bool rewarded = reward.is_number_integer() && reward.get<std::int64_t>() > 0;
    const double height = rewarded ? kPanelH : kPanelNoRewardH;
    const double titleY = -height / 2 + kTitleFromTop;
    auto box = panel(height);
    box->setName("update.reminder");
    addToContent(box);
    kit::Utils::createTextOption(box.get(), {.text = kit::S_(forced_ ? "update.force_title" : "update.title"),
                                             .size = 22, .font = "Lato-Bold", .color = "FFE27A", .y = titleY,
                                             .maxWidth = kPanelW - 40})
        ->group()
        ->setName("update.title");
    kit::Utils::createTextOption(box.get(), {.text = kit::S_(forced_ ? "update.force_text" : "update.text"),
                                             .size = 14, .color = "FFFFFF", .y = titleY + kTextBelowTitle,
                                             .maxAreaWidth = kPanelW - 50})
        ->group()
        ->setName("update.text");

    if (rewarded) {
        kit::Utils::createTextOption(
            box.get(), {.text = kit::S_("update.reward",
                                        {{"chips", kit::Utils::formatNumber(static_cast<double>(reward.get<std::int64_t>()))}}),
                        .size = 14, .font = "Lato-Bold", .color = "FFE27A", .y = kRewardY, .maxWidth = kPanelW - 40})
            ->group()
            ->setName("update.reward");
    }

    // The store page of the app: the same road as the teasers' update action. A forced reminder
    // stays while the player is away in the store.
    auto face = engine::Group::create();
    auto fill = engine::RoundedRect::create(face.get(), 0, 0, kButtonW, kButtonH, kButtonH / 2);
    fill->setFillColor(0.22, 0.62, 0.2);
    fill->setStrokeColor(1, 1, 1);
    fill->setStrokeWidth(2);
    kit::Utils::createTextOption(face.get(), {.text = kit::S_("update.store_button"), .size = 17,
                                              .font = "Lato-Bold", .color = "FFFFFF", .maxWidth = kButtonW - 20});
    store_ = kit::TouchGroupButton::create(face, [] { openStorePage(); });
    store_->view()->setName("update.store");
    store_->view()->setY(height / 2 - kButtonFromFoot);
    box->insert(store_->view());

    goOn_ = {};
    if (forced_) return;
    enableBackgroundTapClose();
    // A reminder the player may pass says so with a close on its corner too.
    auto closeButton = kit::Interface::createCloseButton(box.get(), [this] { close(); });
    closeButton.view->setName("update.close");
    closeButton.view->setPosition(kPanelW / 2 - kCloseInset, -height / 2 + kCloseInset);
    // The app goes on once the player leaves the reminder: gone on at once,
    // the start-up's next screen took the reminder's place before it was seen.
    if (const auto* goOn = params.get<std::function<void()>>("continue")) goOn_ = *goOn;
}

void UpdateReminder::destroy() {
    if (store_) store_->destroy();
    store_.reset();
    BaseOverlay::destroy();
    // Going on may open the next screen, or this reminder again: not while
    // the overlay manager is still closing this one.
    if (auto goOn = std::move(goOn_)) {
        goOn_ = {};
        engine::runtime().performWithDelay(1, [goOn](const engine::TimerEvent&) { goOn(); });
    }
}

void registerUpdateReminderOverlay(OverlayRegistry& registry) {
    registry.add(UpdateReminder::kName, [] { return std::make_shared<UpdateReminder>(); });
}
