/*
 * Two banners that take their content from the journey state in roadToVegasManager and not from
 * the notification record. Both register pictures and create texts in build, arrange the pictures
 * in place and drop the texts in with show. The star banner lays filled stars over blank ones and
 * lets them shrink into place one after another. The info banner adds a slot icon that it must
 * destroy itself, with the thumbnail as a stand-by when that icon has no picture.
 */
#include "src/view/ingamenotification/customNotifications/roadToVegasNotification.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ingamenotification/customNotifications/bannerMotion.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/slotIcon.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr const char* kRoadToVegasBannerContext = "roadToVegasNotification";
constexpr double kRoadToVegasBannerHeight = 58;
constexpr double kIconX = -150;

// Makes the key of one star picture, such as "filled2" for kind "filled" and i = 2. The star
// banner's build, place and show all rely on this form to find the same picture.
std::string star(const char* kind, int i) { return std::string(kind) + std::to_string(i); }

// Accepts null and gives an empty text for it, so callers can pass on the result of a task lookup
// unchecked.
std::string taskText(const nlohmann::json* task) {
    return task ? engine::json::getString(*task, "text", "", kRoadToVegasBannerContext) : std::string();
}
}  // namespace

// --- star --------------------------------------------------------------------

std::shared_ptr<RoadtovegasV2StarNotification> RoadtovegasV2StarNotification::create() {
    return std::make_shared<RoadtovegasV2StarNotification>();
}

int RoadtovegasV2StarNotification::stars() {
    return roadToVegasManager->getCompletedAndCollectedStars(roadToVegasManager->getActiveStageId());
}

void RoadtovegasV2StarNotification::build(Banner& banner) {
    const std::string folder = kFolder;
    for (const char* name : {"notification_background", "thumbnail", "checkmark", "fireworks"}) {
        picture(banner, name, folder + name + ".png");
    }
    for (int i = 1; i <= 3; ++i) {
        // Every position gets both a blank and a filled picture, whatever the present count,
        // because the number of filled stars to reveal is decided later, in show.
        picture(banner, star("blank", i), folder + "unlockstarblank.png");
        picture(banner, star("filled", i), folder + "unlockstar.png");
    }
    const auto stage = roadToVegasManager->getActiveStageId();
    const int s = stars();
    // The star count serves as the number of the task to name: with two stars the subtitle is the
    // text of task 2. Without a stage or a star there is no such task and the subtitle stays
    // empty. The stage is tested first because it is dereferenced in the same expression.
    const auto taskId = stage && s > 0 ? roadToVegasManager->getTaskIdByStageAndTaskNr(*stage, s) : std::nullopt;
    const auto bold = uiManager->getBoldFont();
    // From three stars on, the title switches to the other key.
    title_ = text(banner, {.text = kit::S_(s >= 3 ? "journeyv2.challenge_not_mastered" : "journeyv2.challenge_noti_completed"),
                           .size = 15,
                           .font = bold,
                           .color = kit::Utils::gradient("ffffff", "dcdcdc"),
                           .y = kRoadToVegasBannerHeight / 2 - 10,
                           .shadowAlpha = 0,
                           .maxAreaWidth = 250});
    subtitle_ = text(banner, {.text = taskText(taskId ? roadToVegasManager->getTaskById(*taskId) : nullptr),
                              .size = 12,
                              .font = bold,
                              .y = kRoadToVegasBannerHeight / 2 + 10,
                              .glowColor = "000000",
                              .maxAreaWidth = 250});
}

void RoadtovegasV2StarNotification::place(Banner& banner) {
    putPicture(banner, "notification_background", 0, kRoadToVegasBannerHeight / 2);
    if (auto thumbnail = putPicture(banner, "thumbnail", -220, kRoadToVegasBannerHeight / 2)) thumbnail->setScale(0.9, 0.9);
    putPicture(banner, "checkmark", -185, kRoadToVegasBannerHeight / 2 + 10);
    // The row must be laid out before the loop below, which copies each blank star's position to
    // the filled star on top of it.
    putRow(banner, {star("blank", 1), star("blank", 2), star("blank", 3)}, 160, kRoadToVegasBannerHeight / 2);
    for (int i = 1; i <= 3; ++i) {
        auto& blank = banner.pictures->find(star("blank", i))->group;
        // Without a group for the blank star there is no position to copy, so its filled star is
        // not put either; show passes over pictures that have no group.
        if (blank) putPicture(banner, star("filled", i), blank->x(), blank->y());
    }
}

void RoadtovegasV2StarNotification::show(Banner& banner) {
    sound(banner, "bigwinner_note", 100);
    bannerMotion::dropIn(*banner.tweens, title_, 10, 300, 350);
    bannerMotion::dropIn(*banner.tweens, subtitle_, 10, 300, 450);
    const int s = stars();
    for (int i = 1; i <= 3; ++i) {
        auto* item = banner.pictures->find(star("filled", i));
        if (!item || !item->group) continue;
        auto& filled = item->group;
        // Each filled star starts invisible and five times its size, including those beyond the
        // count, which are left that way by the continue below and so never appear.
        filled->setAlpha(0);
        filled->setScale(5, 5);
        if (i > s) continue;
        // The stars start 150 ms apart, at 350, 500 and 650 ms. Each takes 300 ms, so a full set
        // has landed after 950 ms.
        banner.tweens->to(filled, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = 200 + 150 * i});
    }
}

// --- info --------------------------------------------------------------------

std::shared_ptr<RoadtovegasV2InfoNotification> RoadtovegasV2InfoNotification::create() {
    return std::make_shared<RoadtovegasV2InfoNotification>();
}

// Covers a banner that is released without a call to destroy. After such a call slotIcon_ is null,
// so the icon is not destroyed twice.
RoadtovegasV2InfoNotification::~RoadtovegasV2InfoNotification() {
    if (slotIcon_) slotIcon_->destroy();
}

void RoadtovegasV2InfoNotification::destroy() {
    // The icon is created by this class, so it is ended here, before the base class does its own
    // part.
    if (slotIcon_) slotIcon_->destroy();
    slotIcon_.reset();
    CustomBanner::destroy();
}

void RoadtovegasV2InfoNotification::build(Banner& banner) {
    const std::string folder = kFolder;
    for (const char* name : {"notification_background", "checkmark", "thumbnail"}) {
        picture(banner, name, folder + name + ".png");
    }
    const auto bold = uiManager->getBoldFont();
    // Without an active task the title is empty, and place then adds no icon.
    title_ = text(banner, {.text = taskText(roadToVegasManager->getActiveTask()),
                           .size = 13,
                           .font = bold,
                           .color = std::string("ffd700"),
                           .y = kRoadToVegasBannerHeight / 2 - 9,
                           .maxAreaWidth = 270});
    subtitle_ = text(banner, {.text = kit::Utils::toUpper(kit::S_("journeyv2.tab_hereformap")),
                              .size = 11,
                              .font = bold,
                              .color = std::string("ffffff"),
                              .y = kRoadToVegasBannerHeight / 2 + 11,
                              .glowColor = "000000"});
}

void RoadtovegasV2InfoNotification::place(Banner& banner) {
    putPicture(banner, "notification_background", 0, kRoadToVegasBannerHeight / 2);
    auto thumbnail = putPicture(banner, "thumbnail", kIconX, kRoadToVegasBannerHeight / 2);
    auto checkmark = putPicture(banner, "checkmark", kIconX + 25, kRoadToVegasBannerHeight / 2 + 15);
    // Both are hidden first, so the early return for a missing task leaves just the plate and the
    // texts. Further down each is shown again only if its condition holds.
    if (thumbnail) thumbnail->setVisible(false);
    if (checkmark) checkmark->setVisible(false);
    const auto* task = roadToVegasManager->getActiveTask();
    if (!task) return;
    // A missing stage id becomes 0, so the icon and the star query below both work with the same
    // plain number.
    const auto stage = roadToVegasManager->getActiveStageId().value_or(0);
    slotIcon_ = RoadToVegasSlotIcon::init(stage);
    banner.background->insert(slotIcon_->getView());
    slotIcon_->getView()->setPosition(kIconX, kRoadToVegasBannerHeight / 2);
    slotIcon_->getView()->setScale(0.5, 0.5);
    // When the slot has no icon of its own, the thumbnail is shown in the same spot, at x = -150.
    if (!slotIcon_->hasIcon() && thumbnail) {
        thumbnail->setVisible(true);
        thumbnail->setScale(0.8, 0.8);
    }
    if (checkmark) {
        // The icon was added after the checkmark, so the mark is raised to lie over the icon's
        // corner. It is visible only when star 1 of the stage has been collected.
        checkmark->toFront();
        checkmark->setVisible(roadToVegasManager->isStarCollected(stage, 1));
    }
}

void RoadtovegasV2InfoNotification::show(Banner& banner) {
    bannerMotion::dropIn(*banner.tweens, title_, 10, 600, 450);
    bannerMotion::dropIn(*banner.tweens, subtitle_, 10, 600, 650);
}
