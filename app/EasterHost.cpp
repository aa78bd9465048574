/*
 * Hosts an EasterGame in an overlay of its own, with one button that feeds it progress and one
 * that stops it. init creates the game, places its view and the buttons, starts it with a record
 * and then presents the overlay; destroy stops the game before the base class tears down.
 */
#include "app/EasterHost.h"

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/layoutManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/easter/easter.h"
#include "utils/kit/Interface.h"

namespace {

constexpr double kStep = 30, kStripTop = 50;

}  // namespace

nlohmann::json EasterHostOverlay::sampleRecord() {
    return {{"progress", 0},
            {"remaining", 600},
            {"rewards", {{"25", {{"amount", 5000}, {"rarity", 1}, {"hidden", false}}}, {"100", {{"amount", 250000}}}}},
            {"config", {{"duration", 600}, {"cooldown", 60}, {"offer", "x"}}}};
}

void EasterHostOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.3);
    const auto& given = params.data();
    // The record is taken whole or not at all: without "progress" the sample replaces everything
    // given, nothing is merged.
    const nlohmann::json record = engine::json::has(given, "progress") ? given : sampleRecord();
    // Kept so that the update button counts on from where the game starts; a value that is no
    // number counts as 0.
    progress_ = jsonvalues::toNumber(engine::json::field(record, "progress")).value_or(0);
    game_ = EasterGame::create();
    addToContent(game_->view());
    // The content's origin is the screen's centre.
    game_->view()->setPosition(-game_->width() / 2, layoutManager->getTop() - layoutManager->getCenterY() + kStripTop);
    // The taps hold the game weakly, so a button neither keeps it alive nor acts on it once
    // destroy has let it go.
    std::weak_ptr<EasterGame> weak = game_;
    auto button = [&](const char* name, const char* text, double x, std::function<void()> tap) {
        auto made = kit::Interface::createTextButton(content().get(),
                                                     {.text = text, .size = 12, .font = UiBlockers::getBoldFont(),
                                                      .x = x, .y = 60},
                                                     kit::Interface::kPositiveImage, std::move(tap));
        made.view->setName(name);
    };
    button("easter.host.update", "+30 %", -70, [this, weak] {
        if (auto g = weak.lock()) {
            // Each update sends the new total, not the step: from the sample's 0 the taps send 30,
            // then 60.
            progress_ += kStep;
            g->onGameDataUpdate({{"progress", progress_}});
        }
    });
    button("easter.host.stop", "Stop", 70, [weak] {
        if (auto g = weak.lock()) g->stopGame();
    });
    game_->startGame(record);
    present();
}

void EasterHostOverlay::destroy() {
    // The check lets destroy run when init never made a game.
    if (game_) game_->stopGame();
    game_.reset();
    BaseOverlay::destroy();
}
