/*
 * Builds a game's lobby cell from its record on top of the counting jackpot icon. init adds a
 * touch area to what the base class sets up, and createFullDisplay puts in the background, the
 * thumbnail and the ticker, the last two only if the record allows them.
 */
#include "src/view/scenes/lobby/gameIcon-realVuzidi.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/view/scenes/lobby/jackpotIconKit.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

using namespace kit;

std::shared_ptr<GameIconRealVuzidi> GameIconRealVuzidi::create(const nlohmann::json& game) {
    return std::make_shared<GameIconRealVuzidi>(Key{}, game);
}

std::shared_ptr<LobbyItem> newGameIconRealVuzidi(const nlohmann::json& game) { return GameIconRealVuzidi::create(game); }

GameIconRealVuzidi::GameIconRealVuzidi(Key, const nlohmann::json& game)
    : CountingJackpotIcon(game, lockrule::Icon::SecondGeneration) {
    startWithIcon_ = false;
}

double GameIconRealVuzidi::maxTextWidth() const {
    return jackpotkit::designNumber("lobby_special_slotbet_text_max_width", itemWidth);
}

double GameIconRealVuzidi::getThumbSize() const { return jackpotkit::designNumber("lobby_special_sloticon_size", 0); }

void GameIconRealVuzidi::init() {
    // Read before the base init, which may set content_. A repeated init thus adds no second touch
    // area, and without content there is nothing to put one in.
    const bool first = !content_;
    GameIconBase::init();
    if (!first || !content_) return;
    // The whole cell takes the touch, also where nothing is drawn.
    auto area = engine::Rect::create(content_.get(), 0, 0, itemWidth, itemHeight);
    area->setName("lobby.gameIcon.touchArea");
    area->setVisible(false);
    area->setHitTestable(true);
}

void GameIconRealVuzidi::refreshLock() {
    if (lock) lock->destroy();
    lock = nullptr;
}

void GameIconRealVuzidi::createFullDisplay(int) {
    auto background = _newImg(kBackground);
    background->setName("lobby.gameIcon.background");
    background->setY(kBackgroundY);
    // Index 0 puts the background beneath whatever content_ already holds.
    content_->insert(0, background);
    // The slug comes from the server and names a folder of the content server.
    if (isSafeAssetPath(slug_)) {
        loadThumbnail("_big", std::nullopt, "", {});
        // thumbnail_ is touched only in this branch, right after loading; a refused slug still
        // leaves a cell with its background and, if there is one, its ticker.
        thumbnail_->getDisplayGroup()->setScale(kThumbnailScale, kThumbnailScale);
        thumbnail_->getDisplayGroup()->setY(kThumbnailY);
    } else {
        engine::log::warn("real-money cell: no thumbnail for the game slug \"" + slug_ + "\"");
    }
    // Only the jackpot at index 0 decides; when that is no object, the cell gets no ticker.
    if (jackpotkit::jackpotAt(*record_, 0).is_object()) ticker_ = createTicker(kTickerY);
}
