/*
 * Builds the tutorial's full-screen steps and the starter offer, and registers a factory for each
 * under its module name. The plain steps share one class and differ only in the data from steps():
 * a text, a button and what the button does. The offer combines tutorialManager's prices and offer
 * settings with the shop's items, and refreshes itself from a store callback and a one-second
 * timer. Those callbacks hold the screen weakly and do nothing to it once it is gone. A purchase
 * that succeeds closes the offer.
 */
#include "src/view/welcome-flow/stepScreens.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/shopmanager/ShopRecords.h"
#include "src/manager/tweenManager.h"
#include "src/manager/tutorialManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/welcome-flow/components/Plate.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

// A message wraps within this width: its plate stays a plate, not a band.
constexpr double kTextWidth = 320;
// From the text's centre to the button's: they sit at -30 and 30.
constexpr double kButtonGap = 60;
// Added on each of the four sides, so a plate is 40 wider and higher than its content.
constexpr double kPlatePad = 20;
constexpr const char* kContext = "starter offer";

// The lobby steps: the screen closes (reporting its step) and the next
// step is evaluated at once.
void closeAndGoOn() {
    // Hidden first: hideOverlay() names no screen, so after nextStep() it could take away one that
    // the new step has just opened.
    uiManager->hideOverlay();
    tutorialManager->nextStep();
}

// The back-to-lobby step: the starter offer waits for the lobby's entry.
void backToLobby() {
    uiManager->hideOverlay();
    tutorialManager->nextStep(true);
    uiManager->historyBack(true);
}

std::shared_ptr<kit::TextObject> addLine(engine::Group* group, const std::string& text, double y, double size) {
    return kit::Utils::createTextOption(group, {.text = text, .size = size, .y = y,
                                                .maxAreaWidth = kTextWidth});
}

// The plate under a step's message, from its text's top to its button's
// bottom, as wide as the wider of them.
void plateUnder(engine::Group& group, const kit::TextObject& text, const kit::Interface::TextButton& button) {
    // Worked example: a text 200 by 20 at y -30 spans -40 to -20, a button 150 by 40 at y 30 spans
    // 10 to 50. Together they span -40 to 50, so the plate is centred on y 5 and measures 240 by
    // 130. Without a button the text alone sets the size.
    const double textY = text.group()->y();
    double top = textY - text.getHeight() / 2, bottom = textY + text.getHeight() / 2;
    double width = std::min(text.getWidth(), kTextWidth);
    if (button.view && button.background) {
        const double h = button.background->height(), w = button.background->width();
        top = std::min(top, button.view->y() - h / 2);
        bottom = std::max(bottom, button.view->y() + h / 2);
        width = std::max(width, w);
    }
    welcomeflow::addPlate(group, 0, (top + bottom) / 2, width + 2 * kPlatePad, bottom - top + 2 * kPlatePad);
}

// The values follow the field order of Step: module, view name, text slug, button slug, action.
// The module is the key the screen is registered under, so it has to match the name the screen is
// opened by.
std::vector<WelcomeStepScreen::Step> steps() {
    return {
        {"src.view.welcome-flow.intro", "welcomeflow.intro", "welcomeflow.intro_text", "welcomeflow.intro_button",
         closeAndGoOn},
        {"src.view.welcome-flow.welcome-bonus", "welcomeflow.welcomebonus", "welcomeflow.welcomebonus_text",
         "welcomeflow.welcomebonus_button", closeAndGoOn},
        {"src.view.welcome-flow.magic-bonus-collect", "welcomeflow.magicbonuscollect",
         "welcomeflow.magicbonus_collect_text", "welcomeflow.magicbonus_collect_button", closeAndGoOn},
        {"src.view.welcome-flow.magic-bonus-complete", "welcomeflow.magicbonuscomplete",
         "welcomeflow.magicbonus_complete_text", "welcomeflow.magicbonus_complete_button", closeAndGoOn},
        {"src.view.welcome-flow.game-select", "welcomeflow.gameselect", "welcomeflow.gameselect_text",
         "welcomeflow.gameselect_button", closeAndGoOn},
        {"src.view.welcome-flow.back-to-lobby", "welcomeflow.backtolobby", "welcomeflow.backtolobby_text",
         "welcomeflow.backtolobby_button", backToLobby},
    };
}

}  // namespace

void WelcomeStepScreen::init(const OverlayParams& params) {
    setDarkenerAlpha(0.7);
    BaseOverlay::init(params);
    auto* group = content().get();
    group->setName(step_.name);
    auto text = addLine(group, kit::S_(step_.textSlug), -kButtonGap / 2, 16);
    // The button keeps its own copy of the action, so pressing it does not reach into the screen,
    // which the action itself closes.
    auto button = kit::Interface::createPositiveButton(group, kit::S_(step_.buttonSlug), [onButton = step_.onButton] {
        if (onButton) onButton();
    });
    if (button.view) {
        button.view->setName(step_.name + ".button");
        button.view->setY(kButtonGap / 2);
    }
    // The plate can come last, when the sizes of text and button are known, because addPlate()
    // puts it behind them.
    if (text) plateUnder(*group, *text, button);
    present();
}

void StarterOfferScreen::init(const OverlayParams& params) {
    setDarkenerAlpha(0.8);
    BaseOverlay::init(params);
    // Purchase state and price texts start afresh with each init(), so showPrices() does not write
    // to the buttons of an earlier build.
    buying_ = false;
    prices_.clear();
    auto* group = content().get();
    group->setName("welcomeflow.starteroffer");
    welcomeflow::addPlate(*group, 0, kPlateY, kPlateWidth, kPlateHeight);
    // The plate spans -110 to 130, which puts the title at -88 and the countdown at -64. The cards
    // start at -25; being 164 wide and centred on -88 and 88, they leave 12 between them. A change
    // to one of these sizes has to keep that fit.
    const double top = kPlateY - kPlateHeight / 2;
    double y = top + 22;
    addLine(group, kit::S_("welcomeflow.starteroffer_welcome"), y, 16);
    y += 24;
    countdown_ = kit::Utils::createTextOption(group, {.text = "00:00:00", .size = 16, .y = y});
    countdown_->group()->setName("welcomeflow.starteroffer.countdown");
    addPack(*group, "small", -kPackGap);
    addPack(*group, "large", kPackGap);
    auto close = kit::Interface::createCloseButton(group, [] { uiManager->hideOverlay(); });
    if (close.view) {
        close.view->setName("welcomeflow.starteroffer.close");
        close.view->setPosition(kPlateWidth / 2 - 6, top + 6);
    }
    // The store may answer after the screen was built: the buttons show its
    // prices then instead of the stand-in.
    std::weak_ptr<Overlay> weak = weak_from_this();
    // Asked for after both addPack() calls, so prices_ is filled even if the answer comes at once.
    // The screen may still be held somewhere after it was destroyed, hence the isDestroyed() check
    // besides the lock.
    tutorialManager->loadProduct([weak] {
        auto self = std::dynamic_pointer_cast<StarterOfferScreen>(weak.lock());
        if (self && !self->isDestroyed()) self->showPrices();
    });
    // Ticked once by hand, or the zeros would stand there for the first second. If the offer is
    // already over, the timer started below stops itself at its first tick.
    tickCountdown();
    tweenGroup()->timerId(kCountdownTimer, 1000, [weak] {
        auto self = std::dynamic_pointer_cast<StarterOfferScreen>(weak.lock());
        if (self && !self->isDestroyed()) self->tickCountdown();
    }, 0);
    present();
}

// One pack's card: what the server's shop item holds (its chips, and what
// they were before the offer) over the pack's own price button.
void StarterOfferScreen::addPack(engine::Group& group, const std::string& pack, double x) {
    auto card = engine::RoundedRect::create(&group, x, kPackY, kPackWidth, kPackHeight, 8);
    card->setFillColor(0.3, 0.14, 0.45);
    card->setStroke(engine::Color{0.93, 0.73, 0.3, 1}, 1);
    const nlohmann::json offer = pack == "large" ? tutorialManager->getOfferLarge() : tutorialManager->getOfferSmall();
    // Server configuration: a slug that is not text reads as none.
    const std::string slug = engine::json::getString(offer, "shop_item_slug", "", kContext);
    // With no slug or no matching item the card stays without amounts, but it still gets its price
    // button.
    const auto* item = slug.empty() ? nullptr : shopManager->getEventShopItemBySlug(slug);
    const std::string name = std::string("welcomeflow.starteroffer.") + pack;
    if (!item) {
        engine::log::warn("starter offer: the " + pack + " pack's shop item \"" + slug + "\" is not in the shop data");
    } else {
        auto amount = kit::Utils::createTextOption(
            &group, {.text = kit::Utils::formatNumber(item->amount), .size = 20, .font = UiBlockers::getBoldFont(),
                     .color = kit::ColorSpec("FFD24A"), .y = kPackY - 30, .maxWidth = kPackWidth - 46});
        amount->group()->setName(name + ".amount");
        const double chip = amount->getHeight();
        auto icon = kit::_newImg(&group, "common-v2/ico_chip");
        icon->setWidth(chip);
        icon->setHeight(chip);
        // Amount, a gap of 4 and the chip are centred on the card as one row, which needs the
        // amount's measured width. For x -88, an amount 60 wide and a chip of 20, the row is 84
        // wide and starts at -130; the amount is centred on -100 and the chip on -56.
        const double left = x - (amount->getWidth() + 4 + chip) / 2;
        amount->group()->setX(left + amount->getWidth() / 2);
        icon->setPosition(left + amount->getWidth() + 4 + chip / 2, kPackY - 30);
        // The old amount appears only when there is one and it differs from the present one.
        if (item->wasAmount > 0 && item->wasAmount != item->amount) {
            auto was = kit::Utils::createTextOption(
                &group, {.text = kit::Utils::formatNumber(item->wasAmount), .size = 12,
                         .color = kit::ColorSpec("BBBBBB"), .x = x, .y = kPackY - 8});
            was->group()->setName(name + ".was");
            // Struck through: the amount the pack had before the offer.
            auto strike = engine::Line::create(&group, x - was->getWidth() / 2 - 2, kPackY - 8,
                                               x + was->getWidth() / 2 + 2, kPackY - 8);
            strike->setStrokeColor(0.9, 0.2, 0.2);
            strike->setStrokeWidth(1.5);
        }
    }
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto button = kit::Interface::createPositiveButton(&group, price(pack), [weak, pack] {
        if (auto self = std::dynamic_pointer_cast<StarterOfferScreen>(weak.lock())) self->buy(pack);
    });
    if (button.view) {
        button.view->setName(name);
        button.view->setPosition(x, kPackY + kPackHeight / 2 - 30);
        // Two packs side by side: the button keeps inside its card.
        if (button.background && button.background->width() > kPackWidth - 16) {
            // The button may take 148 of the card's 164. One 185 wide is scaled by 0.8 in both
            // directions, which keeps its shape.
            const double fit = (kPackWidth - 16) / button.background->width();
            button.view->setScale(fit, fit);
        }
    }
    // Kept in pairs so that showPrices() can ask for each pack's price again. The text may be
    // null, which showPrices() checks.
    prices_.push_back({pack, button.textfield});
}

// Any name other than "large" counts as the small pack, as in addPack().
std::string StarterOfferScreen::price(const std::string& pack) {
    return pack == "large" ? tutorialManager->getProductPriceLarge() : tutorialManager->getProductPriceSmall();
}

void StarterOfferScreen::showPrices() {
    for (const auto& [pack, text] : prices_) {
        if (text) text->setText(price(pack));
    }
}

void StarterOfferScreen::tickCountdown() {
    if (!countdown_) return;
    // The offer's end is compared with the server's time, not the device's. With an end of 5000, a
    // server time of 4940 leaves 60; from 5000 on the clock stays at zero and the timer stops.
    const auto left = tutorialManager->getStartPackOfferCountDown() - dataManager->getServerTime();
    countdown_->setText(left > 0 ? kit::Utils::timeToClock(left) : "00:00:00");
    if (left <= 0) tweenGroup()->stopIdTimer(kCountdownTimer);
}

void StarterOfferScreen::buy(const std::string& pack) {
    // One purchase at a time: a second tap while the store works does nothing.
    if (buying_) return;
    // Set before the call, so a result that arrives at once can clear it again. isBusy() reports
    // it meanwhile.
    buying_ = true;
    std::weak_ptr<Overlay> weak = weak_from_this();
    // No result means the pack was bought; a number means the purchase ended otherwise, and the
    // screen stays open for another try. The end is logged even if the screen has gone. The
    // overlay is hidden only while it is still this one, since hideOverlay() would otherwise close
    // another screen.
    tutorialManager->purchase(pack, [weak, pack](std::optional<int> result) {
        engine::log::info("starter offer: the " + pack + " pack's purchase ended" +
                          (result ? " with " + std::to_string(*result) : " booked"));
        auto self = std::dynamic_pointer_cast<StarterOfferScreen>(weak.lock());
        if (!self || self->isDestroyed()) return;
        self->buying_ = false;
        // A bought pack ends the offer: the screen goes with it.
        if (!result && uiManager->getCurrentOverlay() == self) uiManager->hideOverlay();
    });
}

void registerWelcomeFlowScreens(OverlayRegistry& registry) {
    // The list lives only as long as this loop, so each factory captures a copy of its step and
    // builds a new screen from it at every call.
    for (auto& step : steps()) {
        const std::string module = step.module;
        registry.add(module, [step] { return std::make_shared<WelcomeStepScreen>(step); });
    }
    registry.add(StarterOfferScreen::kModule, [] { return std::make_shared<StarterOfferScreen>(); });
}
