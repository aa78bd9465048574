// The calendar overlay with its real doors and sub-views on the virtual
// clock: the Plus button above the doors takes a finger's tap before any
// sub-view was shown and after one was shown and closed again.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/plus/PlusFeatureOverlay.h"
#include "tests/src/dbc/CalendarTest.h"

using nlohmann::json;

namespace {

using namespace dbctest;

class CalendarPlusButtonTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        dbc::registerSpring20Modules();
        calendar->setData(answer(smallState())["daily-bonus-calendar"]);
        calendar->setFirstStart("calendar", false);
    }
    void TearDown() override {
        if (overlay) overlay->destroy();
        CalendarTest::TearDown();
    }
    void open(const std::string& option) {
        overlay = std::make_shared<dbc::CalendarOverlay>();
        overlay->init(json{{"initalMenu", option}, {"initalMenuParams", json::object()}});
        engine::runtime().advance(1500);
    }
    // A finger on the Plus button's icon, as in the app: whatever lies on
    // top there takes it. (The button takes touches on its pictures only.)
    bool plusOpens() {
        const auto plus = std::dynamic_pointer_cast<engine::Group>(overlay->view()->findByName("calendar.plus"));
        EXPECT_TRUE(plus);
        if (!plus) return false;
        const auto& face = static_cast<const engine::Group&>(*plus->children().front());
        engine::input::tap(*face.children().front());
        engine::runtime().advance(100);
        return std::dynamic_pointer_cast<dbc::PlusFeatureOverlay>(overlay->subView()) != nullptr;
    }
    std::shared_ptr<dbc::CalendarOverlay> overlay;
};

TEST_F(CalendarPlusButtonTest, ThePlusButtonOpensThePlusPageBeforeAndAfterASubView) {
    struct Row {
        const char* option;
        bool closeBySubView;  // by the sub-view's own close button, or by the host
    };
    for (const Row& row : {Row{"", false}, Row{"prizes", true}, Row{"lockedfield", false}, Row{"helpcalendar", true}}) {
        SCOPED_TRACE(row.option);
        open("calendar");
        if (*row.option) {
            overlay->showOverlay(row.option, json{{"day", 5}});
            engine::runtime().advance(1000);
            ASSERT_TRUE(overlay->subView());
            const auto& close = overlay->subView()->closeButton();
            if (row.closeBySubView && close) {
                engine::input::tap(*close);
            } else {
                overlay->closeOverlay();
            }
            engine::runtime().advance(1000);
            ASSERT_FALSE(overlay->subView());
        }
        EXPECT_TRUE(plusOpens());
        overlay->destroy();
        overlay.reset();
    }
}

}  // namespace
