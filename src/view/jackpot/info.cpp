/*
 * Fills the two older info layers from the overlay's parameters and registers the older jackpot
 * layers. Both init() methods follow one order: base init, darkener, present(), then the content
 * from back to front. The amounts grow on the device alone: rise() adds a random step to the
 * stored value, rewrites the text and sets a timer for its next call. That timer runs on the
 * overlay's tween group and checks isDestroyed() before it touches the layer.
 */
#include "src/view/jackpot/info.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/jackpot-v2/unlock-overlay.h"
#include "src/view/jackpot/jackpot.h"
#include "src/view/jackpot/legacyKit.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using legacyjackpot::number;

namespace {

constexpr double kInfoDarkness = 0.7;
constexpr const char* kPurple = "9b30ff";

// The generic "play now" button, which closes the layer.
void addPlayNow(BaseOverlay& overlay, double y) {
    // The handler captures nothing and closes through uiManager, so it does not depend on the
    // overlay it was made for.
    auto button = kit::Utils::getGenericButton(kit::S_("jackpot.button_playnow"), 130, [] { uiManager->hideOverlay(); },
                                               "3aa02c", 43, 12);
    button.view->setName("jackpot.playnow");
    button.view->setY(y);
    overlay.addToContent(button.view);
}

void addLine(BaseOverlay& overlay, const std::string& text, double size, double y, bool glow = false) {
    // Without a glow the option's glowColor is left as it was.
    kit::TextOption o{.text = text, .size = size, .font = UiManager::getBoldFont(), .y = y};
    if (glow) o.glowColor = kPurple;
    kit::Utils::createTextOption(overlay.content().get(), o)->group()->setName("jackpot.line");
}

}  // namespace

void LegacyJackpotInfo::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(kInfoDarkness);
    present();
    const auto& data = params.data();
    addToContent(kit::_newImg("jackpot/prizepot-layer"));
    // addThumbnail has already put the picture into the content, so only its place is set here.
    thumbnail_ = legacyjackpot::addThumbnail(*this, jr::getString(data, "game", "", kName), 110);
    // High in the panel, so the amount under it has room to breathe.
    thumbnail_->getDisplayGroup()->setY(-67);
    // A non-empty "prize" picks the prize layout, with a picture and a title; otherwise the layer
    // shows an amount that rises.
    const std::string prize = jr::getString(data, "prize", "", kName);
    if (!prize.empty()) {
        // At 0.7 the 110 thumbnail measures 77, and it moves up from -67 to -85 to make room for
        // the prize picture, 85 high, centred at -20.
        thumbnail_->getDisplayGroup()->setScale(0.7, 0.7);
        thumbnail_->getDisplayGroup()->setY(-85);
        prize_ = kit::RemoteSourceImage::create({.url = "prizes/" + prize + "/prize_small" +
                                                         assetManager->getImageSuffix() + ".png",
                                                 .width = 85,
                                                 .height = 85,
                                                 .fromContentServer = true});
        prize_->getDisplayGroup()->setName("jackpot.prize");
        prize_->getDisplayGroup()->setY(-20);
        addToContent(prize_->getDisplayGroup());
        // A prize shows its title where the amount would stand, in the same LED look. value_ stays
        // 0 and is not used in this layout.
        amount_ = legacyjackpot::addAmount(*this, jr::getString(data, "title", "", kName), 18, 30);
    } else {
        value_ = number(data, "amount");
        amount_ = legacyjackpot::addAmount(*this, kit::Utils::formatNumber(value_), 23, 12);
    }
    legacyjackpot::addLights(*this);
    // The "prizepot" style names no minimum bet. An absent style counts as "standard" and takes
    // the other branch.
    if (jr::getString(data, "style", "standard", kName) == "prizepot") {
        addLine(*this, kit::S_("jackpot.higherbethigherwin"), 10, 45);
        addLine(*this, kit::S_("jackpot.prizepot_everyspinwin"), 20, 65, true);
    } else {
        addLine(*this, kit::S_("jackpot.betminimuminfo"), 10, 38);
        addLine(*this, kit::Utils::formatNumber(number(data, "minbet")) + " CHIPS", 20, 57, true);
        addLine(*this, kit::S_("jackpot.higherbethigherwin"), 10, 76);
    }
    // Wholly inside the panel, above its bottom rim.
    addPlayNow(*this, 112);
    // A prize has no amount to count.
    if (prize.empty()) rise();
}

void LegacyJackpotInfo::rise() {
    // For example, 50000 with a step of 420 becomes 50420. Rounding keeps the stored value whole
    // even when the parameter had a fraction.
    value_ = std::round(value_ + static_cast<double>(kit::_random(10, 1000)));
    if (amount_) amount_->setText(kit::Utils::formatNumber(value_));
    tweenGroup()->timer(kit::_random(1200, 3200), [this] {
        if (!isDestroyed()) rise();
    });
}

void LegacyJackpotInfo::destroy() {
    // The two remote pictures have a destroy() of their own, which has to run before the pointers
    // are dropped. prize_ is null in the amount layout.
    if (thumbnail_) thumbnail_->destroy();
    if (prize_) prize_->destroy();
    thumbnail_.reset();
    prize_.reset();
    amount_.reset();
    BaseOverlay::destroy();
}

void LegacyJackpotInfoTriple::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(kInfoDarkness);
    present();
    const auto& data = params.data();
    addToContent(kit::_newImg("jackpot/jackpot-tower-start"));
    thumbnail_ = legacyjackpot::addThumbnail(*this, jr::getString(data, "game", "", kName), 90);
    // The thumbnail stands clear inside the panel's top rim, the amounts below it.
    thumbnail_->getDisplayGroup()->setY(-94);
    const double sizes[3] = {23, 18, 16}, minSizes[3] = {10, 9, 8};
    // The parameters count from 1 and the arrays from 0: amounts_[0] is filled from "amount1" and
    // "minbet1". Tier 0 is the top one, with the largest digits.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        values_[i] = number(data, ("amount" + n).c_str());
        // The amounts stand at -33, 11 and 55. The line under the first is 0.62 * (23 + 10) + 1 =
        // 21.46 lower, at -11.54; under the last it is 0.62 * (16 + 8) + 1 = 15.88 lower, at
        // 70.88.
        const double y = -33 + 44 * i;
        amounts_[i] = legacyjackpot::addAmount(*this, kit::Utils::formatNumber(values_[i]), sizes[i], y);
        // The line keeps a gap under its amount whatever the two sizes: the
        // LED digits of the top tier reach lower than those of the others.
        addLine(*this,
                kit::S_("jackpot.betminimuminfo") + " " + kit::Utils::formatNumber(number(data, ("minbet" + n).c_str())),
                minSizes[i], y + 0.62 * (sizes[i] + minSizes[i]) + 1);
    }
    legacyjackpot::addLights(*this);
    addPlayNow(*this, 115);
    // Unlike the single layer, this one shows the passed amounts unchanged until the first timer
    // fires.
    tweenGroup()->timer(kit::_random(1400, 3200), [this] {
        if (!isDestroyed()) rise();
    });
}

void LegacyJackpotInfoTriple::rise() {
    // The top tiers grow by one to two millionths, the lowest by 1 to 4 hundred-thousandths.
    const double low[3] = {1e-6, 1e-6, 1e-5}, high[3] = {2e-6, 2e-6, 4e-5};
    // The step grows with the amount: a top tier of 2000000 gains 2 to 4 at a time, a lowest tier
    // of the same amount 20 to 80. An amount of 0 stays at 0.
    for (int i = 0; i < 3; ++i) {
        const auto from = engine::json::wholeNumber(values_[i] * low[i], 0, engine::json::range::kAmount, "jackpot:amount");
        const auto to = engine::json::wholeNumber(values_[i] * high[i], 0, engine::json::range::kAmount, "jackpot:amount");
        // std::max keeps the random range in order should the upper bound convert to less than the
        // lower one.
        values_[i] = std::round(values_[i] + static_cast<double>(kit::_random(from, std::max(from, to))));
        if (amounts_[i]) amounts_[i]->setText(kit::Utils::formatNumber(values_[i]));
    }
    tweenGroup()->timer(kit::_random(1400, 3200), [this] {
        if (!isDestroyed()) rise();
    });
}

void LegacyJackpotInfoTriple::destroy() {
    if (thumbnail_) thumbnail_->destroy();
    thumbnail_.reset();
    for (auto& amount : amounts_) amount.reset();
    BaseOverlay::destroy();
}

// The win layer and the UnlockOverlay of jackpot-v2 are registered here too. Each factory call
// makes a new overlay, so no state carries over in its members from one showing to the next.
void registerLegacyJackpotLayers(OverlayRegistry& registry) {
    registry.add(LegacyJackpotInfo::kName, [] { return std::make_shared<LegacyJackpotInfo>(); });
    registry.add(LegacyJackpotInfoTriple::kName, [] { return std::make_shared<LegacyJackpotInfoTriple>(); });
    registry.add(LegacyJackpotWin::kName, [] { return std::make_shared<LegacyJackpotWin>(); });
    registry.add(UnlockOverlay::kName, [] { return std::make_shared<UnlockOverlay>(); });
}
