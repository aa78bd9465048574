#include "src/view/boardgame/overlays/buyDiceForJoker.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/apiManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/boardgame/misc/boardRewardIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {
// The one purchase layer that may be open.
std::weak_ptr<BuyDiceForJoker> gOpen;
constexpr double kRowGap = 56;
// The middle row's place below the centre: the rows keep as much room under
// the headline as above the panel's lower edge.
constexpr double kRowsY = 24;
}  // namespace

std::shared_ptr<BuyDiceForJoker> BuyDiceForJoker::create(Params params) {
    if (auto open = gOpen.lock(); open && !open->isDestroyed()) return nullptr;
    std::shared_ptr<BuyDiceForJoker> layer(new BuyDiceForJoker(params.boardTheme));
    layer->params_ = std::move(params);
    layer->build();
    gOpen = layer;
    return layer;
}

void BuyDiceForJoker::build() {
    for (int position = 1; position <= 3; ++position) {
        const json amount = boardgameManager->geJokerToDiceAmount(position);
        const json price = boardgameManager->geJokerToDicePrice(position);
        // A package without an exchange entry has nothing to sell.
        if (!amount.is_string() || amount == "0" || !price.is_string()) continue;
        packages_.push_back({amount.get<std::string>(), std::atof(price.get<std::string>().c_str())});
    }
    // The board stays visible but takes no touch while the purchase is open:
    // its roll and buy buttons would otherwise act beside the panel. Dimmed
    // well down, so its own close does not read as the purchase's.
    auto dark = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    dark->setFillColor(0, 0, 0);
    dark->setAlpha(0.6);
    dark->addTouchListener([](const engine::TouchEvent&) { return true; });
    auto panel = kit::_newGrp(view_);
    auto background = themeImage(panel, "joker_to_dice/joker-pay-bg");
    std::weak_ptr<BoardPiece> weak = weak_from_this();
    auto close = kit::Interface::createCloseButton(panel.get(), [weak] {
        if (auto self = weak.lock()) self->destroy();
    }, themePath(theme_, "joker_to_dice/joker-pay-close"));
    close.view->setName("boardgame.buydice.close");
    close.view->setPosition(background->width() / 2 - 20, -background->height() / 2 + 20);
    themeImage(panel, "joker_to_dice/joker-pay-headline-de")->setY(-background->height() / 2 + 30);
    for (std::size_t i = 0; i < packages_.size(); ++i) {
        auto row = kit::_newGrp(panel);
        row->setY((static_cast<double>(i) - 1) * kRowGap + kRowsY);
        themeImage(row, "joker_to_dice/joker-pay-row");
        auto die = themeImage(row, "dices/dice2-xp-booster-3x");
        die->setScale(0.8, 0.8);
        die->setX(-120);
        // Between the die and the button, nearer the die it counts.
        kit::Utils::createTextOption(row.get(), {.text = packages_[i].amount + " " + kit::S_("boardgame.extra_rolls"),
                                                 .size = 14, .font = UiManager::getBoldFont(), .color = "ffffff",
                                                 .x = -30});
        auto button = kit::Interface::createTextButton(
            row.get(),
            {.text = kit::Utils::formatNumber(packages_[i].price), .size = 14, .font = UiManager::getBoldFont(),
             .color = "ffffff"},
            themePath(theme_, "joker_to_dice/joker-pay-row-btn"), [weak, i] {
                if (auto self = std::static_pointer_cast<BuyDiceForJoker>(weak.lock())) self->pay(i);
            });
        button.view->setName("boardgame.buydice.pay." + std::to_string(i + 1));
        // Its right end stands a little inside the row's.
        button.view->setX(100);
    }
    panel->setXScale(0.01);
    tweens_->to(panel, {.xScale = 1, .timeMs = 500, .delayMs = 100, .easing = engine::easing::outBounce});
    sound("boardgamefaq");
}

void BuyDiceForJoker::pay(std::size_t row) {
    if (destroyed_ || paying_ || row >= packages_.size()) return;
    paying_ = true;
    const Package package = packages_[row];
    std::weak_ptr<BoardPiece> weak = weak_from_this();
    apiManager->request(
        kService,
        // The dice are bought whatever became of this layer: the bar (which
        // its callback reaches weakly) and the status take them.
        [weak, package, toBar = params_.callBack, session = loginSession->token()](const json&) {
            if (!LoginSession::isLive(session)) return;
            const auto bought = jsonvalues::toNumber(json(package.amount)).value_or(0);
            const int count = boardgameManager->getDiceCount() +
                              static_cast<int>(engine::json::wholeNumber(bought, 0, engine::json::range::kCount,
                                                                         "board game:dice package amount"));
            if (toBar) toBar(count);
            // The held record would keep the old count: the bar, the record and
            // the teasers agree again once the status is in.
            boardgameManager->getStatus();
            auto self = std::static_pointer_cast<BuyDiceForJoker>(weak.lock());
            if (self && !self->destroyed_) self->destroy();
        },
        [weak, package, session = loginSession->token()](const json& reply) {
            if (!LoginSession::isLive(session)) return;
            // The dice may be booked (the player is told so): the status
            // brings the count the server holds.
            if (servicewire::isOutcomeUnknown(reply)) boardgameManager->getStatus();
            auto self = std::static_pointer_cast<BuyDiceForJoker>(weak.lock());
            if (!self || self->destroyed_) return;
            self->paying_ = false;
            if (servicewire::isOutcomeUnknown(reply)) return;
            if (dataManager->getJackpotJoker() < package.price)
                uiManager->showOverlay(kBailout, {}, {}, {.ignoreBlock = true});
        },
        {{"diceNumber", package.amount}, {"transactionId", kit::_random(10000, 99999)}});
}
