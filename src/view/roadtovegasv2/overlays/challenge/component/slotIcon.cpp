/*
 * Finds the first running task of a stage and shows the picture of its slot game, popping it in
 * and then letting it swell and shrink. updateData does the lookup and starts the pop, whose
 * completion hands over to breathe, and breathe starts itself again at the end of each step. The
 * tweens belong to one group, because their callbacks hold a bare pointer to the icon object and
 * must be cancelled before it goes.
 */
#include "src/view/roadtovegasv2/overlays/challenge/component/slotIcon.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/ingamenotification/components/slotMachineIcon.h"

namespace {
constexpr const char* kSlotIconContext = "roadToVegasSlotIcon";
constexpr int kRunning = 1;
constexpr double kSmall = 0.8, kLarge = 0.9;
constexpr std::int64_t kBreathMs = 3000;
}  // namespace

std::shared_ptr<RoadToVegasSlotIcon> RoadToVegasSlotIcon::init(std::int64_t stage) {
    auto icon = std::make_shared<RoadToVegasSlotIcon>();
    icon->stage_ = stage;
    icon->view_ = engine::Group::create();
    engine::screenkinds::tag(icon->view_, "view-module", kModule);
    icon->tweens_ = TWEEN->createTweenGroup();
    icon->updateData();
    return icon;
}

RoadToVegasSlotIcon::~RoadToVegasSlotIcon() { destroy(); }

void RoadToVegasSlotIcon::updateData() {
    if (!view_) return;
    std::string slug;
    // Task numbers are tried from 1 upwards: the first number without an id ends the search, and
    // the first running task wins.
    for (std::int64_t nr = 1;; ++nr) {
        const auto id = roadToVegasManager->getTaskIdByStageAndTaskNr(stage_, nr);
        if (!id) break;
        const auto* task = roadToVegasManager->getTaskById(*id);
        if (!task || engine::json::getInt(*task, "status", -1, kSlotIconContext) != kRunning) continue;
        slug = roadToVegasManager->getTaskSlotSlugByTaskId(*id).value_or("");
        break;
    }
    // The icon stays (and keeps breathing) while the game stays the same.
    if (slug == slug_) return;
    slug_ = slug;
    if (icon_) icon_->destroy();
    icon_.reset();
    if (face_) face_->removeSelf();
    face_.reset();
    // Cancelled before the new face gets its pop, so the old face's breathing cannot call back and
    // work on the new one.
    tweens_->cancelAll();
    if (slug_.empty()) return;
    const auto game = dataManager->getGameBySlug(slug_);
    if (!game.is_object()) return;
    icon_ = SlotMachineIcon::create("");
    face_ = icon_->group();
    view_->insert(face_);
    icon_->loadIcon(game, 0, 0);
    face_->setScale(0.4, 0.4);
    tweens_->to(face_, {.xScale = kLarge, .yScale = kLarge, .timeMs = 600, .delayMs = 150,
                        .onComplete = [this](engine::DisplayObject&) { breathe(); }});
}

void RoadToVegasSlotIcon::breathe() {
    if (!face_) return;
    // The midpoint 0.85 tells which end was reached: at 0.9 the next target is 0.8, at 0.8 it is
    // 0.9.
    const double to = face_->xScale() > (kSmall + kLarge) / 2 ? kSmall : kLarge;
    tweens_->to(face_, {.xScale = to, .yScale = to, .timeMs = kBreathMs,
                        .onComplete = [this](engine::DisplayObject&) { breathe(); }});
}

void RoadToVegasSlotIcon::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (icon_) icon_->destroy();
    icon_.reset();
    face_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
}
