/*
 * Draws the insurance overlays: InsuranceOverlay shows either the running insurance or an offer to
 * buy one, and InsuranceInfoOverlay shows the active look alone. Both build on frame() and
 * activeBody(). InsuranceOverlay::present() clears the buy state, picks the body and closes the
 * overlay again when there is neither an insurance nor an offer. The offer's buy button comes
 * last, once the store reports the product as loaded, and its tap goes on to insuranceManager.
 */
#include "src/view/insurance/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/FillEffect.h"
#include "engine/transition/Easing.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/insurance/InsuranceLinks.h"
#include "src/view/insurance/insuranceManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using namespace kit;
using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kContext = "insurance";

std::shared_ptr<TextObject> line(engine::Group& parent, const std::string& text, double y, double size) {
    TextOption o;
    o.text = text;
    o.size = size;
    o.y = y;
    o.maxAreaWidth = 300;
    o.color = "ffffff";
    return Utils::createTextOption(&parent, o);
}

// A gloss drawn additively inside `mask`, parked left of the shape it shines on.
std::shared_ptr<engine::DisplayObject> maskedGloss(engine::Group& parent, const char* mask) {
    auto masked = _newGrp(&parent);
    // The mask sits on the group and not on the gloss, so it stays in place while the gloss moves
    // through it. Without a mask file the gloss is drawn unmasked.
    if (auto file = assetManager->getAssetMask(mask)) file->applyTo(*masked);
    auto gloss = _newImg(masked, InsuranceOverlay::kGloss);
    gloss->setName(InsuranceOverlay::kGloss);
    engine::setBlendMode(*gloss, engine::BlendMode::Add);
    gloss->setX(-InsuranceOverlay::kGlossTravel);
    return gloss;
}

// Crosses once in 2000 ms; the next crossing starts a random 3 to 8 s after
// this one started. Everything runs on the overlay's tween group, so closing
// the overlay ends the sweeps.
void sweep(const std::weak_ptr<TweenGroup>& group, const std::weak_ptr<engine::DisplayObject>& weakGloss) {
    // The timer below holds only weak pointers, so a waiting sweep keeps neither the group nor the
    // picture alive. Once either is gone, the chain stops here.
    auto tweens = group.lock();
    auto gloss = weakGloss.lock();
    if (!tweens || !gloss) return;
    // The last crossing left the gloss on the right, so each one begins by putting it back on the
    // left.
    gloss->setX(-InsuranceOverlay::kGlossTravel);
    tweens->to(gloss, {.x = InsuranceOverlay::kGlossTravel, .timeMs = InsuranceOverlay::kSweepMs,
                       .easing = engine::easing::outQuad});
    // The timer starts together with the 2000 ms crossing, so a pause of 3 to 8 s leaves the gloss
    // at rest for 1 to 6 s.
    tweens->timer(_random(InsuranceOverlay::kSweepPauseMinMs, InsuranceOverlay::kSweepPauseMaxMs),
                  [group, weakGloss] { sweep(group, weakGloss); });
}

void sweepAfter(const std::shared_ptr<TweenGroup>& tweens, const std::shared_ptr<engine::DisplayObject>& gloss,
                std::int64_t delayMs) {
    std::weak_ptr<TweenGroup> group = tweens;
    std::weak_ptr<engine::DisplayObject> weakGloss = gloss;
    // Without a delay the first crossing starts inside this call, not on a later timer tick.
    if (delayMs <= 0) return sweep(group, weakGloss);
    tweens->timer(delayMs, [group, weakGloss] { sweep(group, weakGloss); });
}

// The panel, its headline and the close button, in both states.
std::shared_ptr<engine::DisplayObject> frame(engine::Group& group) {
    auto panel = _newImg(&group, "insurance/overlay/bg");
    // The panel takes taps and swallows them; otherwise a tap on it could count as one on the
    // background, which closes the overlay.
    panel->setHitTestable(true);
    panel->addTapListener([](const engine::TapEvent&) { return true; });
    Anim::bounce(panel, 1.2);
    auto gloss = maskedGloss(group, "insurance/overlay/bg_mask");
    // The headline is a picture for each language: the short locale "en" needs an asset named
    // "insurance/overlay/headline_en".
    auto headline = _newImg(&group, "insurance/overlay/headline_" + localizationManager->getLocaleShort());
    headline->setY(-100);
    Anim::bounce(headline, 1.5);
    auto close = Interface::createCloseButton(&group, [] { uiManager->hideOverlay(); }, "common-v2/buttons/btn_close");
    close.view->setName("insurance.close");
    close.view->setPosition(185, -115);
    // Handed back so that the caller decides about the sweep: InsuranceOverlay starts it, while
    // InsuranceInfoOverlay leaves the gloss parked.
    return gloss;
}

// The active insurance's headline, time left (when opened) and charges, from y on.
void activeLines(engine::Group& group, double y) {
    // The offsets count from y: activeBody() passes 50, which puts the lines at 50, 80 and 102.
    line(group, S_("insurance.overlay_active_text1"), y, 16);
    line(group, S_("insurance.overlay_active_text2",
                   {TextParam("timeLeft", Utils::timeToClock(insuranceManager->getTimeLeft()))}), y + 30, 13);
    line(group, S_("insurance.overlay_active_text3",
                   {TextParam("charges", Utils::formatNumber(insuranceManager->getCharges()))}), y + 52, 13);
}

// The active insurance: the shield and its lines, centred in the panel's room
// under the headline, the shield clear of the headline's plate.
void activeBody(engine::Group& group) {
    auto badge = _newImg(&group, "insurance/overlay/active");
    badge->setY(-5);
    Anim::bounce(badge, 2);
    Anim::flash(badge, 0.9);
    activeLines(group, 50);
}

}  // namespace

void InsuranceOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    present();
}

void InsuranceOverlay::present() {
    BaseOverlay::present();
    // Clearing buy_ lets addBuyButton() make a button for this opening, and an empty price_ makes
    // onTapPurchase() refuse until a price is known.
    buy_.reset();
    price_.clear();
    active_ = insuranceManager->isActive();
    // A queued opening that comes after the insurance ran out has nothing to show.
    const json& offer = params().data();
    // An active insurance needs no offer. Without one, null and an empty object both count as no
    // offer.
    if (!active_ && (!offer.is_object() || offer.empty())) {
        // Closed once the opening has finished.
        tweenGroup()->timer(1, [this] { close(); });
        return;
    }
    auto& group = *content();
    // The frame is added before the body, so that the body's pictures and texts lie above the
    // panel.
    sweepAfter(tweenGroup(), frame(group), 0);
    if (active_) {
        presentActive(group);
    } else {
        presentOffer(group);
    }
    Utils::bounce(content());
}

void InsuranceOverlay::presentActive(engine::Group& group) { activeBody(group); }

void InsuranceOverlay::presentOffer(engine::Group& group) {
    const json& offer = params().data();
    // A missing field falls back to 0 in the reads below, so an incomplete offer still draws, with
    // zeros in its texts.
    const json& settings = jr::field(offer, "settings");
    const double chips = jr::getNumber(settings, "bonusChips", 0, kContext);
    const auto hours = Utils::durationToHours(jr::getInt(settings, "duration", 0, kContext, jr::range::kSeconds));
    // The amount's parts share this group and are placed relative to it, so moving the group moves
    // the plate, gloss, figure and chip together.
    auto amount = _newGrp(&group);
    amount->setY(-45);
    auto amountBg = _newImg(amount, "insurance/overlay/amountbg");
    Anim::bounce(amountBg, 1.2);
    // Added after the plate and before the figure and the chip, so the gloss passes over the plate
    // but under the number. Its first sweep waits, while the panel's starts at once.
    sweepAfter(tweenGroup(), maskedGloss(*amount, "insurance/overlay/amountbg_mask3"), kAmountGlossDelayMs);
    TextOption figure;
    figure.text = Utils::formatNumber(chips);
    figure.font = FNT->numberCondensed();
    figure.size = 26;
    figure.color = "ffffff";
    Utils::createTextOption(amount.get(), figure);
    auto chip = _newImg(amount, "common-v2/bigchip");
    chip->setScale(0.25, 0.25);
    chip->setX(70);
    line(group, S_("insurance.overlay_offer_text1", {TextParam("hours", std::to_string(hours)),
                                                     TextParam("chips", Utils::formatNumber(chips))}), 8, 13);
    line(group, S_("insurance.overlay_offer_text2", {TextParam("chips", Utils::formatNumber2(chips))}), 34, 13);
    line(group, S_("insurance.overlay_offer_text3",
                   {TextParam("charges", Utils::formatNumber(jr::getNumber(settings, "charge", 0, kContext))),
                    TextParam("hours", std::to_string(hours))}), 112, 9);
    // The store may answer after the overlay has closed. The weak pointer does not keep the
    // overlay alive, and isDestroyed() covers one that is torn down but still held elsewhere.
    std::weak_ptr<Overlay> weak = weak_from_this();
    insuranceManager->loadProduct(jr::field(offer, "shopItemPrice"), [weak] {
        auto self = std::dynamic_pointer_cast<InsuranceOverlay>(weak.lock());
        if (self && !self->isDestroyed()) self->addBuyButton();
    });
}

void InsuranceOverlay::addBuyButton() {
    // A repeated completion finds the button in place and adds no second one.
    if (buy_) return;
    // The price is asked for here and not in presentOffer(), because the store knows it only after
    // the product has loaded.
    const std::string price = insuranceLinks->price(insuranceManager->productId(jr::field(params().data(), "shopItemPrice")));
    // "0.00 €" is what the link gives before a price is loaded. It and an empty price become
    // kNoPrice, which the button shows but onTapPurchase() refuses; "4.99 €" is kept as it is.
    price_ = price == "0.00 €" || price.empty() ? kNoPrice : price;
    auto button = Interface::createPositiveButton(content().get(), price_, [this] { onTapPurchase(); });
    buy_ = button.view;
    buy_->setName(kBuyButton);
    buy_->setScale(0.7, 0.7);
    // Between the offer's lines and the small print, which use the panel's height.
    buy_->setY(78);
    Anim::bounce(buy_, 0.5);
}

void InsuranceOverlay::onTapPurchase() {
    if (price_ == kNoPrice || price_.empty()) return;
    const json& offer = params().data();
    // The result is not needed: while a purchase runs, purchaseFromOverlay() returns false and a
    // further tap starts nothing.
    insuranceManager->purchaseFromOverlay(jr::field(offer, "shopItemPrice"), jr::field(offer, "shopItemSlug"));
}

void InsuranceInfoOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    present();
    auto& group = *content();
    // Drawn without asking isActive(), so with no insurance the lines show no time left and 0
    // charges.
    frame(group);
    activeBody(group);
}

void registerInsuranceOverlays(OverlayRegistry& registry) {
    // This name must be the one InsuranceManager::showOverlay() asks for. Each opening through the
    // factory gets a new object, so no buy state carries over from an earlier one.
    registry.add(InsuranceManager::kOverlay, [] { return std::make_shared<InsuranceOverlay>(); });
    registry.add(InsuranceInfoOverlay::kName, [] { return std::make_shared<InsuranceInfoOverlay>(); });
}
