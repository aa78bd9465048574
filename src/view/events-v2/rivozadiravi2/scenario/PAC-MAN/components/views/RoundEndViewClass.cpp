#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/RoundEndViewClass.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace pacman {

namespace {
// The panel is about 250 units high with the scenario's badge and info
// button in its top-right corner: the title starts below them and the
// button ends above the panel's lower frame.
constexpr double kTitleY = -96, kPlaceY = -68, kPortraitY = -36, kNameY = -12, kRowY = 8, kRowGap = 18;
constexpr double kRoundEndIconX = -55, kLabelX = -45, kNumberX = 62, kRewardLabelY = 48, kCounterY = 68, kButtonY = 98;
constexpr double kChipX = -30, kChipScale = 0.6, kTitleSize = 14, kPlaceSize = 30, kRoundEndTextSize = 11;
constexpr double kNameMaxWidth = kNumberX - kRoundEndIconX + 20;
// Room for a number of up to three digits right of the label: a round
// holds 40 gems, and a player overtakes at most the other racers.
constexpr double kLabelMaxWidth = kNumberX - kLabelX - 20;

std::string text(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }
}  // namespace

void RoundEndView::build() {
    auto& user = *params().user;
    // A result from the status frame names nobody: it is the player's own.
    if (!user.avatarData) user.avatarData = AvatarData{.name = text(dataManager->userField("name")),
                                                       .avatarUrl = text(dataManager->userField("avatar"))};
    const auto bold = UiBlockers::getBoldFont(), regular = UiBlockers::getRegularFont();
    auto* group = content().get();
    kit::Utils::createTextOption(group, {.text = kit::S_("rivozadiravi2_pacman.finished_title"),
                                         .size = kTitleSize, .font = bold, .y = kTitleY});
    kit::Utils::createTextOption(group, {.text = kit::Utils::numberToDay(static_cast<std::int64_t>(user.place)).first,
                                         .size = kPlaceSize, .font = bold, .y = kPlaceY});
    portrait_ = makePortrait(*group, asset("db_player_frame"), user.avatarData->avatarUrl, "pac-man result avatar");
    portrait_.view->setY(kPortraitY);
    // Between the rows' icons and numbers: a long name shrinks to that width.
    kit::Utils::createTextOption(
        group, {.text = user.avatarData->name, .size = kRoundEndTextSize, .font = regular, .y = kNameY, .maxWidth = kNameMaxWidth});
    addRow(kRowY, "db_ico_takeover", "rivozadiravi2_pacman.overtaken", user.overtaken);
    addRow(kRowY + kRowGap, "db_ico_gem_small", "rivozadiravi2_pacman.gems_total", user.ocoins);

    kit::Utils::createTextOption(group, {.text = kit::S_("rivozadiravi2_pacman.your_reward"),
                                         .size = kRoundEndTextSize, .font = regular, .y = kRewardLabelY});
    auto counter = kit::_newGrp(group);
    counter->setY(kCounterY);
    kit::_newImg(counter, asset("db_counter"));
    auto chip = kit::_newImg(counter, "common-v2/chip");
    chip->setScale(kChipScale, kChipScale);
    chip->setX(kChipX);
    kit::Utils::createTextOption(counter.get(), {.text = kit::Utils::formatNumber(user.reward), .size = kRoundEndTextSize, .font = bold});

    const char* label = user.reward > 0 ? "rivozadiravi2_pacman.collect" : "rivozadiravi2_pacman.continue";
    button_ = kit::Interface::createTextButton(group, {.text = kit::S_(label), .size = kRoundEndTextSize, .font = bold},
                                               asset("db_btn_cta"), whileAlive([](BaseView& self) {
                                                   static_cast<RoundEndView&>(self).onCollect();
                                               }));
    button_.view->setName("pacman.roundend.collect");
    button_.view->setY(kButtonY);
}

void RoundEndView::addRow(double y, const char* icon, const char* labelSlug, double number) {
    auto row = kit::_newGrp(content());
    row->setY(y);
    kit::_newImg(row, asset(icon))->setX(kRoundEndIconX);
    const auto regular = UiBlockers::getRegularFont();
    // A size at which both rows' labels fit their room, so they read alike;
    // a longer label still shrinks short of the number's column.
    kit::Utils::createTextOption(row.get(), {.text = kit::S_(labelSlug) + ":", .size = 9, .font = regular,
                                             .x = kLabelX, .maxWidth = kLabelMaxWidth, .align = "left",
                                             .anchorX = 0});
    kit::Utils::createTextOption(row.get(), {.text = kit::Utils::formatNumber(number), .size = 10, .font = regular,
                                             .x = kNumberX, .align = "right", .anchorX = 1});
}

void RoundEndView::onCollect() {
    if (!armed_) return;
    armed_ = false;
    if (Rivozadiravi2->collectReward()) return;
    engine::log::info("pac-man: the collect did not go out; the button takes the next tap");
    armed_ = true;
}

}  // namespace pacman
