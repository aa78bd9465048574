#include "src/view/profile/otherProfile.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/components/RankingRow.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr const char* kContext = "otherprofile";
// A small card: the title, and under it the player as the ranking showed
// them (avatar in its ring, name, title, place and level).
constexpr double kWidth = 300, kHeight = 150, kAvatarScale = 1.8, kAvatarX = -100, kTextX = -62;
}  // namespace

void OtherProfileOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    enableBackgroundTapClose();
    const auto& data = params.data();
    // The ring of a ranking row passes only the player's id: the player's
    // name is the one that ranking showed. Without it the card says so
    // rather than showing a bare id.
    const nlohmann::json& row = ranking::rememberedRow(ranking::idText(engine::json::field(data, "userId")));
    std::string name = engine::json::getString(data, "name", "", kContext);
    if (name.empty()) name = ranking::rememberedName(ranking::idText(engine::json::field(data, "userId")));
    if (name.empty()) name = kit::S_("leaderboard.unknown_playername");
    content()->setName("profile.other");
    auto frame = engine::RoundedRect::create(content().get(), 0, 0, kWidth, kHeight, 14);
    frame->setFillColor(0.16, 0.06, 0.3);
    frame->setStrokeColor(0.95, 0.75, 0.2);
    frame->setStrokeWidth(3);
    kit::Utils::stopPropagation(*frame);
    kit::Utils::createTextOption(content().get(), {.text = kit::Utils::toUpper(kit::S_("profile.label_profile")),
                                                   .size = 16, .font = uiManager->getBoldFont(), .y = -kHeight / 2 + 24});
    if (!row.is_object()) {
        // A player no board listed: the name alone, in the card's middle.
        auto nameText = kit::Utils::createTextOption(content().get(), {.text = name, .size = 18, .y = 12,
                                                                       .maxWidth = kWidth - 40});
        nameText->group()->setName("profile.other.name");
    } else {
        auto avatar = kit::RemoteSourceImage::create(ranking::avatarPicture(row))->getDisplayGroup();
        if (engine::setMask(*avatar, "assets/masks/player_img_mask.png"))
            engine::setMaskScale(*avatar, 0.18, 0.18);  // in the avatar's own units, as a row masks it
        avatar->setPosition(kAvatarX, 14);
        avatar->setScale(kAvatarScale, kAvatarScale);
        content()->insert(avatar);
        auto ring = kit::_newImg(content(), "leaderboard/player_circle");
        ring->setPosition(kAvatarX, 14);
        ring->setScale(kAvatarScale, kAvatarScale);
        const double textRoom = kWidth / 2 - 16 - kTextX;
        auto nameText = kit::Utils::createTextOption(
            content().get(), {.text = name, .size = 18, .font = uiManager->getBoldFont(), .x = kTextX, .y = -6,
                              .maxWidth = textRoom, .align = "left", .anchorX = 0});
        nameText->group()->setName("profile.other.name");
        const std::string title = engine::json::getString(row, "title", {}, kContext);
        if (!title.empty()) {
            kit::Utils::createTextOption(content().get(), {.text = title, .size = 11, .x = kTextX, .y = 14,
                                                           .maxWidth = textRoom, .align = "left", .anchorX = 0});
        }
        // The place on the board and the level, as the row showed them.
        const std::string place = kit::S_("leaderboard.rank") + " " +
                                  kit::Utils::formatNumber(ranking::heldNumber(row, "rank", engine::json::range::kCount));
        kit::Utils::createTextOption(content().get(), {.text = place, .size = 13, .font = uiManager->getBoldFont(),
                                                       .x = kTextX, .y = 40, .align = "left", .anchorX = 0})
            ->group()
            ->setName("profile.other.rank");
        auto star = kit::_newImg(content(), "leaderboard/player_level");
        star->setPosition(kWidth / 2 - 50, 40);
        star->setScale(1.4, 1.4);
        kit::Utils::createTextOption(
            content().get(),
            {.text = kit::Utils::formatNumber(ranking::heldNumber(row, "level", engine::json::range::kLevel)),
             .size = 13, .font = uiManager->getBoldFont(), .x = kWidth / 2 - 50, .y = 40});
    }
    auto closeButton = kit::Interface::createCloseButton(content().get(), [this] { close(); });
    closeButton.view->setName("profile.other.close");
    closeButton.view->setPosition(kWidth / 2 - 10, -kHeight / 2 + 10);
}
