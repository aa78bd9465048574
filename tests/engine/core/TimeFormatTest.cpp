/*
 * Formats one fixed instant in several time zones and converts instants around a clock change to
 * local time and back. The zone is set for the whole engine before each conversion, so the results
 * do not depend on the machine's own zone.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/TimeFormat.h"
#include "tests/support/AppTest.h"

namespace {

struct FormatCase {
    const char* zone;
    const char* format;
    const char* expected;
};

class TimeFormatTest : public AppTest, public ::testing::WithParamInterface<FormatCase> {};

// 2024-02-29T23:30:00Z, a leap day, half an hour before midnight in UTC.
constexpr std::int64_t kLeapNight = 1709249400;

TEST_P(TimeFormatTest, FormatsInThePinnedZone) {
    engine::setTimeZone(GetParam().zone);
    EXPECT_EQ(engine::formatTime(GetParam().format, kLeapNight), GetParam().expected);
}

// Day of the year is padded to three digits: 31 days of January plus 29 gives "060". In the last
// case a doubled percent sign gives one, and the unknown %q is copied unchanged.
INSTANTIATE_TEST_SUITE_P(
    Formats, TimeFormatTest,
    ::testing::Values(FormatCase{"UTC", "%Y%m%d", "20240229"}, FormatCase{"UTC", "%Y-%m-%d", "2024-02-29"},
                      FormatCase{"UTC", "%d.%m.%Y", "29.02.2024"}, FormatCase{"UTC", "%d.%m", "29.02"},
                      FormatCase{"UTC", "%H:%M", "23:30"}, FormatCase{"UTC", "%d", "29"},
                      FormatCase{"UTC", "%b", "Feb"}, FormatCase{"UTC", "%j", "060"},
                      // Berlin is an hour ahead: already the first of March, day 61.
                      FormatCase{"Europe/Berlin", "%Y-%m-%d %H:%M", "2024-03-01 00:30"},
                      FormatCase{"Europe/Berlin", "%b %j", "Mar 061"},
                      FormatCase{"America/New_York", "%d.%m %H:%M", "29.02 18:30"},
                      FormatCase{"UTC", "100%% %q", "100% %q"}));

TEST(TimeZoneTest, LocalTimeRoundTripsAcrossDaylightSaving) {
    engine::setTimeZone("Europe/Berlin");
    // 2024-03-31 00:59:59 UTC is the last second before the clocks jump
    // from 02:00 to 03:00.
    auto before = engine::toLocalTime(1711846799);
    EXPECT_EQ(before.hour, 1);
    EXPECT_EQ(before.utcOffsetSeconds, 3600);
    // One second later the offset grows from 3600 to 7200, so the local hour goes from 1 to 3 and
    // no local time has hour 2.
    auto after = engine::toLocalTime(1711846800);
    EXPECT_EQ(after.hour, 3);
    EXPECT_EQ(after.utcOffsetSeconds, 7200);
    EXPECT_EQ(engine::fromLocalTime(after), 1711846800);
    // The zone outlasts the test and no fixture is used here, so it is put back by hand.
    engine::setTimeZone("UTC");
}

}  // namespace
