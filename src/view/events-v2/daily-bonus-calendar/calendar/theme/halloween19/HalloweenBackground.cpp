/*
 * Fills the layers of the halloween scenery: sky in layer 0, clouds in layer 1, hills in layer 2,
 * all in the constructor. The grass has to wait for onFieldsAdded, because its length follows the
 * running calendar's door count.
 */
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/halloween19/HalloweenBackground.h"

#include <cmath>

#include "engine/display/Group.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {
constexpr int kCloudCopies = 3;
constexpr double kGrassSpacing = 160, kGrassStrip = 1480;
}  // namespace

HalloweenBackground::HalloweenBackground(std::shared_ptr<TweenGroup> tweenGroup, double)
    : Background(std::move(tweenGroup), Undrawn{}) {
    const double cy = kit::_screenCenterY();
    auto sky = kit::_newImg(layer(0), themeImage("background/main_bg"));
    sky->setAnchor(0, 0);
    sky->setY(-cy - 50);
    setSky(sky);

    double x = 0;
    for (int i = 0; i < kCloudCopies; ++i) {
        auto clouds = kit::_newImg(layer(1), themeImage("background/main_bg_clouds"));
        // Each copy starts where the one before ended, by the picture's own width; some are
        // mirrored at random.
        clouds->setPosition(x, -100);
        if (kit::_random(2) == 1) clouds->setXScale(-1);
        x += clouds->width();
    }

    auto hills1 = kit::_newImg(layer(2), themeImage("background/main_hills_1"));
    hills1->setAnchorX(0);
    hills1->setY(-20);
    auto hills2 = kit::_newImg(layer(2), themeImage("background/main_hills_2"));
    hills2->setAnchorX(0);
    hills2->setPosition(hills1->width(), -20);
    // Comes last, when the layers have their pictures.
    setScrollPosition(0);
}

void HalloweenBackground::onFieldsAdded() {
    if (grass_) {
        grass_->toBack();
        return;
    }
    grass_ = kit::_newGrp(getMainLayer());
    const double cy = kit::_screenCenterY();
    const auto* calendar = runningCalendar();
    const double doors = calendar ? static_cast<double>(calendar->getFields().size()) : 0;
    // Twenty doors need 3200 of width, 2.16 strips, rounded up to 3 and raised to 5; the loop then
    // lays 6. Without a calendar it is 2 and 3.
    const int count = static_cast<int>(std::ceil(doors * kGrassSpacing / kGrassStrip)) + 2;
    auto left = kit::_newImg(grass_, themeImage("background/main_grass"));
    left->setAnchor(1, 1);
    left->setPosition(0, cy);
    double x = 0;
    for (int i = 0; i < count + 1; ++i) {
        auto strip = kit::_newImg(grass_, themeImage("background/main_grass"));
        strip->setAnchor(0, 1);
        strip->setPosition(x, cy);
        x += strip->width();
    }
    grass_->toBack();
}

}  // namespace dbc
