#include "src/view/personal-jackpots/overlays/collection/overlay.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/collection/components/Number.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

using kit::S_;

namespace {

constexpr double kBallSpacing = 50, kArrowGap = 6, kHintY = -5;
constexpr double kPanelStartY = 250, kPanelY = 90, kPanelX = 140, kEdgeGap = 9, kNumbersY = -90;
// The numbers block is drawn smaller, so that it ends above the prizes' pictures.
constexpr double kNumbersScale = 0.8;
constexpr std::int64_t kSecondPanelDelayMs = 400, kHintDelayMs = 1000;

bool hasMoneyPrize(const PJPDraw& draw) { return draw.drawCurrentPrizeMoney && *draw.drawCurrentPrizeMoney > 0; }

// A row of `total` balls; ball i shows numbers[i] or an empty slot.
void addRow(engine::Group* parent, const std::shared_ptr<TweenGroup>& tween, const std::vector<int>& numbers,
            const std::vector<std::optional<int>>& orders, int total, bool isDraw, double y) {
    auto row = kit::_newGrp(parent);
    row->setY(y);
    row->setName(isDraw ? "pjp.collection.drawn" : "pjp.collection.held");
    for (int i = 0; i < total; ++i) {
        const auto index = static_cast<std::size_t>(i);
        std::optional<int> number;
        std::optional<int> order;
        if (index < numbers.size()) {
            number = numbers[index];
            order = orders[index];
        }
        auto ball = pjpcollection::newNumber(tween, number, isDraw, order);
        ball->setX((i - (total - 1) / 2.0) * kBallSpacing);
        row->insert(ball);
    }
}

}  // namespace

PJPCollectionOverlay::Ending PJPCollectionOverlay::endingOf(const PJPDraw& draw, bool realMoney) {
    const bool chips = draw.drawCurrentPrizeChips.has_value();
    const bool money = hasMoneyPrize(draw);
    if (draw.solatium && !chips && !money) return Ending::Solatium;
    if (!chips && !money) return Ending::Lost;
    return realMoney && money ? Ending::ChipsAndMoney : Ending::Chips;
}

void PJPCollectionOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    soundManager->playSFX("big_win2");
}

void PJPCollectionOverlay::present() {
    BaseOverlay::present();
    alive_ = std::make_shared<int>(0);
    collecting_ = false;
    build();
}

void PJPCollectionOverlay::destroy() {
    alive_.reset();
    chips_ = {};
    BaseOverlay::destroy();
}

void PJPCollectionOverlay::build() {
    auto* group = content().get();
    const auto& tween = tweenGroup();
    static const PJPDraw kNoDraw;
    static const PJPRecord kNoRecord;
    const PJPDraw& draw = PJPManager->currentDraw ? *PJPManager->currentDraw : kNoDraw;
    const PJPRecord& record = PJPManager->data ? *PJPManager->data : kNoRecord;

    // The panels first, so the numbers block stands in front of them. A panel stops 90 below the
    // centre, or higher where its button and note would reach past the screen's bottom edge.
    double panelY = kPanelY;
    auto slideIn = [&tween, &panelY](const std::shared_ptr<engine::Group>& panel, double x, std::int64_t delayMs) {
        const double bottom = layoutManager->getBottom() - layoutManager->getCenterY();
        // What the panel shows but its glow, which may run off the screen.
        double lowest = 0;
        bool any = false;
        for (const auto& part : panel->children()) {
            if (part->name() == pjpcollection::kGlowName) continue;
            const auto box = part->contentBounds();
            if (box.isEmpty()) continue;
            const double yMax = panel->contentToLocal({box.xMax, box.yMax}).y;
            lowest = any ? std::max(lowest, yMax) : yMax;
            any = true;
        }
        if (any) panelY = std::min(panelY, bottom - lowest - kEdgeGap);
        panel->setPosition(x, kPanelStartY);
        tween->to(panel, {.y = panelY, .delayMs = delayMs, .easing = engine::easing::outQuad});
    };
    switch (endingOf(draw, PJPManager->isRealMoney())) {
        case Ending::Solatium: {
            auto panel = pjpcollection::newSolatium(tween, [this] { onSolatium(); });
            group->insert(panel.view);
            slideIn(panel.view, 0, 0);
            break;
        }
        case Ending::Lost: {
            auto panel = pjpcollection::newLost(tween, [this] { onLost(); });
            group->insert(panel.view);
            slideIn(panel.view, 0, 0);
            break;
        }
        case Ending::Chips:
        case Ending::ChipsAndMoney: {
            const bool withMoney = endingOf(draw, PJPManager->isRealMoney()) == Ending::ChipsAndMoney;
            chips_ = pjpcollection::newTakeChips(tween, withMoney, [this] { onCollectChips(); });
            group->insert(chips_.view);
            slideIn(chips_.view, withMoney ? -kPanelX : 0, 0);
            if (!withMoney) break;
            auto money = pjpcollection::newTakeMoney(tween, [this] {
                // The money form takes this screen's place: not while the
                // chips collect is unanswered.
                if (collecting_ || uiManager->isBusy()) return;
                PJPManager->showMoneyWin();
            });
            group->insert(money.view);
            slideIn(money.view, kPanelX, kSecondPanelDelayMs);
            auto hint = kit::_newGrp(group);
            // Level with the gap between the coins above and the amounts below.
            hint->setY(panelY + kHintY);
            hint->setName("pjp.collection.hint");
            hint->setAlpha(0);
            auto label = pjpscreen::text(hint.get(), S_("#Choose your WIN!!"), 14, 0);
            // Each set of arrows beside the text, pointing out to its panel.
            auto left = pjpcollection::newArrows(tween);
            const double beside = label->getWidth() / 2 + left->width() / 2 + kArrowGap;
            left->setXScale(-1);
            left->setX(-beside);
            hint->insert(left);
            auto right = pjpcollection::newArrows(tween);
            right->setX(beside);
            hint->insert(right);
            tween->to(hint, {.alpha = 1, .timeMs = 1, .delayMs = kHintDelayMs,
                             .onComplete = [weak = std::weak_ptr<engine::Group>(hint)](auto&&...) {
                                 if (auto h = weak.lock()) kit::Anim::bounce(h);
                             }});
            break;
        }
    }

    auto numbers = kit::_newGrp(group);
    // Low enough that the logo above the frame stays on the screen.
    numbers->setY(kNumbersY);
    numbers->setName("pjp.collection.numbers");
    numbers->setScale(kNumbersScale, kNumbersScale);
    kit::_newImg(numbers, "personaljackpots/win_layer/frame");
    auto logo = kit::_newImg(numbers, "personaljackpots/logo_with_icon");
    logo->setScale(0.5, 0.5);
    // On the frame's upper edge, its top on the screen's top edge.
    logo->setY(-70);
    const auto orders = pjpcollection::matchOrders(draw.drawNumbers, record.numbersCollected);
    pjpscreen::text(numbers.get(), S_("pjp.numbers_spun"), 11, -45);
    addRow(numbers.get(), tween, draw.drawNumbers, orders.drawn, record.numbersTotal, true, -20);
    pjpscreen::text(numbers.get(), S_("pjp.your_lucky_numbers"), 11, 15);
    addRow(numbers.get(), tween, record.numbersCollected, orders.held, record.numbersTotal, false, 40);
    numbers->toFront();
    kit::Anim::bounce(numbers, 1.5);
}

void PJPCollectionOverlay::onCollectChips() {
    // A second tap while the collect runs would collect twice.
    if (collecting_) return;
    collecting_ = true;
    if (chips_.button.button) chips_.button.button->block();
    if (chips_.note) chips_.note->setText(S_("pjp.jackpot_stays"));
    const std::optional<double> remembered = PJPManager->currentDraw ? PJPManager->currentDraw->drawCurrentPrizeChips
                                                                     : std::nullopt;
    std::weak_ptr<int> alive = alive_;
    PJPManager->collectChips([this, alive, remembered](const PJPManagerClass::Collected& result) {
        if (!result.ok) {
            if (alive.expired()) return;
            collecting_ = false;
            // Perhaps booked: the player was told, and the jackpot reloads;
            // another tap here could collect a prize that is gone.
            if (result.outcomeUnknown) return close();
            if (chips_.button.button) chips_.button.button->unblock();
            // The prize is still there: the line under the button says the
            // collect did not go through and that another tap tries again.
            if (chips_.note) chips_.note->setText(S_("pjp.collect_refused"));
            return;
        }
        PJPManager->showChipsWin(result.amount.value_or(remembered.value_or(0)));
    });
}

void PJPCollectionOverlay::onSolatium() {
    // The screen stays until the answer, so that a refusal or "not known
    // yet" is shown where the player asked; a second tap sends nothing.
    if (collecting_) return;
    collecting_ = true;
    const double consolation =
        PJPManager->currentDraw && PJPManager->currentDraw->solatium ? PJPManager->currentDraw->solatium->amountChips : 0;
    std::weak_ptr<int> alive = alive_;
    PJPManager->collectSolatium([this, alive, consolation](const PJPManagerClass::Collected& result) {
        if (!alive.expired()) {
            collecting_ = false;
            if (result.ok || result.outcomeUnknown) close();
        }
        if (result.ok) PJPManager->showChipsWin(result.amount.value_or(consolation));
    });
}

void PJPCollectionOverlay::onLost() {
    if (collecting_) return;
    collecting_ = true;
    std::weak_ptr<int> alive = alive_;
    PJPManager->terminateLoss([this, alive](bool) {
        if (alive.expired()) return;
        collecting_ = false;
        close();
    });
}
