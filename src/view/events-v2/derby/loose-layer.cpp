/*
 * Shows the result after a lost race: the winner with horse and prize in the middle, and below it
 * the riders in places 2 to 4. init() first sorts the team's riders by place, then builds the
 * shared result frame, the winner's part and the rows, and pops the frame in last. A missing team
 * or winner does not stop it: defaults fill the middle part, and places without a rider get no
 * row.
 */
#include "src/view/events-v2/derby/loose-layer.h"

#include <map>
#include <string>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/derby/derby-d.h"
#include "src/view/events-v2/derby/derby-service.h"
#include "src/view/events-v2/derby/derby-style.h"
#include "src/view/events-v2/derby/result-frame.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace channelrace::horse {

namespace {
// The rows of places 2 to 4 fit between the middle part and the OK button;
// the middle part stands just under the title plate's lower rim.
constexpr double kMiddleY = -43, kFirstRowY = 26, kRowStep = 23, kRowWidth = 240;
// Bounce strength by row, counted from the top. The three entries cover the rows for places 2 to
// 4, so more rows would need more entries.
constexpr double kRowStrengths[] = {0.7, 0.8, 0.9};

// Only the lane colours the pack has a horse for; any other shows yellow.
std::string horsePicture(const std::optional<std::string>& colour) {
    for (const char* known : {"blue", "pink", "purple", "yellow"}) {
        if (colour && *colour == known) return packPicture(std::string("lose/horse_") + known);
    }
    return packPicture("lose/horse_yellow");
}

kit::TextOption darkText(std::string text, double size, double x, double y) {
    return {.text = std::move(text), .size = size, .font = UiBlockers::getBoldFont(),
            .color = std::string(style::defaultColor), .x = x, .y = y, .shadowColor = std::string("ffffff")};
}
}  // namespace

void LooseLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    present();
    auto& content = *this->content();
    const auto* team = params.get<Team>("team");
    // Holds pointers into the team from the parameters, so it must not outlive this call.
    std::map<int, const UserStat*> byPlace;
    if (team) {
        for (const auto& [id, stat] : team->stats) {
            // If two riders have the same place, the later one read replaces the earlier. Places
            // other than 1 to 4 are stored but not looked up.
            byPlace[static_cast<int>(engine::json::wholeNumber(stat.place, 0, engine::json::range::kCount, "derby:place"))] = &stat;
        }
    }

    auto frame = buildResultFrame(content, *tweenGroup(),
                                  {.folder = "lose", .title = kit::S_("derbyevent.lost"),
                                   .buttonPicture = "lose/button_orange", .buttonSlug = "derbyevent.looseok",
                                   .buttonName = "horse-race.lose.ok",
                                   // The long losing title keeps clear of the plate's lamps.
                                   .titleInset = 44},
                                  [this] { close(); });

    auto middle = kit::_newGrp(&content);
    middle->setY(kMiddleY);
    kit::_newImg(middle, packPicture("lose/middle"));
    // Checked with count() first, because operator[] would add an empty entry for a missing place.
    const UserStat* winner = byPlace.count(1) ? byPlace[1] : nullptr;
    // Without a winner, or without avatar data, default values fill the name and picture. The
    // horse and the prize come from the winner's own entry, so they do not depend on the avatar
    // data.
    const AvatarData winnerData = winner && winner->avatarData ? *winner->avatarData : AvatarData{};
    kit::_newImg(middle, horsePicture(winner ? winner->color : std::nullopt))->setPosition(-75, 0);
    kit::Utils::createTextOption(middle.get(), darkText(kit::Utils::toUpper(kit::S_("derbyevent.firstplace")), 12, 20, -32));
    kit::Utils::createTextOption(middle.get(), darkText(winnerData.name, 10, 20, -16));
    auto avatar = kit::_newGrp(middle.get());
    avatar->setPosition(-20, 8);
    addResultAvatar(*avatar, winnerData.avatarUrl, static_cast<int>(winnerData.division), 0.7);
    kit::Utils::createTextOption(middle.get(), {.text = kit::Utils::toUpper(kit::S_("derbyevent.winnermoney")),
                                                .size = 7, .font = UiBlockers::getBoldFont(),
                                                .color = std::string(style::defaultColor), .x = 40, .y = 4});
    const double reward = winner ? winner->reward.value_or(0) : 0;
    // A reward of 0, or none at all, reads "-".
    auto prize = kit::Utils::createTextOption(
        middle.get(), {.text = reward > 0 ? kit::Utils::formatNumber(reward) : std::string("-"), .size = 14,
                       .font = UiBlockers::getBoldFont(), .color = std::string("ffffff"), .x = 40, .y = 20,
                       .shadowColor = std::string(style::defaultColor), .maxWidth = 160});
    prize->group()->setName("horse-race.lose.prize");
    auto coin = kit::_newImg(middle, packPicture("common/coin_zk"));
    coin->setScale(0.7, 0.7);
    // Placed after the text is made, since its width is needed: a prize 60 wide puts the coin at
    // 40 - 30 - 12 = -2.
    coin->setPosition(40 - prize->getWidth() / 2 - 12, 20);

    rows_ = 0;
    for (int place = 2; place <= 4; ++place) {
        if (!byPlace.count(place)) continue;  // a place the team does not hold gets no row
        const UserStat& rider = *byPlace[place];
        const AvatarData data = rider.avatarData.value_or(AvatarData{});
        auto row = kit::_newGrp(&content);
        row->setName("horse-race.lose.row." + std::to_string(place));
        // The height follows the rows drawn so far, not the place, so gaps close up. Without a
        // place 3, places 2 and 4 stand at 26 and 49.
        row->setY(kFirstRowY + kRowStep * static_cast<double>(rows_));
        auto rowAvatar = kit::_newGrp(row.get());
        // Positions count from the row's middle, so its left end is at -120 and the avatar stands
        // at -108.
        rowAvatar->setX(-kRowWidth / 2 + 12);
        addResultAvatar(*rowAvatar, data.avatarUrl, static_cast<int>(data.division), 0.5);
        kit::Utils::createTextOption(row.get(), darkText(std::to_string(place) + ".", 10, -kRowWidth / 2 + 36, 0));
        auto nameOption = darkText(data.name, 8, -kRowWidth / 2 + 52, 0);
        nameOption.size = 8;
        // Anchored on the left so that names of different lengths start at the same x, -120 + 52 =
        // -68. With at most 120 in width they end by 52, short of the horse at 100.
        nameOption.align = "left";
        nameOption.anchorX = 0;
        nameOption.maxWidth = 120;
        kit::Utils::createTextOption(row.get(), nameOption);
        auto horse = kit::_newImg(row, horsePicture(rider.color));
        // The object's name keeps the rider's own colour even when the picture falls back: "green"
        // gives a name ending in "green" on a yellow horse.
        horse->setName("horse-race.lose.horse." + rider.color.value_or("yellow"));
        horse->setScale(0.5, 0.5);
        horse->setX(kRowWidth / 2 - 20);
        // Uses rows_ before it is raised, so the first row drawn gets 0.7 even if it is not place
        // 2.
        kit::Anim::bounce(row, kRowStrengths[rows_]);
        ++rows_;
    }
    // Comes last, once the content is complete. The rows are not passed on, as they have already
    // been bounced above.
    popResultFrame(frame, middle);
}

void LooseLayer::destroy() {
    soundManager->stopAll();
    BaseOverlay::destroy();
}

}  // namespace channelrace::horse
