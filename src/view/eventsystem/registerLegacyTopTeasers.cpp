/*
 * Enters teaser views by event folder and kind. Four of the top teasers share the class
 * LegacyTopTeaser and differ only in the Member value their factory carries; four others have a
 * class of their own. The remaining families are left to their own register functions, which write
 * to the same registry.
 */
#include "src/view/eventsystem/registerLegacyTopTeasers.h"

#include <memory>

#include "src/view/eventsystem/are-you-a-big-winner/topteaser.h"
#include "src/view/eventsystem/generic/spinPointSuperTeaser.h"
#include "src/view/eventsystem/generic/topteaser.h"
#include "src/view/eventsystem/insuranceactive/topteaser.h"
#include "src/view/eventsystem/payment-multi/topteaser.h"
#include "src/view/eventsystem/scrapbookTopTeasers.h"
#include "src/view/eventsystem/unlock-slot-event/smallteaser.h"
#include "src/view/eventsystem/unlock-slot-event/superteaser.h"
#include "src/view/eventsystem/vip-slots/smallteaser.h"
#include "src/view/eventsystem/vip-slots/superteaser.h"
#include "src/view/eventsystem/vivudadar/topteaser.h"

namespace {

using Top = LegacyTopTeaser;

// Starts from the kSparfuchs preset and changes the tap and the listener alone, so an edit to that
// preset reaches these tiles as well.
Top::Member leaderboardCopy(const char* key, Top::Tap tap) {
    Top::Member member = Top::kSparfuchs;
    member.tap = tap;
    member.listener = Top::Listener::Fixed;
    member.listenerKey = key;
    return member;
}

// The event-spin super teaser: a fixed 212.5 wide frame, the counter in
// the countdown's colour, no round countdown.
SpinPointSuperTeaser::Member eventSpinSuperTeaser() {
    // counterText names the same function as the first-may-2017 top teaser, so both counters of
    // that event get their text from one place.
    return {.options = {.fixedWidth = 212.5,
                        .fixedHeight = 360,
                        .infoButtonSize = std::pair<double, double>{109.75, 49},
                        .shadowRight = true},
            .counterX = -1,
            .counterY = 64,
            .counterSize = 20,
            .counterText = &Top::eventSpinsText};
}

}  // namespace

void registerLegacyTopTeasers(LegacyTeaserRegistry& registry) {
    // The inner factory is called after this function has returned, so it holds its own copy of
    // the member. The reference to the registry stays in the outer helper, which is used only
    // during the call.
    auto add = [&registry](const char* folder, Top::Member member) {
        registry.addView(folder, "topteaser", [member] { return std::make_shared<Top>(member); });
    };
    add("american-days", leaderboardCopy("americandays-topbar", Top::Tap::Leaderboard));
    add("present-hunter", leaderboardCopy("spinpoint-superteaser", Top::Tap::LeaderboardWithBoard));
    add("sparfuchs-sp", Top::kSparfuchs);
    Top::Member eventSpins = Top::kSparfuchs;
    eventSpins.counterText = &Top::eventSpinsText;
    add("first-may-2017", eventSpins);
    // Built once, here, and returned for every request, unlike the top teasers: what the object
    // holds carries over from one view to the next.
    auto superTeaser = std::make_shared<SpinPointSuperTeaser>(eventSpinSuperTeaser());
    registry.addView("first-may-2017", "superteaser", [superTeaser] { return superTeaser; });
    registerUnlockSlotTeasers(registry);
    registerUnlockSlotSuperTeaser(registry);
    registerVipSlotSmallTeasers(registry);
    registerVipSlotSuperTeaser(registry);
    registerScrapbookTopTeasers(registry);
    registry.addView("are-you-a-big-winner", "topteaser", [] { return std::make_shared<BiggestWinTopTeaser>(); });
    registry.addView("insuranceactive", "topteaser", [] { return std::make_shared<InsuranceTopTeaser>(); });
    registry.addView("payment-multi", "topteaser", [] { return std::make_shared<PaymentMultiTopTeaser>(); });
    registry.addView("vivudadar", "topteaser", [] { return std::make_shared<BallDropTopTeaser>(); });
}
