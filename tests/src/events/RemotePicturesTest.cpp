/*
 * Installs the pictures from the fixtures folder before each test and counts requests by exact
 * URL.
 */
#include "tests/src/events/RemotePicturesTest.h"

#include <gtest/gtest.h>

void RemotePicturesTest::SetUp() {
    EventsTest::SetUp();
    ASSERT_TRUE(pictures.install(fixturesDir()));
}

std::size_t RemotePicturesTest::requestsOf(const std::string& url) const {
    std::size_t n = 0;
    for (const auto& r : requests) n += r.url == url;
    return n;
}
