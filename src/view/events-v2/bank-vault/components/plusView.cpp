/*
 * Shows the Plus page: a board with a sideways scrolling list in which each reward has a Plus card
 * above and a basic card below. The constructor slides the board in, reads the reward summary and
 * builds the cards for the current Plus state. The buy button opens a PlusBuyView over the page,
 * and its callback leads back to paymentCallback, which retires the button and unlocks the Plus
 * cards in a wave. buyActive_ decides whether a tap on the button counts. Cards and page share one
 * tween group, which destroy cancels before it removes the board.
 */
#include "src/view/events-v2/bank-vault/components/plusView.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "src/view/events-v2/bank-vault/components/plusBuyView.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

constexpr double kViewY = 25;
// The list scrolls over a content 800 wide with a card every 70 from 40 in:
// room for eleven cards; a longer summary would run past its end.
constexpr double kContentWidth = 800, kFirstCardX = 40, kCardStep = 70;
// The eleventh card stands at 40 + 10 * 70 = 740, inside the 800; a twelfth would be at 810.
// Changing width or step means working this out again.
constexpr std::size_t kMostCards = 11;

using bankvault::theme;

// Common style of a card's two lines. The width limit of 50 keeps the text of neighbouring cards
// apart, as they stand 70 from each other.
kit::TextOption cardText(const std::string& text, double y, const char* colour) {
    return {.text = text, .size = 9, .font = UiManager::getBoldFont(), .color = colour, .y = y,
            .shadowColor = "000000", .maxWidth = 50};
}

}  // namespace

// Serves both rows: plusCard picks the amount text and its colour, and decides whether a marker
// can show at all. Lock and check are both created in either case, and visibility selects one: the
// lock before Plus is bought, the check afterwards, neither on a basic card.
PlusRewardCard::PlusRewardCard(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens,
                               const nlohmann::json& reward, bool plusCard, bool isPlus)
    : tweens_(tweens), view_(kit::_newGrp(&parent)) {
    auto platform = kit::_newImg(view_, theme("/main/itemPlatform"));
    platform->setScale(0.75, 0.75);
    platform->setY(6);
    image_ = kit::_newImg(view_, bankVaultManager->getRewardImagePath(reward));
    image_->setScale(0.55, 0.55);
    image_->setY(-5);
    kit::Utils::createTextOption(view_.get(), cardText(bankVaultManager->getRewardName(reward), 25, "FFFFFF"));
    const auto texts = bankVaultManager->getRewardTexts(reward);
    auto amount = kit::Utils::createTextOption(
        view_.get(), cardText(plusCard ? texts.plus : texts.basic, 37, plusCard ? "FF8BFB" : "ffffff"));
    // The markers follow the measured width of the amount. A text 30 wide gives right = 20, so the
    // lock sits at x = 24 and the check at 26.
    const double right = amount->getWidth() / 2 + 5;
    lock_ = kit::_newImg(view_, theme("/plus/iconLock"));
    lock_->setPosition(right + 4, 37);
    lock_->setVisible(plusCard && !isPlus);
    check_ = kit::_newImg(view_, theme("/raffle/iconValidTicket"));
    check_->setScale(0.65, 0.65);
    check_->setPosition(right + 6, 37);
    check_->setVisible(plusCard && isPlus);
}

// Turns a locked Plus card into an unlocked one: the lock slides off and fades while the image
// swells, then the image shrinks back and the check fades in. It animates from the locked look, so
// it is meant for cards built without Plus.
void PlusRewardCard::activatePlus(std::int64_t delayMs) {
    tweens_->to(lock_, {.x = lock_->x() + 20, .alpha = 0, .timeMs = 200, .delayMs = delayMs,
                        .easing = ease::inOutQuint});
    // The callback captures the group weakly and the check mark itself, not the card, so it does
    // not depend on the card object still existing.
    std::weak_ptr<TweenGroup> weak = tweens_;
    auto check = check_;
    tweens_->to(image_, {.xScale = 0.8, .yScale = 0.8, .timeMs = 200, .delayMs = delayMs, .easing = ease::inOutQuint,
                         .onComplete = [weak, check, delayMs](engine::DisplayObject& image) {
                             auto tweens = weak.lock();
                             if (!tweens) return;
                             soundManager->playSFX("oktober_klong");
                             tweens->to(image.shared_from_this(), {.xScale = 0.55, .yScale = 0.55, .timeMs = 200});
                             // The check was hidden by visibility, so it has to be made visible at
                             // alpha 0 before a fade can show.
                             check->setVisible(true);
                             check->setAlpha(0);
                             // The delay is applied a second time, which spreads the checks twice
                             // as wide as the swelling: with 100 the check starts at 100 + 200 +
                             // 100 = 400 ms, with 200 at 600 ms.
                             tweens->to(check, {.alpha = 1, .timeMs = 200, .delayMs = delayMs});
                         }});
}

// The board starts one screen height below its resting place and slides up. The parent is kept as
// a bare pointer because openBuyView puts the popup there, beside the board, so the parent must
// outlive this view.
PlusView::PlusView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens)
    : parent_(&parent),
      tweens_(tweens ? tweens->createSubTweenGroup() : TweenGroup::create()),
      container_(kit::_newGrp(&parent)) {
    container_->setName("bankvault.plusView");
    container_->setY(kViewY + kit::_screenHeight());
    tweens_->to(container_, {.y = kViewY, .timeMs = 1200, .easing = ease::inOutQuint});
    kit::_newImg(container_, theme("/raffle/woodBG"));
    kit::_newImg(container_, theme("/plus/bannerPlus"))->setPosition(-20, -50);
    kit::_newImg(container_, theme("/plus/contentBGPlus"))->setPosition(40, -50);
    kit::_newImg(container_, theme("/plus/badgePlus"))->setPosition(-140, -66);
    kit::_newImg(container_, theme("/plus/bannerBasic"))->setPosition(-20, 50);
    kit::_newImg(container_, theme("/plus/contentBGBasic"))->setPosition(40, 50);

    const std::string path = BankVaultManager::getThemePath();
    const bool isPlus = bankVaultManager->isPlusActive();
    std::weak_ptr<int> alive = alive_;
    auto buy = kit::Interface::createTextButton(container_.get(),
                                                {.text = kit::S_(path + ".plus_get"), .size = 11,
                                                 .font = UiManager::getBoldFont(), .color = "FFFFFF",
                                                 .shadowColor = "000000", .maxWidth = 60},
                                                theme("/plus/btnBuy"), [this, alive] {
                                                    // Read at the moment of the tap, so the flag may be
                                                    // set after the button is built and cleared later.
                                                    if (!alive.expired() && buyActive_) openBuyView();
                                                });
    buyButton_ = buy.view;
    buyButton_->setPosition(-140, -30);
    buyButton_->setName("bankvault.plus.buy");
    buyActive_ = !isPlus;
    // With Plus already active the button is merely transparent; it is buyActive_ that makes its
    // taps do nothing.
    if (isPlus) buyButton_->setAlpha(0);
    kit::Utils::createTextOption(container_.get(), {.text = kit::S_(path + ".plus_basic_reward"), .size = 11,
                                                    .font = UiManager::getBoldFont(), .color = "FFFFFF", .x = -140,
                                                    .y = 50, .shadowColor = "000000", .maxWidth = 70});

    list_ = engine::widgets::ScrollView::create(container_.get(), {.left = -90, .top = -96, .width = 260,
                                                                   .height = 193, .scrollWidth = kContentWidth,
                                                                   .verticalLocked = true, .scrollBar = false});
    list_->setName("bankvault.plus.list");
    const nlohmann::json& summary = bankVaultManager->getPlusSummary();
    // A summary that is not an array leaves the list empty.
    if (summary.is_array()) {
        if (summary.size() > kMostCards)
            engine::log::warn("bank vault plus view: " + std::to_string(summary.size() - kMostCards) +
                              " rewards beyond the " + std::to_string(kMostCards) + " its list holds were dropped");
        double x = kFirstCardX;
        for (const nlohmann::json& reward : summary) {
            // Both rows grow together, so counting one is enough and equal indexes belong to the
            // same reward.
            if (plusCards_.size() == kMostCards) break;
            auto plus = std::make_shared<PlusRewardCard>(*list_->content(), tweens_, reward, true, isPlus);
            // The rows lie 100 apart, like the two content boards at -50 and 50.
            plus->view()->setPosition(x, 29);
            auto basic = std::make_shared<PlusRewardCard>(*list_->content(), tweens_, reward, false, isPlus);
            basic->view()->setPosition(x, 129);
            plusCards_.push_back(std::move(plus));
            basicCards_.push_back(std::move(basic));
            x += kCardStep;
        }
    }
    list_->measureContent();
    // A drag to the end leaves the last card as far in from the list's edge
    // as the first card starts, not flush on the clip.
    const engine::Bounds cards = list_->content()->childrenBounds();
    // Uses the left margin again on the right: cards reaching from 15 to 215 give a scroll width
    // of 230. Without cards, or without a left margin to copy, the width of 800 stays.
    if (!cards.isEmpty() && cards.xMin > 0) list_->setScrollWidth(cards.xMax + cards.xMin);
}

PlusView::~PlusView() { destroy(); }

void PlusView::openBuyView() {
    std::weak_ptr<int> alive = alive_;
    // buyView_ still holds a popup that was closed earlier. Its display objects go before the new
    // popup is built, so two never stand on screen together.
    if (buyView_) buyView_->destroyView();
    buyView_ = std::make_shared<PlusBuyView>(*parent_, tweens_, [this, alive] {
        if (!alive.expired()) paymentCallback();
    });
    // The popup is a sibling of the board, so it has to be raised above whatever else the parent
    // holds.
    buyView_->container()->toFront();
}

// Runs once a purchase is booked. The flag is cleared before the fade, so a tap during those 400
// ms cannot open the offer again.
void PlusView::paymentCallback() {
    buyActive_ = false;
    tweens_->to(buyButton_, {.alpha = 0, .timeMs = 400});
    std::weak_ptr<int> alive = alive_;
    // The wait lets the button's fade finish before the sound and the unlocking start.
    tweens_->timer(1000, [this, alive] {
        if (alive.expired()) return;
        soundManager->playSFX("oktober_notification");
        for (std::size_t i = 0; i < plusCards_.size(); ++i) {
            // Starts the cards 100 ms apart: the first after 100 ms, an eleventh after 1100.
            plusCards_[i]->activatePlus(100 * static_cast<std::int64_t>(i + 1));
        }
    });
}

// Slides the board out over the top edge, the opposite side from where it came in. It does not
// remove anything; onHidden, which may be empty, tells the caller that the slide is over.
void PlusView::hideView(std::function<void()> onHidden) {
    tweens_->to(container_, {.y = -kit::_screenHeight(), .timeMs = 1200, .easing = ease::inOutQuint,
                             .onComplete = [onHidden = std::move(onHidden)](engine::DisplayObject&) {
                                 if (onHidden) onHidden();
                             }});
}

// Also called by the destructor, so it may run twice. Cancelling comes first, so that no tween or
// timer of the group goes on working on the removed board.
void PlusView::destroy() {
    tweens_->cancelAll();
    container_->removeSelf();
}
