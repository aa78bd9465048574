/*
 * Shows one jackpot as a background, a title and an amount, and keeps the amount of a non-joker
 * jackpot moving. The entry in data_ is the running state: a tick reads its amount, picks a
 * target, stores it and then counts the text up to it. Each tick schedules the next, so the chain
 * runs until destroy cancels the tween group.
 */
#include "src/view/jackpotwheel/components/jackpotBetDisplayCounter.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "src/manager/localizationManager.h"

namespace jr = engine::json;

namespace {

// The one-second count is split into 20 timer calls, 50 ms apart.
constexpr int kCountSteps = 20;
constexpr double kTickShare = 0.2;

std::string shadowColourOf(const std::string& style) {
    if (style == "super") return "E33115";
    if (style == "turbo") return "E75B10";
    if (style == "mega") return "E400F8";
    // Any other style, "jackpot" included, takes this colour.
    return "E625E5";
}

double amountOf(const nlohmann::json& entry) {
    return jsonvalues::toNumber(jr::field(entry, "amount")).value_or(0);
}

}  // namespace

JackpotBetDisplayCounter::DataVo JackpotBetDisplayCounter::createDataVo(const nlohmann::json& jackpotDataVo,
                                                                        std::string style) {
    return {.style = std::move(style), .jackpotDataVo = jackpotDataVo};
}

std::shared_ptr<JackpotBetDisplayCounter> JackpotBetDisplayCounter::init(const DataVo& data) {
    auto counter = std::make_shared<JackpotBetDisplayCounter>(Key{});
    counter->data_ = data;
    // This has to be set before build, which picks the pictures and the kind of title by it.
    counter->joker_ = jr::getString(*data.jackpotDataVo, "type") == "joker";
    counter->tween_ = TWEEN->createTweenGroup();
    counter->build();
    if (!counter->joker_) counter->scheduleTick();
    return counter;
}

void JackpotBetDisplayCounter::build() {
    view_ = kit::_newGrp();
    view_->setName("jackpotbet.counter." + data_.style);
    if (joker_) {
        background_ = kit::_newImg(view_, "jackpotbet-joker/jackpot_display_" + data_.style);
        auto title = kit::_newImg(view_, "jackpotbet-joker/jackpot_" + kit::_locale());
        title->setY(-12);
    } else {
        background_ = kit::_newImg(view_, "jackpotbet/jackpot_display_" + data_.style);
        kit::TextOption title{.text = kit::S_("jackpotbetlayer.jackpot_type_" + data_.style), .size = 14,
                              .font = UiManager::getBoldFont(), .y = -10};
        // The title is made twice. This bordered copy in the style's colour goes in first, 2 units
        // lower at y -8, and acts as a shadow for the gradient text added after it.
        auto back = kit::Utils::createBorderTextOption(title, "FFFFFF", shadowColourOf(data_.style));
        back->group()->setY(back->group()->y() + 2);
        view_->insert(back->group());
        title.color = kit::Utils::gradient("FFFFFF", "F4AF45");
        kit::Utils::createTextOption(view_.get(), title);
    }
    kit::Utils::stopPropagation(*background_);
    kit::TextOption amount{.text = kit::Utils::formatNumber(amountOf(*data_.jackpotDataVo)), .size = 14,
                           .font = UiManager::getBoldFont(), .y = 10};
    amountText_ = kit::Utils::createBorderTextOption(amount, "FFFFFF", "000000");
    amountText_->group()->setName("jackpotbet.counter.amount");
    view_->insert(amountText_->group());
}

// Only the background counts, so a wide title or amount does not widen the spacing in the strip.
double JackpotBetDisplayCounter::getWidth() const { return background_ ? background_->width() : 0; }

double JackpotBetDisplayCounter::amount() const { return amountOf(*data_.jackpotDataVo); }

std::string JackpotBetDisplayCounter::shownBetAmount() const { return amountText_ ? amountText_->text() : ""; }

void JackpotBetDisplayCounter::scheduleTick() {
    // The callback holds a plain this and does not keep the counter alive; destroy cancels the
    // pending timer.
    tween_->timer(kit::_random(kMinWaitMs, kMaxWaitMs), [this] { tick(); });
}

void JackpotBetDisplayCounter::tick() {
    const double from = amount();
    const double minBet = jsonvalues::toNumber(jr::field(*data_.jackpotDataVo, "minBetAmount")).value_or(0);
    // With a minimum bet of 1000 and a draw of 0.5, the amount grows by 1000 * 0.2 * 0.5 = 100. A
    // minimum bet of 0 leaves it unchanged.
    const double to = from + minBet * kTickShare * kit::_random();
    // The target is stored before the text starts counting, so amount() runs ahead of
    // shownBetAmount() for about a second. The check is needed because writing by key to a JSON
    // array or plain value throws.
    if (data_.jackpotDataVo->is_object()) (*data_.jackpotDataVo)["amount"] = to;
    // The step count is shared so that it lives on between timer calls after tick has returned.
    auto step = std::make_shared<int>(0);
    tween_->timer(
        kCountMs / kCountSteps,
        [this, step, from, to] {
            ++*step;
            // From 5000 to 5100, step 5 shows 5025 and step 20 lands on 5100 exactly. The product
            // is a double before the division, so nothing is cut off.
            amountText_->setText(kit::Utils::formatNumber(from + (to - from) * *step / kCountSteps));
        },
        kCountSteps);
    // The shortest wait, 1500 ms, is longer than the 1000 ms count, so two counts do not write to
    // the same text at once.
    scheduleTick();
}

void JackpotBetDisplayCounter::destroy() {
    if (tween_) tween_->cancelAll();
    if (view_) view_->removeSelf();
}
