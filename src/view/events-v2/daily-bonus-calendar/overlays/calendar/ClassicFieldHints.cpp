/*
 * Builds the three hints a player gets for a door or gift that can't be opened now. Each function
 * chooses text keys and passes them to a shared hint overlay; two use fixed keys, while the closed
 * door's depend on its date. Where a hint has a sound, it starts before the overlay is built.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/calendar/ClassicFieldHints.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"
#include "src/manager/soundManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/hints/FieldHints.h"
#include "utils/kit/TimeKit.h"

namespace dbc {

std::shared_ptr<CalendarSubView> makeClassicCollectedHint(std::weak_ptr<CalendarHost> main,
                                                          const nlohmann::json& params) {
    if (auto* calendar = runningCalendar()) calendar->playSound("attention_bling");
    return CalendarSubView::make<FieldHint>(std::move(main), params,
                                            FieldHint::Texts{"already_collected", "already_opend_door", {}, false});
}

std::shared_ptr<CalendarSubView> makeClassicIncompleteGiftHint(std::weak_ptr<CalendarHost> main,
                                                               const nlohmann::json& params) {
    return CalendarSubView::make<FieldHint>(std::move(main), params,
                                            FieldHint::Texts{"not_all_doors_open", "open_all_present", {}, false});
}

std::shared_ptr<CalendarSubView> makeClassicLockedHint(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    const auto* calendar = runningCalendar();
    // Every theme plays the halloween whoosh.
    soundManager->playSFX("dbchalloween19/sounds/whoosh_monster", {}, 0, calendar ? calendar->getTheme() : "");
    FieldHint::Texts texts{"door_closed", "previous_open", {}, false};
    // Params that are no object yield end(), so the test below fails and the default text stays.
    const auto day = params.is_object() ? params.find("day") : params.end();
    // A day given as text or as a fraction counts as missing, just like no day at all; the hint
    // still opens, with a warning in the log.
    if (calendar && day != params.end() && day->is_number_integer()) {
        const auto moment = calendar->getCalendarDay(day->get<std::int64_t>()).moment;
        // A door whose moment has not passed waits for its date.
        if (moment >= dataManager->getServerTime()) {
            texts.text = "this_door_closed_wait";
            texts.date = kit::Utils::timeToDateReadable(moment).readable;
        }
    } else {
        engine::log::warn("dbc: the locked-door hint came without a door day");
    }
    return CalendarSubView::make<FieldHint>(std::move(main), params, texts);
}

}  // namespace dbc
