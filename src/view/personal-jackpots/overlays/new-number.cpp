/*
 * Presents one lucky number on a ball, before turning rays, until the player collects it, which
 * only closes the overlay. The number comes with the overlay's parameters, while the manager's
 * record decides the top part: badge and end date while an event runs, otherwise the usual header
 * and the daily line. Parts are inserted from back to front, and the animations start last, when
 * all of them exist.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/TimeFormat.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/notices.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

using kit::S_;

namespace {
constexpr double kNewNumberWidth = 420, kNewNumberHeight = 300;
constexpr std::int64_t kRaysTurnMs = 10000;
}  // namespace

std::string PJPNewNumberOverlay::eventDate(std::int64_t eventTime) { return engine::formatTime("%d.%m.", eventTime); }

void PJPNewNumberOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    auto* group = content().get();
    const auto& tween = tweenGroup();
    kit::_newImg(group, "personaljackpots/daily_number/bg");
    auto raysGroup = kit::_newGrp(group);
    raysGroup->setY(-10);
    auto rays = kit::_newImg(raysGroup, "personaljackpots/daily_number/rays");
    engine::setBlendMode(*rays, engine::BlendMode::Add);
    // A full turn ends on the picture it began with, so a repeat shows no jump.
    tween->to(rays, {.rotation = 360, .timeMs = kRaysTurnMs, .iterations = 0});

    const auto& record = PJPManager->data;
    // Server time decides, not the device's clock. An event ending at this very moment counts as
    // over, and without a record the daily version is shown.
    const bool eventRuns = record && record->eventTime > dataManager->getServerTime();
    if (eventRuns) {
        // On the panel's top edge, but fully on a screen barely taller than the panel.
        auto badge = kit::_newImg(group, "personaljackpots/777_badge");
        // y grows downwards, so max picks the lower place. With half a screen of 160 and a badge
        // 60 high, -160 + 30 + 2 = -128 wins over -150, leaving 2 units above the badge.
        badge->setY(std::max(-kNewNumberHeight / 2, -kit::_screenCenterY() + badge->height() / 2 + 2));
        kit::TextParams textParams = {{"multiplier", record->eventMultiplier}, {"date", eventDate(record->eventTime)}};
        pjpscreen::text(group, S_("pjp.until_event", textParams), 14, -90)->group()->setName("pjp.new-number.event");
    } else {
        // On the panel's top edge too, and as the badge wholly on the screen.
        auto header = pjpscreen::header(group, kNewNumberWidth);
        // The header's origin need not be its middle, so its reach above the origin is measured: a
        // yMin of -30 gives 30. An empty header counts as 0.
        const auto box = header->childrenBounds();
        const double above = box.isEmpty() ? 0 : -box.yMin;
        header->setY(std::max(-kNewNumberHeight / 2, -kit::_screenCenterY() + above + 2));
        pjpscreen::text(group, S_("pjp.your_daily_lucky_number"), 14, -90)->group()->setName("pjp.new-number.daily");
    }
    auto ball = kit::_newGrp(group);
    ball->setY(-10);
    ball->setName("pjp.new-number.ball");
    kit::_newImg(ball, "personaljackpotslobby/luckyball_regular");
    // The key is tested first, since reading a missing key from a const json is undefined.
    const auto& number = params.data().contains("number") ? params.data()["number"] : nlohmann::json();
    // A string is shown as it came, so "07" keeps its zero; the number 7 becomes "7". Anything
    // else leaves the ball blank.
    const std::string shown = number.is_string() ? number.get<std::string>() : number.is_number() ? number.dump() : "";
    // A child of the ball, so the label moves and fades with it.
    auto label = pjpscreen::text(ball.get(), shown, 40, 0);
    label->group()->setName("pjp.new-number.number");

    auto collect = pjpscreen::ctaButton(group, tween, S_("pjp.collect"), [this] { close(); });
    collect.view->setY(95);
    collect.view->setName("pjp.new-number.collect");

    kit::Anim::fadeInFlash(ball);
    kit::Anim::bounce(rays, 0.1);
    kit::Anim::bounce(ball, 3);
    kit::Anim::hover(label->group(), 1.2);
    kit::Anim::bounce(collect.view, 0.4);
    kit::Anim::bounce(content(), 0.52);
}
