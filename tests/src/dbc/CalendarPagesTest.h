/*
 * Gives tests of the calendar's sub-pages a fixture that fills the calendar with a small state and
 * opens an overlay directly on one named option. A test calls install() for its own data first,
 * then open(), then reads the shown sub-view through page(). Each open() destroys the overlay
 * before it, so one test can go through several pages; TearDown destroys the last one before the
 * base fixture is taken down.
 */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/jokerToElixir/JokerToElixirOverlay.h"
#include "tests/src/dbc/CalendarTest.h"

// The calendar overlay with plain doors and the edition's real sub-views,
// opened on one option; taps go straight to the objects.
namespace dbctest {

inline json plusDoor(int day, json reward) {
    json entry = door(day, true, false);
    entry["plusReward"] = {{"active", true}, {"bought", false}, {"reward", std::move(reward)}};
    return entry;
}

class CalendarPagesTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        dbc::registerSpring20Modules();
        // Plain doors: the pages are what is tested.
        dbc::calendarModules().add<dbc::modules::DoorsMake>(
            dbc::spring20Theme().requirePath, dbc::CalendarOverlay::kDoorsModule, [](std::weak_ptr<dbc::CalendarHost>) {
                // Gives the doors page an empty group and callbacks that do nothing, so that the
                // overlay can activate, deactivate and destroy it like a real one.
                dbc::DoorsPage page;
                page.view = engine::Group::create();
                page.activate = [] {};
                page.deactivate = [](bool) {};
                page.destroy = [] {};
                return page;
            });
        addPlainOverlay(dbc::JokerToElixirOverlay::kBailout);
        install(smallState());
        calendar->setFirstStart("calendar", false);
    }
    void TearDown() override {
        if (overlay) overlay->destroy();
        CalendarTest::TearDown();
    }
    void install(const json& state) { calendar->setData(answer(state)["daily-bonus-calendar"]); }
    void open(const std::string& option, json params = json::object()) {
        if (overlay) overlay->destroy();
        overlay = std::make_shared<dbc::CalendarOverlay>();
        overlay->init(json{{"initalMenu", option}, {"initalMenuParams", std::move(params)}});
    }
    template <class Page>
    std::shared_ptr<Page> page() const {
        // Gives null when the shown sub-view is of another type, so tests use it to check which
        // page is open.
        return std::dynamic_pointer_cast<Page>(overlay->subView());
    }
    std::string loca(const std::string& key, const kit::TextParams& params = {}) const {
        return calendar->getLocaText(key, params);
    }
    static void tap(const std::shared_ptr<engine::DisplayObject>& object) {
        // A failed ASSERT leaves only this helper: the test that called tap() runs on after it.
        ASSERT_TRUE(object);
        object->deliverTap(engine::TapEvent{});
    }
    std::size_t requestsOf(dbc::Operation operation) const { return server().requests(dbc::pathOf(operation)).size(); }

    std::shared_ptr<dbc::CalendarOverlay> overlay;
};

}  // namespace dbctest
