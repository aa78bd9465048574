#include "src/view/events-v2/daily-bonus-calendar-spring20/dbcManager.h"

#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"

#include <memory>

namespace dbc {

Edition spring20Edition() {
    Edition edition;
    edition.theme = spring20Theme();
    return edition;
}

Spring20Manager::Spring20Manager() : CalendarCore(spring20Edition()) {}

void registerSpring20() {
    dbcManager->registerGeneration(kSpring20Key, [] { return std::make_unique<Spring20Manager>(); });
    registerSpring20Modules();
}

}  // namespace dbc
