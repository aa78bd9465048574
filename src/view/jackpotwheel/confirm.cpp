/*
 * Asks for confirmation of a purchase and reports only a yes. init() stores the caller's callback
 * and then calls present(), which reads spins and cost from the parameters and builds the question
 * and its buttons. The purchase itself is left to the callback.
 */
#include "src/view/jackpotwheel/confirm.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

void JokerConfirmOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    const auto* confirm = params.get<std::function<void()>>(kOnConfirm);
    // Without the extra the function stays empty, and the buy button then only closes the overlay.
    onConfirm_ = confirm ? *confirm : std::function<void()>{};
    enableBackgroundTapClose();
    present();
}

void JokerConfirmOverlay::present() {
    BaseOverlay::present();
    auto* group = content().get();
    const auto& data = params().data();
    const auto spins = jr::getInt(data, "spins", 0, "confirm", jr::range::kCount);
    const auto cost = jr::getInt(data, "cost", 0, "confirm", jr::range::kAmount);

    auto bg = kit::_newImg(group, "jackpotbet-joker/confirm/bg");
    bg->setName("jackpotbet-joker/confirm/bg");
    kit::Utils::stopPropagation(*bg);
    // The floor of 100 keeps the question's text area, width - 50, at 50 or more even if the
    // background reports no size.
    const double width = std::max(100.0, bg->width());
    // The price is localized as a phrase of its own and then inserted into the question as
    // jokerAmount.
    const std::string jokers = kit::S_("rewards.reward_full_jackpotjoker", {{"amount", cost}});
    kit::TextOption question{.text = kit::S_("jackpotbetlayer.ask_purchase", {{"spins", spins}, {"jokerAmount", jokers}}),
                             .size = 12, .font = UiManager::getBoldFont(), .color = "FFFFFF", .y = -20,
                             .shadowColor = std::string("000000"), .maxAreaWidth = width - 50};
    auto text = kit::Utils::createTextOption(group, question);
    text->group()->setName("confirm.question");

    kit::TextOption label{.text = kit::S_("loyalty.offer_notbuy"), .size = 11, .font = UiManager::getBoldFont()};
    auto buy = kit::Interface::createTextButton(group, label, "jackpotbet-joker/confirm/quickbuy", [this] {
        // The call goes through a copy because destroy() empties onConfirm_, which must not happen
        // to a function that is still running.
        auto confirm = onConfirm_;
        if (confirm) confirm();
        close();
    });
    // Leaves 10 units on either side of the label, but never asks for less than 20.
    kit::Utils::scaleText(*buy.textfield, std::max(20.0, buy.background->width() - 20));
    buy.view->setName("confirm.buy");
    buy.view->setY(45);

    auto closeButton = kit::Interface::createCloseButton(group, [this] { close(); }, "jackpotbet-joker/close_button");
    closeButton.view->setName("confirm.close");
    // The background is centred on the origin, so this is its top right corner, moved 10 units
    // inwards both ways.
    closeButton.view->setPosition(width / 2 - 10, -bg->height() / 2 + 10);

    kit::Anim::bounce(content());
    kit::Anim::bounce(buy.view, 0.5);
}

void JokerConfirmOverlay::destroy() {
    // Also frees whatever the callback captured.
    onConfirm_ = {};
    BaseOverlay::destroy();
}
