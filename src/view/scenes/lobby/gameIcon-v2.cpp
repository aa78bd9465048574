/*
 * Fills a game icon with logo, thumbnail, jackpot ticker and divider, as the game record and the
 * icon's index call for them. createFullDisplay does this in one pass, then lifts the content and
 * creates the lock. Text width and thumbnail size are looked up by name with a fallback value.
 */
#include "src/view/scenes/lobby/gameIcon-v2.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/view/scenes/lobby/jackpotIconKit.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

using namespace kit;

namespace {

constexpr double kContentLift = 20;
// The ticker plate sits on the thumbnail's lower rim, so it reads as the
// game's own jackpot and not as a label of the row below.
constexpr double kTickerY = 62;
constexpr double kLogoY = 102;

using jackpotkit::designNumber;

}  // namespace

std::shared_ptr<GameIconV2> GameIconV2::create(const nlohmann::json& game) {
    return std::make_shared<GameIconV2>(Key{}, game);
}

std::shared_ptr<LobbyItem> newGameIconV2(const nlohmann::json& game) { return GameIconV2::create(game); }

GameIconV2::GameIconV2(Key, const nlohmann::json& game) : CountingJackpotIcon(game, lockrule::Icon::SecondGeneration) {}

double GameIconV2::maxTextWidth() const { return designNumber("lobby_special_slotbet_text_max_width", kSlotWidth); }

double GameIconV2::getThumbSize() const { return designNumber("lobby_special_sloticon_size", 0); }

// The match is exact and case-sensitive. A type that is not listed gives an empty string, which
// createFullDisplay takes as no logo.
std::string GameIconV2::logoFor(const std::string& integrationType) {
    if (integrationType == "html5_zurivud") return "lobby-v2/logo_zurivud";
    if (integrationType == "html5_spinomenal") return "lobby-v2/logo_spinomenal";
    if (integrationType == "html5_betsoft2") return "lobby-v2/logo_betsoft";
    if (integrationType == "html5_full") return "slot-release/logo_lunqagames";
    if (integrationType == "html5_bgaming") return "slot-release/logo_bgaming";
    if (integrationType == "html5_ballywulff") return "slot-release/logo_ballywulff";
    return {};
}

void GameIconV2::createFullDisplay(int index) {
    const auto& mobile = engine::json::getObject(*record_, "mobile", "GameRecord");
    if (const auto logo = logoFor(engine::json::getString(mobile, "integrationType", {}, "GameRecord"));
        !logo.empty()) {
        auto image = _newImg(content_, logo);
        image->setName("lobby.gameIcon.logo");
        image->setY(kLogoY);
    }
    loadThumbnail("", std::nullopt, "", {});
    if (jackpotkit::jackpotAt(*record_, 0).is_object()) ticker_ = createTicker(kTickerY);
    // An index of 1 or below gets no divider, as the first icon has no icon before it to be parted
    // from.
    if (index > 1) {
        divider_ = _newImg("lobby-v2/lobby_game_div");
        divider_->setName("lobby.gameIcon.divider");
        // Half the width to the left is the cell's left edge: a width of 140 gives -70. The
        // divider goes into group_ and not content_, so the lift below does not move it.
        divider_->setX(-itemWidth / 2);
        group_->insert(0, divider_);
    }
    // Moves everything in content_ up together, so the positions above are given before the lift:
    // the logo set at 102 ends up at 82.
    content_->setY(-kContentLift);
    createLock();
}
