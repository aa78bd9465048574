/*
 * Picks one of three layouts from the length of the session's jackpots array and assembles it
 * once: a star picture, three counters in a row, or a single counter. The counters make their own
 * views and run their own ticks; the strip positions them and adds a requirement line chosen by
 * the player's level. Both slides move the whole view through the strip's tween group.
 */
#include "src/view/jackpotwheel/components/jackpotBetDisplay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpotwheel/components/jackpotBetDisplayCounter.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr double kRowY = 0, kDescY = 34, kCounterGap = 6;
constexpr std::int64_t kDisplayInMs = 280, kDisplayOutMs = 400;

// An entry whose minimum bet does not convert to a number counts as 0, so it sorts ahead of any
// positive bet.
double minBetOf(const json& entry) { return jsonvalues::toNumber(jr::field(entry, "minBetAmount")).value_or(0); }

}  // namespace

std::shared_ptr<JackpotBetDisplay> JackpotBetDisplay::init(const BetLayerRecord& record) {
    auto display = std::make_shared<JackpotBetDisplay>(Key{});
    display->tween_ = TWEEN->createTweenGroup();
    display->build(record);
    return display;
}

JackpotBetDisplay::~JackpotBetDisplay() = default;

void JackpotBetDisplay::build(const BetLayerRecord& record) {
    view_ = kit::_newGrp();
    view_->setName("jackpotbet.display");
    const json& list = jr::getArray(*record.gameSessionDataVo, "jackpots", "gameSession");
    const std::size_t count = list.is_array() ? list.size() : 0;
    if (count == 0) {
        viewStyle_ = ViewStyle::NoJackpot;
        auto stars = kit::_newImg(view_, "jackpotbet/stars");
        kit::Utils::stopPropagation(*stars);
        return;
    }
    // Reaching the level exactly is enough: with a minimum of 20, level 20 gets the bet line and
    // level 19 the level line.
    const bool enabled = record.minJackpotLevel <= BetLayerRecord::playerLevel();
    // The placeholder is named minBet in this text too, although it is filled with the level.
    const std::string levelLine =
        kit::S_("jackpotbetlayer.min_level_desc", {{"minBet", kit::Utils::formatNumber(record.minJackpotLevel)}});
    const std::string minBet = kit::Utils::formatNumber(record.minJackpotBetSize);
    if (count == 3) {
        viewStyle_ = ViewStyle::TriJackpot;
        auto bg = kit::_newImg(view_, "jackpotbet/3xjackpot_bg");
        kit::Utils::stopPropagationUnder(*bg);
        // The sort runs on copies, so the session data keeps its order. Styles then go by rank:
        // minimum bets 500, 100, 200 become 100 super, 200 turbo, 500 mega. Equal bets stay in
        // list order.
        std::vector<json> sorted(list.begin(), list.end());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const json& a, const json& b) { return minBetOf(a) < minBetOf(b); });
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            // Indexing STYLE_ORDER by i stays in range only because this branch has exactly three
            // entries.
            counters_.push_back(JackpotBetDisplayCounter::init(JackpotBetDisplayCounter::createDataVo(sorted[i], STYLE_ORDER[i])));
        }
        double width = 0;
        for (const auto& c : counters_) width = std::max(width, c->getWidth());
        const double step = width + kCounterGap;
        for (std::size_t i = 0; i < counters_.size(); ++i) {
            view_->insert(counters_[i]->getView());
            // Subtracting 1 puts the middle counter at x 0. If the widest counter is 100, the step
            // is 106 and the three stand at -106, 0 and 106.
            counters_[i]->getView()->setPosition((static_cast<double>(i) - 1) * step, kRowY);
        }
        addDesc(enabled ? kit::S_("jackpotbetlayer.min_multijackpot_desc", {{"minBet", minBet}}) : levelLine, kDescY);
        return;
    }
    // Each count other than 0 and 3 ends up here, and just the first entry is shown.
    viewStyle_ = ViewStyle::SingleJackpot;
    const json& first = list[0];
    counters_.push_back(JackpotBetDisplayCounter::init(JackpotBetDisplayCounter::createDataVo(first, STYLE::JACKPOT)));
    view_->insert(counters_[0]->getView());
    // A joker jackpot gets no requirement line, so desc_ stays null and shownDescription returns
    // "".
    if (jr::getString(first, "type") != "joker") {
        addDesc(enabled ? kit::S_("jackpotbetlayer.min_singlejackpot_desc", {{"minBet", minBet}}) : levelLine, kDescY);
    }
}

void JackpotBetDisplay::addDesc(const std::string& text, double y) {
    kit::TextOption line{.text = text, .size = 10, .font = UiManager::getRegularFont(), .y = y};
    desc_ = kit::Utils::createBorderTextOption(line, "FFFFFF", "000000");
    desc_->group()->setName("jackpotbet.display.desc");
    view_->insert(desc_->group());
}

std::string JackpotBetDisplay::shownDescription() const { return desc_ ? desc_->text() : ""; }

void JackpotBetDisplay::initAnim(std::int64_t delayMs) {
    // The current y is taken as the resting place, so the view must be positioned before this
    // call. With y 40 and a centre of 160 it jumps to 200 at once, waits there for the delay and
    // slides back to 40.
    const double y = view_->y();
    view_->setY(y + layoutManager->getCenterY());
    tween_->to(view_, {.y = y, .timeMs = kDisplayInMs, .delayMs = delayMs, .easing = engine::easing::outSine});
}

void JackpotBetDisplay::outAnim(std::int64_t delayMs) {
    if (viewStyle_ == ViewStyle::NoJackpot) return;
    tween_->to(view_, {.y = -1.5 * layoutManager->getCenterY(), .alpha = 0, .timeMs = kDisplayOutMs, .delayMs = delayMs,
                       .easing = engine::easing::outSine});
}

void JackpotBetDisplay::destroy() {
    // Each counter runs its timers in a tween group of its own, so cancelling the strip's group
    // alone would leave them ticking.
    for (auto& counter : counters_) counter->destroy();
    counters_.clear();
    if (tween_) tween_->cancelAll();
    if (view_) view_->removeSelf();
}
