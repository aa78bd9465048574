/*
 * Turns one winner's loosely typed JSON into a row of display objects. createDataVo settles the
 * types of most fields, and init reads that record to place avatar, name, chips, game icon and
 * date on one line at fixed x offsets, with a second set of offsets for the bar look. Avatar and
 * game icon are remote images that the item owns beside its view, so destroy() has to end them as
 * well as remove the view.
 */
#include "src/view/jackpotwheel/components/jackpotInfoListItem.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/view/jackpotwheel/components/gameThumbnail.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

// Laid out at 66 units and halved on display, the avatar covers 33 by 33.
constexpr double kAvatarSize = 66, kAvatarScale = 0.5;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A date may be text or a number; dump() writes a number as JSON does, so 1700 becomes "1700".
// Other types, null included, give an empty label, where a plain get would throw.
std::string textOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return "";
}

}  // namespace

json JackpotInfoListItem::createDataVo(const json& name, const json& picturePath, const json& chips,
                                       const json& dateTime, const json& gameId) {
    // A name or picture of the wrong type becomes "", unreadable chips and a null date become 0,
    // and gameId passes through untouched. The style starts as LIST; a caller who wants the bar
    // look overwrites it in the result.
    return {{"name", name.is_string() ? name : json("")},
            {"picturePath", picturePath.is_string() ? picturePath : json("")},
            {"chips", jsonvalues::toNumber(chips).value_or(0)},
            {"dateTime", dateTime.is_null() ? json(0) : dateTime},
            {"gameId", gameId},
            {"style", STYLE::LIST}};
}

std::string JackpotInfoListItem::avatarAddress(const std::string& picturePath) {
    if (startsWith(picturePath, "//")) return "https:" + picturePath;
    if (startsWith(picturePath, "http://") || startsWith(picturePath, "https://")) return picturePath;
    // Other schemes (file:, data:) and empty addresses keep the placeholder.
    return "";
}

std::shared_ptr<JackpotInfoListItem> JackpotInfoListItem::init(const json& dataVo) {
    auto item = std::make_shared<JackpotInfoListItem>();
    const bool bar = jr::getString(dataVo, "style", STYLE::LIST, "winner") == STYLE::BAR;
    item->view_ = kit::_newGrp();
    item->view_->setName(bar ? "jackpotwheel.winner.bar" : "jackpotwheel.winner.row");
    // The row is centred on y 0, so half of kHeight, 15, puts the separator on its lower edge.
    if (!bar) kit::_newImg(item->view_, "jackpotbet/info/separator_secondary")->setY(kHeight / 2);

    auto avatarGroup = kit::_newGrp(item->view_);
    // On the bar the avatar stays clear of the panel's left frame.
    avatarGroup->setX(bar ? -152 : -140);
    engine::setMask(*avatarGroup, "assets/masks/jackpotbet/info/src_player_mask.png");
    const std::string address = avatarAddress(jr::getString(dataVo, "picturePath", "", "winner"));
    item->avatar_ = kit::RemoteSourceImage::create({.url = address,
                                                    .placeholder = "common/friends_facebook",
                                                    .width = kAvatarSize,
                                                    .height = kAvatarSize});
    item->avatar_->getDisplayGroup()->setScale(kAvatarScale, kAvatarScale);
    item->avatar_->getDisplayGroup()->setName("jackpotwheel.winner.avatar");
    avatarGroup->insert(item->avatar_->getDisplayGroup());

    // With anchorX 0 each x below is a label's left edge, so a longer text grows to the right and
    // its start stays put.
    const auto style = [bar](double size) {
        kit::TextOption o{.size = size, .color = bar ? "FFFFFF" : "FEFCBD", .align = "left", .anchorX = 0};
        if (bar) {
            o.shadowColor = "000000";
            o.shadowAlpha = 0.75;
        }
        return o;
    };
    auto name = style(11);
    name.text = jr::getString(dataVo, "name", "", "winner");
    // On the bar every column moves left, clear of the show-more button at its right end.
    name.x = bar ? -133 : -120;
    // The limits keep the name off the chip picture: -133 + 76 ends at -57 with the chip at -50,
    // and -120 + 110 ends at -10 with the chip at 5.
    name.maxWidth = bar ? 76 : 110;
    kit::Utils::createTextOption(item->view_.get(), name)->group()->setName("jackpotwheel.winner.name");

    kit::_newImg(item->view_, "common-v2/chip")->setX(bar ? -50 : 5);
    auto chips = style(11);
    chips.text = kit::Utils::formatNumber(jsonvalues::toNumber(jr::field(dataVo, "chips")).value_or(0));
    chips.x = bar ? -40 : 15;
    kit::Utils::createTextOption(item->view_.get(), chips)->group()->setName("jackpotwheel.winner.chips");

    const json game = dataManager->getGameById(jr::field(dataVo, "gameId"));
    // Without a known game the row simply has no icon, and game_ stays null, which destroy()
    // allows for.
    if (game.is_object()) {
        const double scale = bar ? 0.18 : 0.23;
        auto icon = kit::_newGrp(item->view_);
        icon->setX(bar ? 25 : 95);
        item->game_ = kit::RemoteSourceImage::create(
            {.url = gameThumbnailPath(jr::getString(game, "slug", "", "GameRecord"), game),
             .placeholder = "games/game_empty",
             .fromContentServer = true});
        item->game_->getDisplayGroup()->setScale(scale, scale);
        icon->insert(item->game_->getDisplayGroup());
    }

    auto date = style(9);
    date.text = textOf(jr::field(dataVo, "dateTime"));
    date.x = bar ? 45 : 120;
    kit::Utils::createTextOption(item->view_.get(), date)->group()->setName("jackpotwheel.winner.date");
    return item;
}

// Pointers are tested and then reset, so a second call finds nothing left to do.
void JackpotInfoListItem::destroy() {
    if (avatar_) avatar_->destroy();
    if (game_) game_->destroy();
    avatar_.reset();
    game_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
}
