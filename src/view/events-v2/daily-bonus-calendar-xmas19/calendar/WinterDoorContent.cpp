/*
 * Describes the winter doors as data for the shared DoorContent class: pictures, skeleton files,
 * colours and the reward mask. The maker passes this look on with each door's setup, so no
 * subclass is needed.
 */
#include "src/view/events-v2/daily-bonus-calendar-xmas19/calendar/WinterDoorContent.h"

#include <string>

namespace dbc {

namespace {
// Builds the file name from the number alone and ignores the record: 7 gives "day7.json".
std::string santaOfDay(const FieldConfig&, std::int64_t number) { return "day" + std::to_string(number) + ".json"; }
}  // namespace

DoorContent::Look winterDoorLook() {
    DoorContent::Look look;
    look.lockedHouse = "house/inactive/house_day";
    look.openHouse = "house/active/house_day";
    look.lockedSkeleton = false;
    look.milestoneSign = false;
    look.atlas = "Santa_all.atlas";
    look.skeletonFile = &santaOfDay;
    look.skeletonScale = 0.125;
    look.animation = "idle";
    look.priceGround = "calendar/btn_pumpkin";
    look.priceColor = "FFFFFF";
    // The winter door table is built with the same last entry.
    look.highestNumber = 32;
    look.rewardMask = "calendar/mask_rewards";
    look.rewardMaskScaleX = 0.55;
    look.rewardMaskScaleY = 0.25;
    look.rewardMaskY = 10;
    look.rewardStripToFront = true;
    return look;
}

// Takes over the setup by move and builds a separate look for each door.
std::unique_ptr<DoorContent> makeWinterDoorContent(DoorContent::Setup setup) {
    return std::make_unique<DoorContent>(std::move(setup), winterDoorLook());
}

}  // namespace dbc
