/*
 * Builds the info tab from top to bottom: a strip of five cards, three benefit blocks and the
 * shared rank table. Each part draws at the y it is given and returns the height it used, which
 * places the next one. Card changes, by timer or by touch, all go through switchTo, which moves
 * the highlight, the indicator and the description together. The timers and fades live in one
 * tween group that exists from build to release.
 */
#include "src/view/loyalty/views/infoview.h"

#include <algorithm>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/loyalty/components/loyaltyList.h"
#include "src/view/loyalty/screenKit.h"
#include "src/view/loyalty/views/stateview.h"
#include "utils/kit/Globals.h"

namespace {
// The strip holds the cards and their indicator with little room to spare,
// so the chosen card's description still shows on the tab's first screen.
constexpr double kInfoGap = 12, kCardStep = 110, kCardGap = 10, kStripHeight = 150, kIconBox = 90;

std::string cardText(int n) { return kit::S_("loyalty.infoview_card" + std::to_string(n)); }
std::string benefitSlug(int n, const char* part) {
    return "loyalty.infoview_benefit" + std::to_string(n) + "_" + part;
}
}  // namespace

LoyaltyInfoView::~LoyaltyInfoView() { release(); }

double LoyaltyInfoView::build(engine::Group& content) {
    tweens_ = TWEEN->createTweenGroup();
    current_ = 0;
    double y = kInfoGap;
    y += buildCarousel(content, y) + kInfoGap;
    y += buildBenefits(content, y) + kInfoGap;
    y += loyaltyRankTable(content, y, width(), list_);
    // Has to come after the carousel, whose cards and indicator it animates. current_ is still 0
    // here, so card 1 counts as a change: it fades in and the first turn is timed.
    switchTo(1, true);
    return y;
}

double LoyaltyInfoView::buildCarousel(engine::Group& content, double y) {
    const double start = y;
    y += loyaltyscreen::titleBar(content, kit::S_("loyalty.infoview_title_howitworks"), width(), y, true);
    auto divider = kit::_newImg(&content, "loyalty/divider_top");
    divider->setY(y);
    const double middle = y + kStripHeight / 2 - 15;
    // Five cards side by side between the ends of the dividers that frame
    // them, also on a narrow screen: cards too wide for that are made smaller.
    const double rowWidth = std::min(divider->width() > 0 ? divider->width() : width(), width() - 20);
    double step = kCardStep, scale = 1;
    for (int n = 1; n <= kCards; ++n) {
        auto card = kit::_newGrp(&content);
        card->setName("loyalty.info.card" + std::to_string(n));
        auto off = kit::_newImg(card, "loyalty/card" + std::to_string(n) + "_off");
        if (n == 1 && off->width() > 0) {
            // The first card's width sets the scale and step for all five. With a row of 380 and
            // cards 90 wide, fitted is (380 - 40) / 5 = 68, the scale about 0.76 and the step 78,
            // so the outer cards end exactly at 190 on either side.
            const double fitted = (rowWidth - kCardGap * (kCards - 1)) / kCards;
            scale = std::min(1.0, fitted / off->width());
            step = std::min(kCardStep, off->width() * scale + kCardGap);
        }
        card->setScale(scale, scale);
        card->setPosition((n - 3) * step, middle);
        auto on = kit::_newImg(card, "loyalty/card" + std::to_string(n) + "_on");
        on->setAlpha(0);
        // A touch on a card stops the turning for the rest of the tab's life.
        card->addTouchListener([this, n](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::Began) switchTo(n, false);
            return true;
        });
        cards_[n - 1] = card;
    }
    indicator_ = kit::_newImg(&content, "loyalty/indicator");
    indicator_->setPosition(cards_[0]->x(), middle + 70);
    kit::_newImg(&content, "loyalty/divider_bottom")->setY(y + kStripHeight);
    description_ = loyaltyscreen::text(content, cardText(1), 13, y + kStripHeight + 30, width() - 40);
    return y + kStripHeight + 60 - start;
}

// Any pending turn is stopped before anything else, so at most one is waiting, and a touch on the
// card already shown still ends the turning although nothing fades. The timer wraps around: after
// card 5 comes 5 % 5 + 1 = 1. Without a tween group, that is before build or after release, the
// call does nothing.
void LoyaltyInfoView::switchTo(int cardNr, bool autoSwitch) {
    if (!tweens_ || cardNr < 1 || cardNr > kCards) return;
    tweens_->stopIdTimer("turn");
    const int previous = current_;
    current_ = cardNr;
    if (autoSwitch)
        tweens_->timerId("turn", kTurnMs, [this] { switchTo(current_ % kCards + 1, true); });
    if (previous == cardNr) return;
    for (int n = 1; n <= kCards; ++n) {
        // The lit image is the last child because the carousel inserts it after the unlit one;
        // another child added behind it would be faded instead.
        auto on = cards_[n - 1]->children().back();
        tweens_->cancel(on);
        tweens_->to(on, {.alpha = n == cardNr ? 1.0 : 0.0, .timeMs = kFadeMs});
    }
    tweens_->cancel(indicator_);
    tweens_->to(indicator_, {.x = cards_[cardNr - 1]->x(), .timeMs = kFadeMs});
    description_->setText(cardText(cardNr));
}

double LoyaltyInfoView::buildBenefits(engine::Group& content, double y) {
    const double start = y, w = width();
    y += loyaltyscreen::titleBar(content, kit::S_("loyalty.infoview_title_benefits"), w, y, true);
    auto sub = loyaltyscreen::text(content, kit::S_("loyalty.infoview_benefits_info"), 13, 0, w - 20);
    sub->group()->setY(y + kInfoGap + sub->getHeight() / 2);
    y += sub->getHeight() + 2 * kInfoGap;
    for (int n = 1; n <= 3; ++n) {
        y += loyaltyscreen::titleBar(content, kit::S_(benefitSlug(n, "title")), w, y, true);
        auto box = kit::_newGrp(&content);
        box->setY(y);
        auto icon = kit::_newImg(box, "loyalty/benefit_info_ico_" + std::to_string(n));
        double rowsHeight = 0;
        for (const char* row : {"info1", "info2", "info3"}) {
            const std::string text = kit::S_(benefitSlug(n, row));
            if (text.empty() && std::string(row) != "info1") continue;
            auto line = loyaltyscreen::text(*box, text, 12, 0, w - kIconBox - 20);
            // The text column is w - 110 wide and shifted by 45: at a width of 390 it runs from
            // -95 to 185, clear of the icon's box, which ends at -105.
            line->group()->setPosition(kIconBox / 2, rowsHeight + line->getHeight() / 2 + 6);
            rowsHeight += line->getHeight() + 6;
        }
        // At least as tall as the icon.
        const double height = std::max(rowsHeight + 6, std::max(icon->height(), kIconBox));
        icon->setPosition(-w / 2 + kIconBox / 2, height / 2);
        y += height + kInfoGap;
    }
    return y - start;
}

// Runs on each destroy and from this class's own destructor, because the base destructor can no
// longer reach the override. The tweens go first, since the turn timer and the fades work on the
// members dropped after them. The null checks allow repeated calls.
void LoyaltyInfoView::release() {
    if (tweens_) tweens_->cancelAll();
    tweens_.reset();
    if (list_) list_->destroy();
    list_.reset();
    cards_ = {};
    indicator_.reset();
    description_.reset();
    current_ = 0;
}
