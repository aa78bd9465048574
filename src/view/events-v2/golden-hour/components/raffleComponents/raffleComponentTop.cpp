/*
 * Builds the upper part of a raffle card by state: label, running clock and draw time for the
 * upcoming raffle, label and time for a drawn one, the time alone for the rest. Only the upcoming
 * raffle starts a timer, on the tween group the caller hands in, so that group must end with the
 * card.
 */
#include "src/view/events-v2/golden-hour/components/raffleComponents/raffleComponentTop.h"

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/golden-hour/components/raffleComponents/cardText.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace raffleComponentTop {
namespace {

constexpr std::int64_t kTickMs = 1000, kHoverMs = 500;

std::string raffleAt(const std::string& time) { return kit::S_("golden-hour.main_raffle_at", {{"hh:mm", time}}); }

}  // namespace

std::shared_ptr<engine::Group> create(const std::string& state, const std::string& time, TweenGroup& tweens) {
    using STATES = GoldenHourManager::STATES;
    auto group = kit::_newGrp();
    const char* colour = raffleCard::colourFor(state);
    if (state == STATES::NEXT) {
        // The empty value leaves the bare label, since the digits stand in the clock text below.
        raffleCard::text(*group, kit::S_("golden-hour.main_time_remaining", {{"hh:mm:ss", ""}}), 10, 0, colour);
        auto clock = raffleCard::text(*group, "", 18, 17, colour, true);
        clock->group()->setName("goldenhour.clock");
        // The timer holds the clock; it ends with the card's tweens.
        auto tick = [clock] {
            // The timer keeps the text object alive after its group has left the display, so each
            // tick checks for that before it writes or animates.
            if (clock->group()->isRemoved() || !goldenHourManager.exists()) return;
            clock->setText(kit::Utils::timeToClock(goldenHourManager->getTimeLeft(), true));
            kit::Anim::hover(clock->group(), 1.2, kHoverMs);
        };
        // Fills the empty clock at once instead of a second later.
        tick();
        tweens.timer(kTickMs, tick, 0);
        raffleCard::text(*group, raffleAt(time), 10, 34, colour);
    } else if (state == STATES::DONE) {
        raffleCard::text(*group, kit::S_("golden-hour.main_most_recentRaffle"), 10, 0, colour);
        raffleCard::text(*group, time, 14, 15, colour, true);
    } else {
        // Later raffles, and any state the card has no design for.
        raffleCard::text(*group, raffleAt(time), 14, 8, colour);
    }
    return group;
}

}  // namespace raffleComponentTop
