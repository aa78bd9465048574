/*
 * Lays out the win ladder as a scrolling list in a group the caller supplies. build() turns the
 * steps highest first, records a Row for each one it draws, and notes the first reached row, which
 * decides where the list scrolls. The selection frame and the pointer go into the content group
 * rather than the list, so they stay put while the rows move behind them. The getters report what
 * the last build() worked out, and destroy() lets go of the display objects.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/winladder-list.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace slotrace {

namespace {
constexpr const char* kContext = "slot race win ladder";
constexpr double kHintSize = 8, kHintAlpha = 0.8, kHintWidth = 250;
constexpr std::size_t kMostSteps = 100;
}  // namespace

// Options comes by value because the step list may be cut short here. The rows, flags and selected
// row are cleared first, so a second build does not mix with the results of the first.
void WinLadderList::build(engine::Group& content, Options options) {
    rows_.clear();
    glided_ = hintShown_ = false;
    selected_ = 0;
    list_ = engine::widgets::ScrollView::create(&content, {.x = 0,
                                                  .y = options.y,
                                                  .width = kWidth,
                                                  .height = kHeight,
                                                  .horizontalLocked = true,
                                                  .verticalLocked = true,
                                                  .bounce = false,
                                                  .scrollBar = false});
    // A ladder is a few dozen steps the window glides through: a longer one keeps its first
    // hundred rather than build and glide past thousands.
    if (options.steps.size() > kMostSteps) {
        engine::log::warn("slot race win ladder: " + std::to_string(options.steps.size()) +
                          " steps listed; the first " + std::to_string(kMostSteps) + " are shown");
        // The cut comes before the reversal, while the lowest levels still lead: of 120 steps the
        // 20 highest go.
        options.steps.resize(kMostSteps);
    }
    const std::vector<WinLadderStep> steps(options.steps.rbegin(), options.steps.rend());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        const int index = static_cast<int>(i) + 1;
        // A count equal to the threshold reaches the step, which agrees with ladderPosition(),
        // where a step is still ahead only if its flags exceed the count.
        const bool reached = step.flags <= options.count;
        // Rows count from 1, so 0 means none found yet, and the first hit is the highest reached
        // step. With thresholds 5, 10 and 20 and a count of 12, the rows run 20, 10, 5 and row 2
        // is selected.
        if (reached && selected_ == 0) selected_ = index;
        Row row{.level = step.level, .flags = step.flags, .reached = reached};
        row.frame = asset(options.setup, reached && step.current ? "flag_bonus/rectangle_glow" : "flag_bonus/rectangle_normal");
        row.frameAlpha = reached ? (step.current ? 0.8 : 1) : 0.5;
        auto group = kit::_newGrp();
        group->setPosition(kWidth / 2, rowY(index));
        for (double x : {kLeftCellX, kRightCellX}) {
            auto frame = kit::_newImg(group, row.frame);
            frame->setX(x);
            frame->setAlpha(row.frameAlpha);
        }
        // The step refers to a vector local to build(), so a painter that keeps anything for later
        // must copy it.
        if (options.paintRow) options.paintRow(*group, step, reached);
        list_->insert(group);
        rows_.push_back(std::move(row));
    }
    selection_ = kit::_newImg(&content, asset(options.setup, "flag_bonus/selected"));
    selection_->setY(options.y);
    const double middle = kHeight / 2;
    if (selected_ > 0) {
        // Shifts the list so that the selected row lands on its middle: row 2 lies at 28 * 2 - 17
        // = 39, and 63 - 39 gives 24.
        ladderY_ = middle - rowY(selected_);
        glided_ = true;
    } else {
        hintShown_ = true;
        kit::Utils::createTextOption(&content, {.text = kit::S_(options.hintSlug),
                                                .size = kHintSize,
                                                .font = UiBlockers::getBoldFont(),
                                                .y = options.y,
                                                .maxWidth = kHintWidth})
            ->setAlpha(kHintAlpha);
        // Aims at the empty place after the last row: with 4 steps rowY(5) is 123, so the list
        // goes to -60. An empty ladder takes the same path and gets 52.
        ladderY_ = middle - rowY(static_cast<int>(steps.size()) + 1);
        glided_ = options.glideWhenNoneReached;
    }
    list_->scrollToPosition({.y = ladderY_, .timeMs = glided_ ? kScrollMs : 0});
    addPointer(content, options);
}

void WinLadderList::addPointer(engine::Group& content, const Options& options) {
    auto pointer = kit::_newGrp(&content);
    pointer->setPosition(options.pointerX, options.y);
    kit::_newImg(pointer, asset(options.setup, "flag_bonus/pointer"));
    avatar_ = kit::RemoteSourceImage::create({.url = avatarAddress(options.avatarUrl, kContext),
                                              .placeholder = "common/friends_facebook",
                                              .width = kAvatarSize,
                                              .height = kAvatarSize});
    const auto& group = avatar_->getDisplayGroup();
    group->setScale(kAvatarScale, kAvatarScale);
    pointer->insert(group);
    // The round mask spans 70 units at its own scale; shrunk to the
    // avatar's size it cuts the picture round inside the pointer's ring.
    constexpr double kMaskUnits = 70;
    // The mask scale is 35 / 70 = 0.5. Without the mask asset the avatar stays uncut.
    if (auto mask = assetManager->getAssetMask("assets/masks/player_img_mask")) mask->applyTo(*group, kAvatarSize / kMaskUnits);
}

// May be called before build() or twice, since the avatar is checked first. The avatar needs its
// own destroy() before the pointer is dropped; the rows and scroll results stay readable.
void WinLadderList::destroy() {
    if (avatar_) avatar_->destroy();
    avatar_.reset();
    list_.reset();
    selection_.reset();
}

}  // namespace slotrace
