#include "app/script/EasterHost.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/easter/easter.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kStep = 30;
// The strip stands on a plate in the middle of the dimmed screen, so nothing
// of the screen below runs through it; a title above the strip names the race. The two buttons that stand in for the
// server lie under the plate's lower edge, too faint to be seen: a player
// sees the race alone, and a script still taps them by name.
constexpr double kPlateMargin = 16, kStripTop = -14, kButtonY = 72, kButtonGap = 150, kPlateHeight = 108;
constexpr double kTitleY = -36;
constexpr double kServerButtonAlpha = 0.002;

}  // namespace

nlohmann::json EasterHostOverlay::sampleRecord() {
    return {{"progress", 0},
            {"remaining", 600},
            // Eggs along the whole way, so that a race under way still shows
            // what lies ahead of the rabbit.
            {"rewards", {{"25", {{"amount", 5000}, {"rarity", 1}, {"hidden", false}}},
                         {"50", {{"amount", 10000}, {"rarity", 1}, {"hidden", false}}},
                         {"75", {{"amount", 20000}, {"rarity", 1}, {"hidden", false}}},
                         {"100", {{"amount", 250000}}}}},
            {"config", {{"duration", 600}, {"cooldown", 60}, {"offer", "x"}}}};
}

void EasterHostOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.7);
    const auto& given = params.data();
    const nlohmann::json record = engine::json::has(given, "progress") ? given : sampleRecord();
    progress_ = jsonvalues::toNumber(engine::json::field(record, "progress")).value_or(0);
    game_ = EasterGame::create();
    // The content's origin is the screen's centre.
    const double plateWidth = game_->width() + 2 * kPlateMargin;
    auto plate = engine::RoundedRect::create(content().get(), 0, 0, plateWidth, kPlateHeight, 14);
    plate->setName("easter.host.plate");
    plate->setFill(engine::LinearGradient{{0.36, 0.2, 0.55, 1}, {0.16, 0.08, 0.3, 1}});
    plate->setStrokeColor(0.98, 0.78, 0.24);
    plate->setStrokeWidth(3);
    kit::Utils::createTextOption(content().get(), {.text = "Osterhasen-Rennen", .size = 16,
                                                   .font = UiBlockers::getBoldFont(), .color = "ffffff", .y = kTitleY});
    addToContent(game_->view());
    game_->view()->setPosition(-game_->width() / 2, kStripTop);
    std::weak_ptr<EasterGame> weak = game_;
    auto button = [&](const char* name, const char* text, double x, std::function<void()> tap) {
        auto made = kit::Interface::createTextButton(content().get(),
                                                     {.text = text, .size = 12, .font = UiBlockers::getBoldFont(),
                                                      .x = x, .y = kButtonY},
                                                     kit::Interface::kPositiveImage, std::move(tap));
        made.view->setName(name);
        made.view->setAlpha(kServerButtonAlpha);
    };
    // The first moves the rabbit on, the second ends the game.
    button("easter.host.update", "Fortschritt +30 %", -kButtonGap / 2, [this, weak] {
        if (auto g = weak.lock()) {
            progress_ += kStep;
            g->onGameDataUpdate({{"progress", progress_}});
        }
    });
    button("easter.host.stop", "Rennen stoppen", kButtonGap / 2, [weak] {
        if (auto g = weak.lock()) g->stopGame();
    });
    // A close on the plate's corner, clear of the strip's right end.
    auto closer = kit::Interface::createCloseButton(content().get(), [this] { close(); });
    closer.view->setName("easter.host.close");
    closer.view->setPosition(plateWidth / 2 - 2, -kPlateHeight / 2 + 2);
    game_->startGame(record);
    present();
}

void EasterHostOverlay::destroy() {
    if (game_) game_->stopGame();
    game_.reset();
    BaseOverlay::destroy();
}
