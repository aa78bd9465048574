// The live-draw reminder as the calendar drives it: every rebuild of its
// lobby entries during the scenario's running draw asks the reminder's timer.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/notificationTimer.h"
#include "tests/src/dbc/CalendarTest.h"

using nlohmann::json;

namespace {

using namespace dbctest;

class CalendarLiveDrawTest : public CalendarTest {};

TEST_F(CalendarLiveDrawTest, RebuildsFortySecondsApartShowOneBannerPer240Seconds) {
    constexpr std::int64_t kMarch6Noon = 1709683200 + 12 * 3600;  // the scenario's draw runs
    engine::setTimeZone("UTC");
    server().setClock(kMarch6Noon);
    dataManager->setServerTime(kMarch6Noon);
    engine::runtime().setDeviceTime(2'000'000'000);
    calendar->init({{"worldevent", true}});
    ASSERT_TRUE(waitForAnswersOf(kInit, 1));
    const auto start = engine::runtime().deviceTime();
    std::vector<std::int64_t> shown;
    for (int t = 0; t < 600; t += 40) {
        const auto before = dbcLiveDrawTimer->lastShown();
        const json entries = calendar->getEventConfig();
        ASSERT_TRUE(entries.is_array());
        if (dbcLiveDrawTimer->lastShown() != before) shown.push_back(*dbcLiveDrawTimer->lastShown());
        engine::runtime().advance(40000);
    }
    EXPECT_EQ(shown, (std::vector<std::int64_t>{start, start + 280, start + 560}));
}

}  // namespace
