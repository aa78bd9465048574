/*
 * Builds and tears down the map page: a band, the picture, a spot for each stage with data, and an
 * arrow that sways while a journey waits for its first task. init makes just an empty view;
 * show(true) fills it, and content_ doubles as the shown flag, so updateData does nothing before
 * that. Stage state is read from roadToVegasManager at each update, not kept here.
 */
#include "src/view/roadtovegasv2/component/map.h"

#include <tuple>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "src/view/roadtovegasv2/component/mapspot.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using MapComponent = RoadToVegasMapComponent;

// With yPos 405, a 319 by 479 screen and a 320 by 1920 picture, the ratios are 1 and 0.25, so the
// band is 480 - 62.5 = 417.5 high. A picture without a size would divide by zero, so it gets plain
// yPos + 75.
double MapComponent::bandHeight(double yPos, double pictureWidth, double pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return yPos + 75;
    const double pW = (kit::_screenWidth() + 1) / pictureWidth;
    const double pH = (kit::_screenHeight() + 1) / pictureHeight;
    return yPos + 75 - 50 * (pW + pH);
}

bool MapComponent::wantsStartArrow() {
    auto& rtv = *roadToVegasManager;
    return rtv.getOverallStars() == 0 && !rtv.hasActiveTask() && rtv.isJourneyEnabled();
}

std::shared_ptr<MapComponent> MapComponent::init(const Params& params) {
    auto map = std::make_shared<MapComponent>();
    map->params_ = params;
    map->tweens_ = TWEEN->createTweenGroup();
    map->view_ = kit::_newGrp();
    engine::screenkinds::tag(map->view_, "view-module", kModule);
    map->view_->setName("roadtovegasv2.map");
    return map;
}

MapComponent::~RoadToVegasMapComponent() { destroy(); }

// Hiding drops the content whole, so the next show(true) reads picture and stages anew; showing
// twice builds once. The arrow waits for updateData.
void MapComponent::show(bool visible) {
    if (!view_) return;
    if (!visible) {
        // The arrow and the spots stop their own tweens here, before the group that holds them
        // goes.
        showStartArrow(false);
        for (auto& [stage, spot] : spots_) spot->destroy();
        spots_.clear();
        if (content_) content_->removeSelf();
        content_.reset();
        picture_.reset();
        return;
    }
    if (content_) return;
    content_ = kit::_newGrp(view_);
    picture_ = kit::_newGrp(content_);
    auto picture = kit::_newImg(picture_, "roadtovegasv2" + roadToVegasManager->featurePrefix() +
                                              localizationManager->getLocaleShort() + "/map");
    picture->setAnchor(0, 0);
    pictureWidth_ = picture->width() > 0 ? picture->width() : kit::_screenWidth();
    pictureHeight_ = picture->height() > 0 ? picture->height() : kit::_screenHeight() * 3;
    const double band = bandHeight(params_.yPos, pictureWidth_, pictureHeight_);
    // The room over the map that the top bar folds away from: it runs from
    // the tab bar's dark plum down to a gold seam on the map's edge, so the
    // folded page reads as a frame over the map, not as an empty band.
    auto top = engine::Rect::create(content_.get(), pictureWidth_ / 2, band / 2, pictureWidth_, band);
    top->setFill(kit::Utils::toPaint(kit::Utils::gradient("4a2342", "26101d")));
    // Index 0 puts the band behind the picture group, which was created earlier.
    content_->insert(0, top);
    auto seam = engine::Rect::create(content_.get(), pictureWidth_ / 2, band / 2, pictureWidth_, 3);
    seam->setFillColor(0xf0 / 255.0, 0xc0 / 255.0, 0x40 / 255.0);
    // Same height as the seam: the picture is anchored at its top left, so its upper edge lands on
    // that line. Move both together.
    picture_->setY(band / 2);
    buildSpots();
}

// Places are fractions of the picture: 0.5 across a 320 wide picture is x 160. Both callers run
// this with spots_ empty, so no stage gets two spots.
void MapComponent::buildSpots() {
    if (!picture_) return;
    const auto& places = RoadToVegasManager::getItemPositions();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto stage = static_cast<std::int64_t>(i + 1);
        if (!roadToVegasManager->getStage(stage)) continue;
        auto onPress = params_.onPressSpotCallback;
        auto spot = RoadToVegasMapSpot::init(stage, [onPress](std::int64_t n) {
            if (onPress) onPress(n);
        });
        spot->getView()->setPosition(pictureWidth_ * places[i].first, pictureHeight_ * places[i].second);
        picture_->insert(spot->getView());
        spots_[stage] = spot;
    }
}

void MapComponent::updateData() {
    if (!content_) return;
    // Stages may arrive after the page was shown, so an empty map tries again. Fresh spots have
    // read their state in init already.
    if (spots_.empty()) {
        buildSpots();
    } else {
        for (auto& [stage, spot] : spots_) spot->updateData();
    }
    const bool arrow = wantsStartArrow();
    if (arrow != isStartArrowShown()) showStartArrow(arrow);
}

void MapComponent::showStartArrow(bool visible) {
    if (!visible) {
        if (arrow_) {
            tweens_->cancel(arrow_);
            arrow_->removeSelf();
        }
        arrow_.reset();
        return;
    }
    if (arrow_ || !picture_) return;
    arrow_ = kit::_newGrp(picture_);
    arrow_->setName("roadtovegasv2.map.startarrow");
    kit::_newImg(arrow_, roadToVegasV2Asset("/map/start_pointer"));
    for (const auto& [slug, bold, size, y] :
         {std::tuple{"journeyv2.start_arrow_line1", true, 11.0, -34.0}, std::tuple{"journeyv2.start_arrow_line2", false, 9.0, -22.0}}) {
        kit::TextOption o;
        o.text = kit::Utils::toUpper(kit::S_(slug));
        o.font = bold ? FNT->bold() : FNT->regular();
        o.size = size;
        o.y = y;
        kit::Utils::createTextOption(arrow_.get(), o);
    }
    arrow_->setRotation(-15);
    arrow_->setPosition(pictureWidth_ / 2 + 90, 40);
    // From x 250, y 40 on a 320 wide picture the arrow drifts 10 left and 3.3 down and back,
    // without end, so hiding has to cancel it.
    tweens_->to(arrow_, {.x = -10, .y = 10.0 / 3, .relative = true, .timeMs = 4000, .delayMs = 20,
                         .easing = engine::easing::continuousLoop, .iterations = -1});
}

// The destructor calls this again; the view_ check makes that harmless. show(false) must run
// before view_ is reset, since it returns early without a view.
void MapComponent::destroy() {
    if (!view_) return;
    show(false);
    if (tweens_) tweens_->cancelAll();
    view_->removeSelf();
    view_.reset();
}
