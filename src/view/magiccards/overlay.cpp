/*
 * Runs a showing of the scratch cards from opening to teardown. init builds the frame and asks the
 * card manager for a card, and showNextCard lays out its nine covered fields and flies it in. A
 * field scratched open reports to fieldRevealed; the third equal symbol, or the show-all control,
 * leads to revealAllFields, which uncovers the rest and sends the card out towards initWinOverlay.
 * These steps share card_, which showNextCard must fill before they run. Delayed work is tied to
 * the value of showing_, so init and destroy raise it to cut off callbacks left from before.
 */
#include "src/view/magiccards/overlay.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/magicCardManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/magiccards/field.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace ease = engine::easing;

namespace {

constexpr int kFieldCount = 9;
// Size plus gap is the pitch of the grid: 95 + 6 = 101 across and 60 + 6 = 66 down. kGridDown sets
// the whole grid below the card's centre.
constexpr double kFieldW = 95, kFieldH = 60, kFieldGap = 6, kGridDown = 48;
constexpr double kCoverW = 94, kCoverH = 59;
constexpr int kFlakes = 28;
// flipCard squeezes the card's xScale to 0.001 and widens it again; below this value the card
// counts as still turning and a new flip is refused.
constexpr double kEdgeOn = 0.98;

constexpr double kLabelMargin = 10;

kit::TextOption label(const std::string& text, double size, double y = 0) {
    return {.text = text, .size = size, .font = UiManager::getBoldFont(), .y = y};
}

// Hands back the button's view alone, so controls are placed, shown and hidden like any display
// object; the close and show-all handlers ask isVisible of that same view.
std::shared_ptr<engine::DisplayObject> button(const std::shared_ptr<engine::DisplayObject>& object,
                                              std::function<void()> onTap) {
    auto b = kit::TouchGroupButton::create(object, std::move(onTap));
    return b->view();
}

}  // namespace

// The value of showing_ is copied when the wrapper is made, not when it runs, so wrap only after
// init has raised the counter. A wrapper made in showing 3 does nothing once destroy has moved the
// counter to 4. The locked pointer also keeps the overlay alive while fn runs, which matters
// because fn usually holds a bare this.
std::function<void()> MagicCardsOverlay::guarded(std::function<void()> fn) {
    std::weak_ptr<Overlay> weak = weak_from_this();
    return [this, weak, showing = showing_, fn = std::move(fn)] {
        auto self = weak.lock();
        if (!self || showing_ != showing || isDestroyed()) return;
        fn();
    };
}

// Artwork is chosen by the card's set: with set "card2", "bg" becomes "magiccard2pack/bg". Before
// a card is held the first set is used.
std::string MagicCardsOverlay::setImage(const std::string& name) const {
    return "magic" + (card_ ? card_->cardSet : std::string("card1")) + "pack/" + name;
}

void MagicCardsOverlay::init(const OverlayParams& params) {
    googleAnalyticsManager->trackScreen("Scratchcard");
    BaseOverlay::init(params);
    // Must come before build, whose handlers are wrapped by guarded and would otherwise carry the
    // old number and never run.
    ++showing_;
    card_.reset();
    fields_.clear();
    revealing_ = false;
    frontUp_ = true;
    winsShown_ = 0;
    build();
    if (magicCardManager->getCardCount() > 0) {
        initCard();
    } else {
        engine::log::debug("no scratch card held: the overlay closes");
        close();
    }
}

void MagicCardsOverlay::build() {
    setDarkenerAlpha(0.8);
    present();
    walletContainer_ = kit::_newGrp();
    addToContent(walletContainer_);
    auto close = kit::_newImg("popup/btn_close");
    // The local image named close hides the method of that name, hence this->close() inside the
    // handler.
    closeBtn_ = button(close, guarded([this] {
        if (closeBtn_ && closeBtn_->isVisible()) this->close();
    }));
    closeBtn_->setName("magiccards.close");
    closeBtn_->setPosition(kit::_screenWidth() / 2 - 17, -kit::_screenHeight() / 2 + 17);
    closeBtn_->setVisible(false);
    addToContent(closeBtn_);
}

// Runs for the first card and again from moveStackToWallet for each further one. The close control
// appears after a second even if no card has been delivered by then.
void MagicCardsOverlay::initCard() {
    tweenGroup()->timer(kCloseAfterMs, guarded([this] { closeBtn_->setVisible(true); }));
    std::weak_ptr<Overlay> weak = weak_from_this();
    const auto showing = showing_;
    // guarded wraps only functions without arguments, so its checks are written out here for a
    // callback that receives the card.
    magicCardManager->getNextCard([this, weak, showing](const ScratchCard& card) {
        auto self = weak.lock();
        if (!self || showing_ != showing || isDestroyed()) return;
        showNextCard(card);
    });
}

// The flags are set back here as well as in init, because a second card arrives within the same
// showing, with revealing_ still true from the card before.
void MagicCardsOverlay::showNextCard(const ScratchCard& card) {
    card_ = card;
    revealing_ = false;
    frontUp_ = true;
    if (cardGrp_) cardGrp_->removeSelf();
    cardGrp_ = kit::_newGrp();
    cardGrp_->setName("magiccards.card");
    addToContent(cardGrp_);
    kit::_newImg(cardGrp_, setImage("bg"));
    grid_ = kit::_newGrp(cardGrp_);
    grid_->setY(kGridDown);
    fields_.clear();
    for (int k = 0; k < kFieldCount; ++k) {
        const int position = k + 1;
        // Symbols count from 1 and items from 0, so symbol 3 takes its amount from items[2]; a
        // symbol below 1 or beyond the items would index outside them.
        const int symbol = card_->fields[static_cast<std::size_t>(k)];
        auto field = ScratchField::create(
            {.set = card_->cardSet, .field = symbol, .winAmount = card_->items[static_cast<std::size_t>(symbol - 1)],
             .fields = kFlakes, .width = kCoverW, .height = kCoverH},
            tweenGroup(), guarded([this, position, symbol] { fieldRevealed(position, symbol, false, false); }));
        // Fields fill row by row around the grid's centre: k = 0 lands at (-101, -66), k = 4 at
        // (0, 0) and k = 8 at (101, 66).
        const int c = k % 3, r = k / 3;
        field->view()->setPosition((c - 1) * (kFieldW + kFieldGap), (r - 1) * (kFieldH + kFieldGap));
        field->view()->setName("magiccards.field" + std::to_string(position));
        grid_->insert(field->view());
        fields_.push_back(field);
    }

    auto showAll = kit::_newGrp();
    kit::_newImg(showAll, "magiccards/btn_showall");
    kit::Utils::createTextOption(showAll.get(), label(kit::S_("scratchcards.showall"), 11));
    showAll_ = button(showAll, guarded([this] {
        if (!showAll_ || !showAll_->isVisible() || revealing_) return;
        soundManager->playSFX("mark3");
        revealAllFields(false);
    }));
    showAll_->setName("magiccards.showall");
    // On the right of the header plate, its end well inside the plate's.
    showAll_->setPosition(110, -100);
    cardGrp_->insert(showAll_);
    tweenIn();
}

// Two tweens share the card: the scale is settled at 800 ms, while the slide and turn run from 100
// to 1600 ms. The side controls come in at 800 ms, so the card is still gliding to rest when they
// appear.
void MagicCardsOverlay::tweenIn() {
    const double pX = kit::Utils::isTablet() || kit::Utils::isiPhone4() ? 40 : 0;
    cardGrp_->setPosition(3 * kit::_screenCenterX(), 0);
    cardGrp_->setScale(1.6, 1.6);
    cardGrp_->setRotation(-30);
    tweenGroup()->to(cardGrp_, {.xScale = 1, .yScale = 1, .timeMs = 800, .easing = ease::inBack});
    tweenGroup()->to(cardGrp_, {.x = pX, .y = 0, .rotation = 0, .timeMs = 1500, .delayMs = 100, .easing = ease::outExpo});
    soundManager->playSFX("flipcard");
    tweenGroup()->timer(800, guarded([this] { onCardTweenIn(); }));
}

void MagicCardsOverlay::onCardTweenIn() {
    initFlipCardButton();
    initCardStackUI();
}

// Each call recounts the open fields showing this symbol, so with symbol 5 open at positions 2 and
// 6, scratching position 9 gives same = 3 and starts the full reveal. The flag all marks calls
// made from revealAllFields itself, which must not start it again.
void MagicCardsOverlay::fieldRevealed(int position, int symbol, bool all, bool noGlow) {
    if (!card_ || position < 1 || position > kFieldCount) return;
    card_->revealed[static_cast<std::size_t>(position - 1)] = true;
    int same = 0;
    for (int k = 1; k <= kFieldCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (!card_->revealed[i] || card_->fields[i] != symbol) continue;
        if (!noGlow) fields_[i]->glow();
        fields_[i]->showNumbers();
        ++same;
    }
    // Only the winning symbol stands three times: the card shows itself.
    if (same == 3 && !all) revealAllFields(true);
}

// Reached in two ways. After a third match noGlow is true: the three fields already glow, the
// others only show their amounts, and the covers stay 400 ms longer. From the show-all control it
// is false, and everything glows and is uncovered at once.
void MagicCardsOverlay::revealAllFields(bool noGlow) {
    if (revealing_ || !card_) return;
    // Set before the loop, so that a second request, by tap or by match, returns at the top and
    // the timers below are started once per card.
    revealing_ = true;
    closeBtn_->setVisible(false);
    if (showAll_) showAll_->setVisible(false);
    for (int k = 1; k <= kFieldCount; ++k) fieldRevealed(k, card_->fields[static_cast<std::size_t>(k - 1)], true, noGlow);
    auto clearAll = [this] {
        for (const auto& field : fields_) field->clear();
    };
    if (noGlow) {
        tweenGroup()->timer(kCoversOffMs, guarded(clearAll));
    } else {
        clearAll();
    }
    // Counted from the start of the reveal: covers are off by 400 ms at the latest, the winning
    // fields light up at 600 and the card leaves at 1400. Keep that order if the constants change,
    // or the highlight would fall on covered fields.
    tweenGroup()->timer(kHighlightMs, guarded([this] {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (card_->fields[i] == card_->winItem) fields_[i]->highlight();
        }
        soundManager->playSFX("unlock_game");
    }));
    tweenGroup()->timer(kOutMs, guarded([this] { tweenOutCard(); }));
}

void MagicCardsOverlay::tweenOutCard() {
    // Out of sight the counter and the paytable control are hidden too, so
    // that nothing off the screen takes a touch.
    auto hide = [](engine::DisplayObject& gone) { gone.setVisible(false); };
    if (counterGrp_) {
        tweenGroup()->to(counterGrp_, {.y = -kit::_screenHeight() / 2 - 200, .timeMs = 500, .easing = ease::inBack,
                                       .onComplete = hide});
    }
    if (flipGrp_) {
        tweenGroup()->to(flipGrp_, {.x = -kit::_screenWidth() / 2 - 200, .timeMs = 500, .easing = ease::inBack,
                                    .onComplete = hide});
    }
    // The local copy keeps this card's group alive until its flight ends, and lets the end handler
    // clear cardGrp_ only if it still holds the same group.
    auto card = cardGrp_;
    tweenGroup()->to(card, {.x = -500, .y = -500, .alpha = 0, .xScale = 0.01, .yScale = 0.01, .rotation = -40,
                            .timeMs = 1000, .easing = ease::inBack,
                            .onComplete = [done = guarded([this, card] {
                                card->removeSelf();
                                if (cardGrp_ == card) cardGrp_.reset();
                                initWinOverlay();
                            })](engine::DisplayObject&) { done(); }});
}

// Built anew for each card, which also brings the icon and label back to the front side, matching
// the frontUp_ that showNextCard has set.
void MagicCardsOverlay::initFlipCardButton() {
    if (flipGrp_) flipGrp_->removeSelf();
    flipGrp_ = kit::_newGrp();
    auto face = kit::_newGrp();
    auto plate = kit::_newImg(face, "magiccards/bg_info");
    flipIconFront_ = kit::_newImg(face, "magiccards/ico_info");
    flipIconBack_ = kit::_newImg(face, "magiccards/ico_info_back");
    flipIconFront_->setY(-12);
    flipIconBack_->setY(-12);
    flipIconBack_->setVisible(false);
    flipLabel_ = kit::Utils::createTextOption(face.get(), label(kit::S_("scratchcards.paytable"), 10, 16));
    // The label keeps a margin inside its plate, whichever of its texts it shows.
    kit::Utils::scaleText(*flipLabel_, plate->width() - kLabelMargin);
    flipBtn_ = button(face, guarded([this] { flipCard(); }));
    flipBtn_->setName("magiccards.paytable");
    flipGrp_->insert(flipBtn_);
    addToContent(flipGrp_);
    const double left = -kit::_screenWidth() / 2;
    flipGrp_->setPosition(left - 100, 0);
    tweenGroup()->to(flipGrp_, {.x = left + 45, .timeMs = 300, .easing = ease::outQuad});
}

void MagicCardsOverlay::flipCard() {
    // The close control doubles as a sign that the card is open to play: it is hidden for the
    // first second and again once the reveal starts.
    if (!cardGrp_ || !closeBtn_->isVisible() || revealing_ || cardGrp_->xScale() < kEdgeOn) return;
    tweenGroup()->to(cardGrp_, {.xScale = 0.001, .timeMs = 200});
    tweenGroup()->to(cardGrp_, {.xScale = 1, .timeMs = 200, .delayMs = 200});
    frontUp_ = !frontUp_;
    flipIconFront_->setVisible(frontUp_);
    flipIconBack_->setVisible(!frontUp_);
    if (!frontUp_) {
        flipLabel_->setText(kit::S_("scratchcards.play"));
        createCardBack();
        cardBack_->setVisible(false);
        // The side is asked again when the timer runs, since another flip may have been accepted
        // in between; a late timer then leaves the faces alone. The back appears at 300 ms, while
        // the card is widening again.
        tweenGroup()->timer(300, guarded([this] {
            if (frontUp_ || !cardBack_) return;
            cardBack_->setVisible(true);
            grid_->setVisible(false);
            if (showAll_) showAll_->setVisible(false);
        }));
    } else {
        flipLabel_->setText(kit::S_("scratchcards.paytable"));
        // At 200 ms the card is at its narrowest, so the exchange of faces is hardly seen.
        // Show-all stays hidden if a reveal has begun meanwhile.
        tweenGroup()->timer(200, guarded([this] {
            if (!frontUp_) return;
            if (cardBack_) cardBack_->removeSelf();
            cardBack_.reset();
            grid_->setVisible(true);
            if (showAll_ && !revealing_) showAll_->setVisible(true);
        }));
    }
}

void MagicCardsOverlay::createCardBack() {
    if (cardBack_) cardBack_->removeSelf();
    cardBack_ = kit::_newGrp(cardGrp_);
    cardBack_->setName("magiccards.back");
    kit::_newImg(cardBack_, setImage("back"));
    kit::TextOption rules = label(kit::S_("scratchcards.rulestext"), 11, -110);
    rules.maxAreaWidth = 250;
    kit::Utils::createTextOption(cardBack_.get(), rules);
    for (int i = 1; i <= 7; ++i) {
        // Amounts climb from the bottom in steps of 25: symbol 1 stands at y = 129 and symbol 7 at
        // y = -21. They need card_ and seven entries in its items.
        kit::TextOption amount = label(kit::Utils::formatNumber(card_->items[static_cast<std::size_t>(i - 1)]), 13,
                                       154 - 25.0 * i);
        amount.x = 65;
        amount.shadowColor = "000000";
        kit::Utils::createTextOption(cardBack_.get(), amount);
    }
}

void MagicCardsOverlay::initCardStackUI() {
    if (counterGrp_) counterGrp_->removeSelf();
    counterGrp_ = kit::_newGrp();
    kit::_newImg(counterGrp_, "magiccards/bg_mycards");
    counterText_ = kit::Utils::createTextOption(counterGrp_.get(),
                                                label(std::to_string(magicCardManager->getCardCount()), 18, -6));
    kit::Utils::createTextOption(counterGrp_.get(), label(kit::S_("scratchcards.mycards"), 9, 14));
    addToContent(counterGrp_);
    const double top = -kit::_screenHeight() / 2;
    counterGrp_->setPosition(-kit::_screenWidth() / 2 + 45, top - 100);
    // Below the dimmed top bar, whose back button and level it would cover.
    tweenGroup()->to(counterGrp_, {.y = top + 72, .timeMs = 400, .easing = ease::outQuad});
}

// The counter is raised first, so pending callbacks find a different number and leave the released
// members alone. The wallet goes back to the bar before its container is let go, and the base
// class is torn down last.
void MagicCardsOverlay::destroy() {
    ++showing_;
    returnWallet();
    removeWinGroup();
    fields_.clear();
    cardGrp_.reset();
    grid_.reset();
    cardBack_.reset();
    walletContainer_.reset();
    flipGrp_.reset();
    counterGrp_.reset();
    closeBtn_.reset();
    showAll_.reset();
    flipBtn_.reset();
    flipIconFront_.reset();
    flipIconBack_.reset();
    flipLabel_.reset();
    counterText_.reset();
    card_.reset();
    BaseOverlay::destroy();
}

void registerMagicCardsOverlay(OverlayRegistry& registry) {
    // Each call of the factory makes a new overlay, held by shared_ptr as weak_from_this in
    // guarded requires.
    registry.add(MagicCardsOverlay::kName, [] { return std::make_shared<MagicCardsOverlay>(); });
}
