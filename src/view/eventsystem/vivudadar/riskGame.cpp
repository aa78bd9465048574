// The risk game: the bet chooser over the hidden placer, then one bug.
#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/vivudadar/riskBet.h"
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

std::int64_t balldrop::maxWinnings(double walletTimesStep) {
    const auto v = static_cast<std::int64_t>(std::floor(walletTimesStep + 0.5));
    if (v <= 0) return 0;
    const int digits = static_cast<int>(std::to_string(v).size());
    // 2.5 % of the next power of ten, at least 1: a one-digit value has no
    // unit of its own.
    const auto unit = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(std::pow(10.0, digits) * 0.025 + 0.5)));
    return static_cast<std::int64_t>(std::floor(static_cast<double>(v) / static_cast<double>(unit) + 0.5)) * unit;
}

namespace {

// What the bet chooser's plate reaches past the pin board, all round together.
constexpr double kChooserMargin = 12;
// How far the bet chooser's plate reaches below the pin board.
constexpr double kChooserReach = 44;

// A minus or plus button: both images, the active one shown while it can act.
struct StepButton {
    std::shared_ptr<engine::Group> view;
    std::shared_ptr<engine::DisplayObject> active, disabled;
    void show(bool enabled) const {
        active->setVisible(enabled);
        disabled->setVisible(!enabled);
    }
};

}  // namespace

void VivudaDarView::createRiskGame() {
    soundManager->stopAll();
    soundManager->playSFX("vivudadar/sounds/risk_countdown");
    if (destroyed_ || !view_ || view_->isRemoved()) return;
    createGlyphs(true);
    buildPlacer(true);
    placer_->setVisible(false);
    for (const auto& m : markers_) m->setVisible(false);

    auto chooser = _newGrp(view_);
    chooser->setName("balldrop.bet");
    auto plate = _newImg(chooser, "vivudadar/game_risk_ui/bg_risk_ui");
    const double w = plate->width(), h = plate->height();
    // The chooser stands over the pin board and its plate covers it whole,
    // rim and pins, rather than a board peeking out around a smaller panel;
    // it reaches down over the prize line's place too, which stays empty
    // until a bet is taken, so the board has no bare band under it.
    chooser->setY(pinArray_->y() + kChooserReach / 2);
    plate->setScale(std::max(1.0, (pinArray_->width() + kChooserMargin) / w),
                    std::max(1.0, (pinArray_->height() + kChooserMargin + kChooserReach) / h));
    const double top = -plate->height() * plate->yScale() / 2;
    Utils::createTextOption(chooser.get(), {.text = Utils::toUpper(S_("vivudadarevent.set_your_bet")), .size = 14,
                                            .font = UiManager::getBoldFont(), .y = top + 22, .maxWidth = w - 30,
                                            .maxHeight = 18});
    auto row = _newGrp(chooser);
    row->setY(top + 66);
    _newImg(row, "vivudadar/game_risk_ui/bet_ui");
    auto betText = Utils::createTextOption(row.get(), {.text = "", .size = 14, .font = UiManager::getBoldFont()});
    Utils::createTextOption(chooser.get(), {.text = S_("vivudadarevent.max_winnings"), .size = 10,
                                            .font = UiManager::getBoldFont(), .color = "ffde78", .y = top + 104});
    auto chip = _newImg(chooser, "common-v2/ico_chip");
    chip->setScale(0.7, 0.7);
    const double maxY = top + 122;
    auto maxText = Utils::createTextOption(chooser.get(), {.text = "", .size = 13, .font = UiManager::getBoldFont(), .y = maxY});

    struct State {
        int step = 1;
        std::vector<std::int64_t> bets;
        bool sent = false;
    };
    auto state = std::make_shared<State>();
    state->bets = theBallManager->getBetSteps();
    auto buttons = std::make_shared<std::array<StepButton, 2>>();
    auto refresh = [state, betText, maxText, chip, buttons, maxY] {
        betText->setText(Utils::formatNumber(static_cast<double>(state->bets[state->step - 1])));
        const double wallet = std::floor(static_cast<double>(dataManager->getWallet()) + 0.5);
        maxText->setText(Utils::formatNumber(static_cast<double>(balldrop::maxWinnings(wallet * state->step))));
        chip->setPosition(-maxText->field()->width() / 2 - 12, maxY);
        (*buttons)[0].show(state->step > 1);
        (*buttons)[1].show(state->step < 5);
    };
    for (int side = 0; side < 2; ++side) {
        auto group = _newGrp(row);
        StepButton b{group, _newImg(group, "vivudadar/game_risk_ui/btn_active"),
                     _newImg(group, "vivudadar/game_risk_ui/btn_disabled")};
        Utils::createTextOption(group.get(), {.text = side == 0 ? "-" : "+", .size = 18, .font = UiManager::getBoldFont()});
        auto button = TouchGroupButton::create(group, [state, refresh, side] {
            // A button that looks disabled changes nothing.
            const int next = state->step + (side == 0 ? -1 : 1);
            if (state->sent || next < 1 || next > 5) return;
            state->step = next;
            refresh();
        });
        button->view()->setName(side == 0 ? "balldrop.bet.minus" : "balldrop.bet.plus");
        button->view()->setX(side == 0 ? -85 : 85);
        row->insert(button->view());
        (*buttons)[side] = b;
    }
    refresh();

    std::weak_ptr<VivudaDarView> weak = weak_from_this();
    auto startGroup = _newGrp();
    _newImg(startGroup, "vivudadar/game_risk/cta_risk");
    auto disabled = _newImg(startGroup, "vivudadar/game_risk/cta_risk_disabled");
    disabled->setVisible(false);
    Utils::createTextOption(startGroup.get(), {.text = Utils::toUpper(S_("vivudadarevent.start_game")), .size = 13,
                                               .font = UiManager::getBoldFont(), .shadowColor = "1a2569", .maxWidth = 100});
    std::weak_ptr<engine::Group> weakChooser = chooser;
    auto start = TouchGroupButton::create(startGroup, [weak, weakChooser, state, disabled] {
        if (state->sent) return;
        const std::int64_t bet = state->bets[state->step - 1];
        if (bet <= 0) return;  // a stake of nothing is no bet; the button stays armed
        state->sent = true;
        disabled->setVisible(true);
        theBallManager->riskBet(
            state->step, bet,
            [weak, weakChooser](const nlohmann::json& reply) {
                const nlohmann::json& steps = engine::json::getArray(engine::json::field(reply, "ballData"), "steps");
                auto self = weak.lock();
                if (!balldrop::usableBetSteps(steps)) {
                    if (!self || self->destroyed_) return;
                    // The board goes with a word why, not silently.
                    self->close();
                    servicealerts::showRefusedRequest();
                    return;
                }
                theBallManager->setRiskPrizes(steps);
                if (!self || self->destroyed_) return;
                if (auto c = weakChooser.lock()) c->removeSelf();
                self->placer_->setVisible(true);
                for (const auto& m : self->markers_) m->setVisible(true);
                Anim::bounce(self->placer_);
                self->createPrizeLine(true);
                self->createGameHint();
            },
            [weak](const nlohmann::json&) {
                if (auto self = weak.lock(); self && !self->destroyed_) {
                    self->close();
                    servicealerts::showRefusedRequest();
                }
            });
    });
    start->view()->setName("balldrop.start");
    start->view()->setY(-top - 34);
    chooser->insert(start->view());
}

bool balldrop::usableBetSteps(const nlohmann::json& steps) {
    if (!steps.is_array() || steps.size() < 11) return false;
    for (std::size_t i = 0; i < 11; ++i)
        if (!engine::json::field(steps[i], "chips").is_number()) return false;
    return true;
}
