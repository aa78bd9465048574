/*
 * Builds the slot race's status overlay in one pass of init, from the linked race's flag count and
 * flag list. The ladder list calls back into paintRow for the look of each row, and paintRow asks
 * iconKind which reward picture to use. Pictures are addressed through setup_, so it is filled
 * before anything is drawn. Once the ladder stands, a repeating tween pulses its selection frame,
 * and destroy takes the ladder down before the base overlay.
 */
#include "src/view/events-v2/slot-race/status-layer.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/slot-race/slotraceManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;
using nlohmann::json;

namespace channelrace::slot {

namespace {
constexpr const char* kContext = "slot race status layer";
// The column titles stand just above the ladder's window (126 high, centred).
constexpr double kTitleY = -69, kTitleWidth = 110, kLogoGap = 10, kCloseInset = 12;
// Both offsets count from a cell's x: the icon goes 22 to the left of it, the number 8 to the
// right.
constexpr double kIconOffset = -22, kNumberOffset = 8, kRowTextSize = 10;
constexpr double kInfoY = 88, kInfoSize = 8, kCounterX = -195, kCounterY = 45;
constexpr const char* kAheadInk = "1c2f6b";
}  // namespace

// A reward that isn't a user-inventory item ends as chips, and so does an inventory slug not
// listed here. The three box sizes share one icon. Since paintRow appends _on or _off to the
// result, a new kind needs a picture for both states.
std::string StatusLayer::iconKind(const json& reward) {
    if (jr::getString(reward, "type", "", kContext) != "user-inventory") return "chips";
    const std::string slug = jr::getString(reward, "slug", "", kContext);
    if (slug == "xmas-box-small" || slug == "xmas-box-medium" || slug == "xmas-box-large") return "wintergift";
    if (slug == "tc-package") return "tc";
    if (slug == "match-three-card") return "3gewinnt";
    return "chips";
}

void StatusLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    present();
    setup_ = packSetup();
    auto& content = *this->content();
    // The race can be null. The count then falls back to 0 and the ladder gets an empty flag list,
    // so the layer still opens.
    const SlotRace* race = linkedSlotRace();
    const double count = race ? race->getFlagCount() : 0;
    const auto img = [&](engine::Group& parent, const std::string& name) {
        return kit::_newImg(&parent, slotrace::asset(setup_, name));
    };
    auto bg = img(content, "flag_bonus/bg");
    auto logo = img(content, "flag_bonus/loka_" + localizationManager->getLocaleShort());
    // Puts the logo on the background's top edge, overlapping it by kLogoGap. With a background
    // 300 high and a logo 60 high, y is -150 - 30 + 10 = -170, so the logo's lower edge lies at
    // -140, 10 inside the background.
    logo->setY(-bg->height() / 2 - logo->height() / 2 + kLogoGap);
    auto close = kit::TouchGroupButton::create(kit::_newImg(slotrace::asset(setup_, "flag_bonus/close_button")),
                                               [this] { closeLayer(); });
    close->view()->setName("slot-race.status.close");
    // The button's position is 12 in and 12 down from the background's top right corner.
    close->view()->setPosition(bg->width() / 2 - kCloseInset, -bg->height() / 2 + kCloseInset);
    content.insert(close->view());
    closeButton_ = close->view();
    const auto bold = UiBlockers::getBoldFont();
    // The titles take their x from the same cell constants as paintRow, which keeps each title
    // over its column.
    for (const auto& [slug, x] : {std::pair{"slotrace_event.winlevel", slotrace::WinLadderList::kLeftCellX},
                                  std::pair{"slotrace_event.bonus_chips", slotrace::WinLadderList::kRightCellX}}) {
        kit::Utils::createTextOption(&content, {.text = kit::S_(slug), .size = kRowTextSize, .font = bold, .x = x,
                                                .y = kTitleY, .shadowColor = std::string("000000"),
                                                .maxWidth = kTitleWidth});
    }
    // The row painter captures a plain this, so the ladder must not paint once the layer is gone.
    ladder_.build(content, {.setup = setup_,
                            .steps = slotrace::winLadderSteps(race ? race->getFlagList() : json::array()),
                            .count = count,
                            .y = 0,
                            .avatarUrl = dataManager->shownAvatar(),
                            .hintSlug = "slotrace_event.race_to_level",
                            .glideWhenNoneReached = true,
                            .paintRow = [this](engine::Group& row, const slotrace::WinLadderStep& step, bool reached) {
                                paintRow(row, step, reached);
                            }});
    // Has to come after the build, because it takes the selection frame from the ladder.
    pulseSelection();
    kit::Utils::createTextOption(&content, {.text = kit::S_("slotrace_event.race_info"), .size = kInfoSize,
                                            .font = bold, .y = kInfoY,
                                            .maxAreaWidth = slotrace::WinLadderList::kWidth});
    auto counter = kit::_newGrp(&content);
    counter->setName("slot-race.status.flags");
    counter->setPosition(kCounterX, kCounterY);
    img(*counter, "flag_bonus/flags");
    // Uses the same count the ladder was built with, so the counter and the lit rows agree. The
    // text is kept as a member for countText().
    countText_ = kit::Utils::formatNumber(count);
    kit::Utils::createTextOption(counter.get(), {.text = countText_, .size = 14, .font = bold,
                                                 .color = std::string("ffffff"), .y = 30,
                                                 .shadowColor = std::string("000000")});
}

// Draws one row: flag icon and flags needed in the left cell, reward icon and amount in the right
// one. The reached flag switches both the pictures and the text colours.
void StatusLayer::paintRow(engine::Group& row, const slotrace::WinLadderStep& step, bool reached) {
    const std::string suffix = reached ? "_on" : "_off";
    const auto bold = UiBlockers::getBoldFont();
    const double left = slotrace::WinLadderList::kLeftCellX, right = slotrace::WinLadderList::kRightCellX;
    kit::_newImg(&row, slotrace::asset(setup_, "flag_bonus/flag" + suffix))->setX(left + kIconOffset);
    kit::_newImg(&row, slotrace::asset(setup_, "flag_bonus/" + iconKind(step.reward) + suffix))->setX(right + kIconOffset);
    // A reward that isn't a JSON object is replaced by an empty one, so its amount reads as 0 and
    // the row is still drawn.
    const double amount = jr::getNumber(step.reward.is_object() ? step.reward : json::object(), "amount", 0, kContext);
    kit::TextOption flags{.text = kit::Utils::formatNumber(step.flags), .size = kRowTextSize, .font = bold,
                          .x = left + kNumberOffset};
    kit::TextOption reward{.text = kit::Utils::formatNumber(amount), .size = kRowTextSize, .font = bold,
                           .x = right + kNumberOffset, .maxWidth = 70};
    // Reached rows get white flags and a white to yellow gradient on the reward, both with a black
    // shadow. Rows still ahead use one dark ink without a shadow.
    if (reached) {
        flags.color = std::string("ffffff");
        flags.shadowColor = reward.shadowColor = "000000";
        reward.color = kit::Utils::gradient("ffffff", "ffd200");
    } else {
        flags.color = reward.color = std::string(kAheadInk);
    }
    kit::Utils::createTextOption(&row, flags);
    kit::Utils::createTextOption(&row, reward);
}

// The selection frame fades to 0.6 and back, a second each way, without end.
void StatusLayer::pulseSelection() {
    // The closure holds weak pointers only. It is handed to the tween group's own timer, so a
    // strong pointer to the group could keep that group alive through itself.
    std::weak_ptr<engine::DisplayObject> weak = ladder_.selection();
    std::weak_ptr<TweenGroup> tweens = tweenGroup();
    auto pulse = [weak, tweens] {
        auto selection = weak.lock();
        auto group = tweens.lock();
        if (!selection || !group) return;
        // Both tweens are queued together. The first runs from 0 to 1000 ms down to 0.6, the
        // second waits those 1000 ms and is back at 1 by 2000 ms, just when the timer starts the
        // next round.
        group->to(selection, {.alpha = kSelectionAlpha, .timeMs = kSelectionFadeMs});
        group->to(selection, {.alpha = 1, .timeMs = kSelectionFadeMs, .delayMs = kSelectionFadeMs});
    };
    // The first round is started by hand, since the timer waits a full 2000 ms before its first
    // call.
    pulse();
    tweenGroup()->timer(2 * kSelectionFadeMs, pulse, 0);
}

void StatusLayer::destroy() {
    // The ladder goes first, while the layer its row painter points to is still whole.
    ladder_.destroy();
    closeButton_.reset();
    BaseOverlay::destroy();
}

void registerSlotRaceStatusLayer(OverlayRegistry& registry) {
    registry.add(StatusLayer::kModule, [] { return std::make_shared<StatusLayer>(); });
}

}  // namespace channelrace::slot
