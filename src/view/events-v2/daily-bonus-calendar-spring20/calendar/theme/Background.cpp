/*
 * Builds the layered landscape behind the doors and moves its back layers by parallax. The
 * constructor fills the layers, adds snow and the theme's decoration, then places everything for
 * scroll position 0. Doors come in later through addScrollContent, and onFieldsAdded lays the
 * grass in the same main layer. Coordinates are centred on the screen, so -cy is its top edge and
 * -cx its left.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Background.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Decoration.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/SnowFlakesClass.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

// How much each back layer follows the doors.
constexpr double kHillsFollow = 0.2;
constexpr double kBackSnowFollow = 0.05;
constexpr double kSkyFollow = 0.028;

// Flips tiles 0, 2, 4 and so on, so that neighbours meet at the same edge of the picture and the
// repeated tile shows no seam.
void mirrorEven(engine::DisplayObject& tile, int index) {
    if (index % 2 == 0) tile.setXScale(-1);
}

}  // namespace

Background::Background(std::shared_ptr<TweenGroup> tweenGroup, double) : Background(std::move(tweenGroup), Look{}) {}

// The parameter may be moved from here, so the body must use tweenGroup_. A null group is replaced
// by a new one of its own.
Background::Background(std::shared_ptr<TweenGroup> tweenGroup, const Look& look)
    : tweenGroup_(tweenGroup ? std::move(tweenGroup) : TweenGroup::create()), view_(kit::_newGrp()) {
    // Creation order is drawing order: 0 sky, 1 back snow, 2 hills, 3 main layer.
    for (auto& layer : layers_) layer = kit::_newGrp(view_);
    const double cy = kit::_screenCenterY();

    sky_ = kit::_newImg(layers_[0], themeImage("background/main_bg"));
    sky_->setAnchor(0, 0);
    sky_->setY(-cy - look.skyAboveTop);

    double x = 0;
    for (int i = 0; i < look.hillTiles; ++i) {
        auto hill = kit::_newImg(layers_[2], themeImage("background/main_hills_1"));
        hill->setAnchorY(0);
        hill->setPosition(x, 0);
        mirrorEven(*hill, i);
        x += hill->width();
    }

    if (auto make = calendarModules().find<modules::LayeredSnowMake>("calendar.theme.SnowFlakesClass")) {
        snow_ = make(tweenGroup_, layers_[1], layers_[3]);
    }
    // Also covers a module that returns null, so snow_ is set from here on, as snowFlakes() needs.
    if (!snow_) snow_ = std::make_unique<LayeredSnow>(tweenGroup_, layers_[1], layers_[3]);
    addDecoration();

    auto swoosh = kit::_newImg(view_, themeImage("plus_swoosh"));
    swoosh->setY(-cy + swoosh->height());
    // Must come after the sky is made, since its width limits the shift.
    setScrollPosition(0);
}

Background::Background(std::shared_ptr<TweenGroup> tweenGroup, Undrawn)
    : tweenGroup_(tweenGroup ? std::move(tweenGroup) : TweenGroup::create()), view_(kit::_newGrp()) {
    for (auto& layer : layers_) layer = kit::_newGrp(view_);
}

// Defined here, where LayeredSnow is complete; the header only declares it, and the unique_ptr
// cannot delete an incomplete type.
Background::~Background() = default;

void Background::addDecoration() {
    const auto* calendar = runningCalendar();
    const std::string theme = calendar ? calendar->getTheme() : std::string();
    int count = 0;
    DecorationKind kind = DecorationKind::Spring;
    std::string module = "calendar.theme.SpringEffectClass";
    if (theme == "easter") {
        kind = DecorationKind::Easter;
        module = "calendar.theme.ParaEggClass";
        count = 8;
    } else if (theme == "carnival") {
        kind = DecorationKind::Carnival;
        module = "calendar.theme.CarnivalEffectClass";
        count = 200;
    } else if (theme == "spring") {
        count = 14;
    }
    // A theme other than the three above, or no running calendar, leaves the count at 0 and gets
    // no decoration.
    if (count == 0) return;
    // In front of the four layers, behind the doors' scroll view, not scrolling.
    auto group = kit::_newGrp(view_);
    // Every edition draws the decorations of the spring edition's folder.
    auto make = calendarModules().find<modules::DecorationMake>(spring20Theme().requirePath, module);
    for (int i = 0; i < count; ++i) {
        auto item = make ? make(group.get(), tweenGroup_, std::nullopt, 8000)
                         : createParachuteEgg(kind, group.get(), tweenGroup_);
        decorations_.push_back(std::move(item));
    }
}

void Background::addScrollContent(const std::shared_ptr<engine::Group>& group) {
    if (!group) return;
    group->setY(kit::_screenCenterY() - kContentOffsetY);
    layers_[3]->insert(group);
}

void Background::onFieldsAdded() {
    if (grass_) {
        grass_->toFront();
        return;
    }
    grass_ = kit::_newGrp(layers_[3]);
    const double cy = kit::_screenCenterY();
    auto left = kit::_newImg(grass_, themeImage("background/main_grass"));
    left->setAnchorY(1);
    // One extra tile left of the start keeps the ground covered when the strip is pulled past its
    // beginning.
    left->setPosition(-left->width(), cy + left->height() / 2);

    const auto* calendar = runningCalendar();
    const double doors = calendar ? static_cast<double>(calendar->getFields().size()) : 0;
    // With 24 doors this is 24 * 800 / 1480 = 12.97, rounded up to 13, so the loop lays at least
    // 14 tiles.
    const int parts = static_cast<int>(std::ceil(doors * 800 / 1480));
    double x = 0, reach = 0;
    // However few the doors, the strip reaches across the whole screen.
    for (int i = 0; i < parts + 1 || reach < kit::_screenWidth(); ++i) {
        auto tile = kit::_newImg(grass_, themeImage("background/main_grass"));
        tile->setAnchorY(1);
        tile->setPosition(x, cy + tile->height() / 2 - 20);
        mirrorEven(*tile, i);
        // A tile without width would never advance reach, and the loop would not end.
        if (tile->width() <= 0) break;
        reach = x + (1 - tile->anchorX()) * tile->width();
        x += tile->width();
    }
}

// With cx = 640 and x = -1000, the hills go to -840, the back snow to -690 and the sky to -668, so
// farther layers move less. The main layer is not moved here.
void Background::setScrollPosition(double x) {
    mainlayerX_ = x;
    const double cx = kit::_screenCenterX();
    double hills = kHillsFollow * x - cx;
    double backSnow = kBackSnowFollow * x - cx;
    double sky = kSkyFollow * x - cx;
    // Pulled past the start, the back layers stay at the left edge instead of following to the
    // right and baring it.
    if (x > 0) hills = backSnow = sky = -cx;
    // The sky's right end never enters the screen.
    if (sky_) sky = std::max(sky, -sky_->width() + cx);
    layers_[2]->setX(hills);
    layers_[1]->setX(backSnow);
    layers_[0]->setX(sky);
}

}  // namespace dbc
