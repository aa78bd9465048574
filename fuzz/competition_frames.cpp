// Binary frames of the team competition's socket into the competition
// service, as its socket hands them on: the decoder with its verified
// reader, then the status and game steps with their events, timers and
// lookups. The frame's leading byte, which the service does not read,
// picks the scenario, so every scenario's table is run. The scenario's own
// display watches the service meanwhile, so the frame's values reach its
// conversions too.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "fuzz/FuzzFixture.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario-config.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/event-display.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/event-display.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/event-display.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/event-display.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    const std::string scenario = competition::kScenarios[size ? data[0] % 4 : 0];
    Rivozadiravi2->applyInitialData({{"scenario", scenario}, {"visible", true}}, nlohmann::json::object());
    Rivozadiravi2->addEventListener(Rivozadiravi2->EventType.USER_UPDATE, [](int, const std::any&) {});
    auto& displays = competition::scenarioDisplays();
    registerDerbyEventDisplay(displays);
    registerSlotRaceDisplay(displays);
    registerSpinCupDisplay(uiManager->overlays());
    registerPacManDisplays(displays);
    const auto make = displays.eventDisplay(scenario);
    auto display = make ? make(0, [] {}) : nullptr;
    const std::string frame(reinterpret_cast<const char*>(data), size);
    Rivozadiravi2->handleFrame(frame);
    Rivozadiravi2->handleFrame(frame);  // the same frame again: updates in place
    engine::runtime().advance(13000);
    if (display) display->destroy();
    return 0;
}
