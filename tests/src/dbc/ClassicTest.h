#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/native/FakeNativePlugin.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "tests/src/dbc/CalendarTest.h"

// The classic calendar against the test server.
namespace dbctest {

class ClassicServiceTest : public ServiceTest {
protected:
    // Selects the classic calendar and starts it in `theme` with `state` as
    // the server's userInit answer; returns once that answer is handled.
    // Callers that go on afterwards wrap it in ASSERT_NO_FATAL_FAILURE.
    void startClassic(const char* theme, const json& state) {
        server().setReply(kInit, answer(state));
        calendar = dynamic_cast<dbc::ClassicManager*>(dbcManager->select(dbc::kClassicKey));
        ASSERT_TRUE(calendar);
        calendar->reset();
        const auto before = answersOf(kInit);
        calendar->init({{"manager", "dbc"}, {"theme", theme}});
        ASSERT_TRUE(waitForAnswersOf(kInit, before + 1));
    }

    std::shared_ptr<engine::platform::FakeNativePlugin> plugin;
    dbc::ClassicManager* calendar = nullptr;
};

}  // namespace dbctest
