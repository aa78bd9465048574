/*
 * Shows a game's icon with a bubble for adding it to the favourites or removing it. init() reads
 * the slug and the position, asks the game manager for the present state and builds icon, text and
 * button. onButton() flips the state, stores it at once and redraws the heart, and the first tap
 * also starts a short timer that closes the bubble and refreshes the lobby list. A tap on the
 * darkener closes through a timer of its own, so delayed callbacks check isDestroyed() first.
 */
#include "src/view/lobby-favorite/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/scenes/lobby/GameIconBase.h"
#include "src/view/scenes/lobby/LobbyListHooks.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;

void FavoriteBubbleOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    closing_ = false;
    const auto& data = params.data();
    slug_ = jr::getString(data, "gameSlug", "", "favourite bubble");
    const double x = jr::getNumber(data, "x", 0, "favourite bubble");
    const double y = jr::getNumber(data, "y", 0, "favourite bubble");
    // Read before the bubble is built, as the text and the heart both depend on it.
    favourite_ = gameManager->isFavoriteGame(slug_);
    present();
    // A touch that begins and ends on the darkener closes the bubble shortly after.
    setAlternativeBGTapEvent([this] {
        tweenGroup()->timer(kBackgroundCloseMs, [this] { if (!isDestroyed()) close(); });
    });

    auto holder = engine::Group::create(content().get());
    holder->setName("favorites.icon");
    // The given point counts from the screen's corner, while content() is centred: x = 300 with
    // the centre at 240 becomes 60.
    holder->setPosition(x - layoutManager->getCenterX(), y - layoutManager->getCenterY() + 4);
    // Keeps touches on the icon and bubble from reaching the darkener, whose tap closes the
    // overlay.
    kit::Utils::stopPropagation(*holder);
    nlohmann::json game = dataManager->getGameBySlug(slug_);
    // An unknown game still gets an object holding its slug, from which the thumbnail path can be
    // formed.
    if (!game.is_object()) game = {{"slug", slug_}};  // looked up without the locale part
    thumbnail_ = kit::RemoteSourceImage::create({.url = GameIconBase::thumbnailPath(game, ""), .fromContentServer = true});
    holder->insert(thumbnail_->getDisplayGroup());
    kit::Anim::bounce(holder, 0.8);

    auto bubble = engine::Group::create(holder.get());
    bubble->setName("favorites.bubble");
    bubble->setY(-60);
    auto background = kit::_newImg(bubble, "favorites/bg");
    kit::Utils::createTextOption(bubble.get(), {.text = kit::S_(favourite_ ? "favorites.remove_text" : "favorites.add_text"),
                                                .size = 10, .font = "Lato-Bold", .color = {"ffffff"},
                                                .y = -10, .shadowColor = "000000",
                                                .maxWidth = background->width() - 25, .maxHeight = 50});
    auto face = engine::Group::create();
    kit::_newImg(face, "favorites/btn");
    kit::Utils::createTextOption(face.get(), {.text = kit::S_("favorites.button"), .size = 10, .font = "Lato-Bold",
                                              .color = {"ffffff"}, .x = 6, .shadowColor = "000000", .maxWidth = 32});
    auto button = kit::TouchGroupButton::create(face, [this] { onButton(); });
    button_ = button->view();
    button_->setName(kButton);
    button_->setY(20);
    bubble->insert(button_);
    drawHeart();
    kit::Anim::bounce(bubble, 1.2);
    kit::Anim::bounce(button_, 1.2);
}

void FavoriteBubbleOverlay::drawHeart() {
    // The heart hangs in the button, so there is nothing to draw before the button exists or after
    // destroy(). The old image is removed first, or both hearts would overlap.
    if (!button_) return;
    if (heart_) heart_->removeSelf();
    heart_ = kit::_newImg(button_, favourite_ ? "favorites/favorite_bubble_heart_on"
                                              : "favorites/favorite_bubble_heart_off");
    heart_->setX(-18);
}

void FavoriteBubbleOverlay::onButton() {
    if (isDestroyed()) return;
    // Every tap flips and stores the state, even while the close timer runs: two quick taps add
    // the game and remove it again.
    favourite_ = !favourite_;
    gameManager->setFavoriteGame(slug_, favourite_);
    drawHeart();
    kit::Anim::hover(heart_, 1.5);
    kit::Anim::flash(heart_, 0.7);
    if (closing_) return;  // the first tap's close and redraw stand
    closing_ = true;
    tweenGroup()->timer(kCloseAfterTapMs, [this] {
        if (isDestroyed()) return;
        close();
        // The list is refreshed after the state has been stored, and only when a lobby is there to
        // take it.
        if (auto* lobby = currentLobbyListHooks()) lobby->filterGamesList("");
    });
}

void FavoriteBubbleOverlay::destroy() {
    thumbnail_.reset();
    heart_.reset();
    button_.reset();
    BaseOverlay::destroy();
}

void registerFavoriteBubbleOverlay(OverlayRegistry& registry) {
    registry.add(FavoriteBubbleOverlay::kName, [] { return std::make_shared<FavoriteBubbleOverlay>(); });
}
