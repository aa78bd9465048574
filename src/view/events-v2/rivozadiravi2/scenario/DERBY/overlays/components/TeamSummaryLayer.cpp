/*
 * Plays the closing show of the racers as a timeline set up in the constructor. The winner's
 * photo, handed in by the caller, swings into place first; the others join one by one, then
 * scenery raises grass, podiums, flags and rays, and at the end leave slides them out and calls
 * onFinish_. Racers are looked up by place, and a place without a racer is passed over. The list
 * movers_ links the last two steps: scenery fills it and leave moves just what is in it.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/TeamSummaryLayer.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/baseClasses/BaseDisplayClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Podest.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace {

struct Spot {
    double x, y, angle;
};
// The photos' places by place 1 to 4, at scale 0.6.
constexpr Spot kSpots[] = {{160, 0, 5}, {35, -10, -7}, {-70, -10, 5}, {-170, 10, -13}};
constexpr double kPhotoScale = 0.6, kPhotoEntry = 500, kPhotosUp = -45;
constexpr double kRaysStartScale = 0.1, kRaysStartY = 200, kRaysY = 90, kGrassAbove = 10, kGrassBelow = 30;
constexpr double kFlagX = 200, kFlagsBelow = 200, kPodestsAbove = 60;
constexpr std::int64_t kSwingMs = 1000, kSwingDelayMs = 300, kRaysDelayMs = 300, kRaysMs = 1000, kTurnMs = 60000;
constexpr std::int64_t kFlagDelaysMs[] = {600, 800};
constexpr std::int64_t kRiseMs = 500, kSlideMs = 500;

}  // namespace

DerbyTeamSummaryLayer::DerbyTeamSummaryLayer(const derbywin::Racers& racers, derbywin::Polaroid winnerPhoto,
                                             const std::shared_ptr<TweenGroup>& parentTweens,
                                             std::function<void()> onFinish)
    : racers_(racers), onFinish_(std::move(onFinish)), view_(BaseDisplayClass::create(parentTweens)) {
    view_->setName("derby.win.podium");
    rays_ = kit::_newImg(view_, derbywin::winlayer("rays"));
    rays_->setScale(kRaysStartScale, kRaysStartScale);
    rays_->setY(kRaysStartY);
    podestGroup_ = kit::_newGrp(view_);
    photoGroup_ = kit::_newGrp(view_);
    if (winnerPhoto.view) {
        photoGroup_->insert(winnerPhoto.view);
        view_->tween->to(winnerPhoto.view, {.x = kSpots[0].x, .xScale = kPhotoScale, .yScale = kPhotoScale,
                                            .rotation = kSpots[0].angle, .timeMs = kSwingMs,
                                            .easing = engine::easing::outExpo});
        // Moved only here, since the tween above still reads winnerPhoto.view.
        photos_.push_back(std::move(winnerPhoto));
    }
    // Places 2, 3 and 4 come after one, two and three times kPhotoEveryMs.
    for (int place = 2; place <= 4; ++place) {
        view_->tween->timer(kPhotoEveryMs * (place - 1), [this, place] { addPhoto(place); });
    }
    view_->tween->timer(kSceneryMs, [this] { scenery(); });
    // kLeaveMs has to be later than kSceneryMs, or leave would find movers_ empty and slide
    // nothing out.
    view_->tween->timer(kLeaveMs, [this] { leave(); });
}

DerbyTeamSummaryLayer::~DerbyTeamSummaryLayer() = default;

// Only the places that racers hold have a photo.
void DerbyTeamSummaryLayer::addPhoto(int place) {
    if (!racers_.contains(place)) return;
    const auto second = derbywin::colourAt(racers_, 2), third = derbywin::colourAt(racers_, 3);
    // Photos 2 and 3 show the same pair of horses in different frames, so both need both colours;
    // place 4 stands alone.
    derbywin::Polaroid photo = place == 2   ? derbywin::polaroid2nd(second, third, view_->tween)
                               : place == 3 ? derbywin::polaroid3rd(second, third, view_->tween)
                                            : derbywin::polaroid4th(derbywin::colourAt(racers_, 4), view_->tween);
    // Behind the photos already there.
    photoGroup_->insert(0, photo.view);
    // Starts at y 500, waits 300 ms, then swings to its spot within a second.
    photo.view->setY(kPhotoEntry);
    kit::Anim::bounce(photo.view);
    derbywin::playSound("camera_shot_flash");
    const Spot spot = kSpots[place - 1];
    view_->tween->to(photo.view, {.x = spot.x, .y = spot.y, .xScale = kPhotoScale, .yScale = kPhotoScale,
                                  .rotation = spot.angle, .timeMs = kSwingMs, .delayMs = kSwingDelayMs,
                                  .easing = engine::easing::outExpo});
    photos_.push_back(std::move(photo));
}

void DerbyTeamSummaryLayer::scenery() {
    const double bottom = derbywin::bottomEdge();
    // The photos come in front of the rays, the podiums between two grasses.
    view_->insert(photoGroup_);
    // From back to front this ends as rays, back grass, podiums, front grass, photos and, added
    // last, the flags; inserting a group that is already a child moves it to the top.
    auto back = kit::_newImg(view_, derbywin::winlayer("grass"));
    view_->insert(podestGroup_);
    auto front = kit::_newImg(view_, derbywin::winlayer("grass"));
    view_->insert(photoGroup_);
    for (const auto& [grass, rest] : {std::pair{back, bottom - kGrassAbove}, std::pair{front, bottom + kGrassBelow}}) {
        grass->setY(bottom + grass->height());
        view_->tween->to(grass, {.y = rest, .timeMs = kRiseMs, .easing = engine::easing::outBack});
        movers_.push_back(grass);
    }
    // Runs from 4 to 1 so the better places are added later and lie in front.
    for (int place = 4; place >= 1; --place) {
        const auto found = racers_.find(place);
        // The position comes from the place and not from a running count, so an empty place leaves
        // a gap in the row.
        if (found == racers_.end()) continue;
        const auto& user = found->second;
        // A racer may have no avatarData; the podium then gets an empty name and avatar address.
        const std::string name = user->avatarData ? user->avatarData->name : "";
        const std::string avatar = user->avatarData ? user->avatarData->avatarUrl : "";
        auto podest = std::make_unique<DerbyPodest>(name, place, derbywin::colourOf(user), avatar, view_->tween);
        podestGroup_->insert(podest->getView());
        const double step = 4 - place;
        // Place 4 stands at -1.5 steps and place 1 at +1.5, three kPodestStepY higher, so the row
        // climbs to the winner on the right, the same order as the photos.
        podest->getView()->setPosition(-1.5 * kPodestStepX + step * kPodestStepX,
                                       bottom - kPodestsAbove - step * kPodestStepY);
        podests_.push_back(std::move(podest));
    }
    movers_.push_back(podestGroup_);
    for (int i = 0; i < 2; ++i) {
        auto flag = kit::_newImg(view_, derbywin::winlayer("flag"));
        if (i == 0) flag->setXScale(-1);  // the left one mirrored
        // Makes y the flag's foot, which rises from 200 below the bottom edge to the edge itself.
        flag->setAnchorY(1);
        flag->setPosition(i == 0 ? -kFlagX : kFlagX, bottom + kFlagsBelow);
        view_->tween->to(flag, {.y = bottom, .timeMs = kRiseMs * 2, .delayMs = kFlagDelaysMs[i],
                                .easing = engine::easing::outElastic});
        movers_.push_back(flag);
    }
    view_->tween->to(rays_, {.y = kRaysY, .xScale = 1, .yScale = 1, .timeMs = kRaysMs, .delayMs = kRaysDelayMs,
                             .easing = engine::easing::outBack});
    view_->tween->to(rays_, {.rotation = 360, .relative = true, .timeMs = kTurnMs, .iterations = 0});
    movers_.push_back(rays_);
    view_->tween->to(photoGroup_, {.y = kPhotosUp, .timeMs = kRiseMs});
    movers_.push_back(photoGroup_);
}

void DerbyTeamSummaryLayer::leave() {
    const double below = engine::displayMetrics().actualContentHeight * 1.5;
    for (const auto& mover : movers_) {
        view_->tween->to(mover, {.y = below, .timeMs = kSlideMs, .easing = engine::easing::inBack});
    }
    // Waits exactly as long as the slide, as the movers start together without a delay.
    view_->tween->timer(kSlideMs, [this] {
        if (onFinish_) onFinish_();
    });
}
