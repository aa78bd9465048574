/*
 * Turns away other racers once the places are full: with 8 places, 7 held admits one more, 8 held
 * refuses.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/components/racer-places.h"

#include "engine/core/Log.h"

bool racerHasPlace(bool own, std::size_t othersHeld, std::size_t places, const std::string& what) {
    if (own || othersHeld < places) return true;
    engine::log::once(engine::log::Level::Warn, what, what + " " + std::to_string(places) + " places");
    return false;
}
