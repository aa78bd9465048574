/*
 * Builds the hints for doors that a tap did not open: already collected, still locked, or a
 * present that waits for the other doors. Each factory picks text keys and passes them to one
 * shared view, which translates them through the running calendar and fills a single message
 * layer. The layer's maker is looked up by name at run time, so the view depends on what is
 * registered. Where a variant has a sound, it starts before the view is built.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/hints/FieldHints.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/soundManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "utils/kit/TimeKit.h"

namespace dbc {

namespace {

// Without a running calendar the key itself is returned, so a hint can still be built.
std::string text(const std::string& key, const kit::TextParams& params = {}) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key, params) : key;
}

}  // namespace

FieldHint::FieldHint(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, const Texts& texts)
    : CalendarSubView(std::move(main), params), texts_(texts) {
    // Comes before the layer lookup, so a hint that ends up without a layer can still be closed by
    // a tap.
    enableFullTouchClose();
    auto make = calendarModules().find<modules::LayerMake>("components.theme.InfoLayerClass");
    if (!make) {
        engine::log::warn("dbc: no info layer is registered for the door hint");
        return;
    }
    LayerContent content;
    content.title = text(texts.title);
    content.subTitle = texts.date.empty() ? text(texts.text) : text(texts.text, {{"date", texts.date}});
    content.confirmText = text("understood");
    // The layer is the hint's own and never outlives it.
    content.onConfirm = [this] { close(); };
    if (texts.picture) content.extraImage = LayerImage{"not_enough_stars", 0, 35};
    layer_ = make(tweenGroup(), std::move(content));
    if (layer_) view()->insert(layer_->view());
}

std::shared_ptr<CalendarSubView> makeCollectedFieldHint(std::weak_ptr<CalendarHost> main,
                                                        const nlohmann::json& params) {
    if (auto* calendar = runningCalendar()) calendar->playSound("attention_bling");
    return CalendarSubView::make<FieldHint>(std::move(main), params,
                                            FieldHint::Texts{"already_collected", "already_opend_door", {}, true});
}

std::shared_ptr<CalendarSubView> makeLockedFieldHint(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    const auto* calendar = runningCalendar();
    if (calendar && soundManager.exists()) {
        soundManager->playSFX(themeFolder() + "/sounds/whoosh_monster", {}, 0, calendar->getTheme());
    }
    // These texts stand unless the day leads to a moment that is still to come.
    FieldHint::Texts texts{"door_closed", "previous_open", {}, true};
    const auto day = params.is_object() ? params.find("day") : params.end();
    if (calendar && day != params.end() && day->is_number_integer()) {
        const auto moment = calendar->getCalendarDay(day->get<std::int64_t>()).moment;
        // With a server time of 1500, a moment of 2000 gives the waiting text and its date, while
        // 1000 keeps the default. An equal moment counts as still to come.
        if (moment >= dataManager->getServerTime()) {
            texts.text = "this_door_closed_wait";
            texts.date = kit::Utils::timeToDateReadable(moment).readable;
        }
    } else {
        engine::log::warn("dbc: the locked-door hint came without a door day");
    }
    return CalendarSubView::make<FieldHint>(std::move(main), params, texts);
}

// The variant without a picture, and without a sound of its own.
std::shared_ptr<CalendarSubView> makeIncompleteGiftFieldHint(std::weak_ptr<CalendarHost> main,
                                                             const nlohmann::json& params) {
    return CalendarSubView::make<FieldHint>(std::move(main), params,
                                            FieldHint::Texts{"not_all_doors_open", "open_all_present", {}, false});
}

}  // namespace dbc
