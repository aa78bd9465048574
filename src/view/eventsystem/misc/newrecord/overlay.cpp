/*
 * Shows a window cut out by a mask, filled with the background of a game the player knows, plus a
 * close button. The outer group module_ lasts as long as the overlay and is put back on the stage
 * when needed, while everything below it is rebuilt by each init and removed by destroy. The
 * background comes from the content server and its group stays hidden until it has loaded, so the
 * window is plain black until then. Closing only asks the manager to hide the overlay.
 */
#include "src/view/eventsystem/misc/newrecord/overlay.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/core/Log.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"

namespace {

constexpr std::int64_t kFadeInMs = 400;
// The close button's distance from the window's top right corner.
constexpr double kCloseInset = 22;
// The game background's size on the content server.
constexpr double kPictureWidth = 570, kPictureHeight = 360;
// Brings the 570 by 360 picture down to 427.5 by 270.
constexpr double kPictureScale = 0.75;

// The game whose background fills the window: the last one the player played
// that the game list still holds, else the list's first; "" without a list.
std::string backgroundGameSlug() {
    const auto& games = dataManager->getGames();
    auto listed = [&games](const std::string& slug) {
        return !dataManager->getGameBySlug(slug).is_null();
    };
    const auto played = dataManager->getLastPlayedGames();
    if (played.is_array()) {
        // Walks from the end of the list, where the latest game stands. With "a", "b", "c" played
        // and "c" no longer listed, the answer is "b"; entries that are not text are skipped.
        for (auto it = played.rbegin(); it != played.rend(); ++it) {
            if (it->is_string() && listed(it->get<std::string>())) return it->get<std::string>();
        }
    }
    if (games.is_array()) {
        for (const auto& game : games) {
            // The checks run from left to right, so the slug is read only where it exists:
            // operator[] on a const object must not be given a missing key.
            const auto slug = game.is_object() && game.contains("slug") && game["slug"].is_string()
                                  ? game["slug"].get<std::string>()
                                  : std::string();
            if (!slug.empty()) return slug;
        }
    }
    return {};
}

}  // namespace

NewRecordOverlay::~NewRecordOverlay() {
    // destroy leaves the outer group in place, so it is removed here.
    if (module_) module_->removeSelf();
}

void NewRecordOverlay::toFront() {
    if (module_) module_->toFront();
}

void NewRecordOverlay::init(const OverlayParams&) {
    // The group is created on the first showing and reinserted if it has lost its parent since;
    // otherwise it is used where it stands.
    if (!module_) {
        module_ = kit::_newGrp(engine::stage().topLayer());
        module_->setName("newrecord");
    } else if (!module_->parent()) {
        engine::stage().topLayer()->insert(module_);
    }
    module_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    // An init during a showing starts over: the old content goes before the new is built, so two
    // windows never stack up.
    if (view_) destroy();
    tweens_ = TweenGroup::create();
    view_ = kit::_newGrp(module_);

    auto darkener = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    darkener->setName("newrecord.darkener");
    darkener->setFillColor(0, 0, 0, 0.8);
    darkener->setAlpha(0);
    // Keeps taps from reaching what lies below. No close listener is added here, so a tap on the
    // dark does not close the window.
    kit::Utils::stopPropagation(*darkener);
    tweens_->to(darkener, {.alpha = 1, .timeMs = kFadeInMs});

    panel_ = kit::_newGrp(view_);
    panel_->setName("newrecord.panel");
    const double maskScale = assetManager->getMaskSize();
    // The scale is set only if the mask could be loaded. Without one the panel fills the screen,
    // and the close button is placed by the screen's size.
    if (engine::setMask(*panel_, "assets/masks/unlockGame/bgmask" + assetManager->getImageSuffix() + ".png")) {
        engine::setMaskScale(*panel_, maskScale, maskScale);
    }
    auto black = engine::Rect::create(panel_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    black->setFillColor(0, 0, 0, 1);
    // An empty window says nothing, so the panel shows the background of the
    // game the player knows best; it shows once the picture is there.
    pictures_ = kit::_newGrp(panel_);
    pictures_->setName("newrecord.pictures");
    pictures_->setScale(kPictureScale, kPictureScale);
    pictures_->setVisible(false);
    const std::string slug = backgroundGameSlug();
    const std::string path = "games-live/" + slug + "/bg" + assetManager->getImageSuffix() + ".png";
    // The whole path contains slashes of its own, so a slash in the slug needs a separate test, or
    // the slug could add a folder level. An empty slug would leave a gap in the path. In these
    // cases the window stays black with its close button.
    if (slug.empty() || slug.find('/') != std::string::npos || !kit::isSafeAssetPath(path)) {
        engine::log::info("newrecord: no game background for \"" + slug + "\"");
    } else {
        // Weak, so that a picture arriving after destroy finds no group and changes nothing.
        std::weak_ptr<engine::Group> group = pictures_;
        auto picture = kit::RemoteSourceImage::create({.url = path,
                                                       .width = kPictureWidth,
                                                       .height = kPictureHeight,
                                                       .onLoaded =
                                                           [group](kit::RemoteSourceImage&) {
                                                               if (auto g = group.lock()) g->setVisible(true);
                                                           },
                                                       .fromContentServer = true});
        pictures_->insert(picture->getDisplayGroup());
        picture_ = picture;
    }
    // A device without a back key has no other way out of the window.
    std::weak_ptr<Overlay> weak = weak_from_this();
    // Placed in view_ rather than in the panel, so the mask does not cut it.
    auto close = kit::Interface::createCloseButton(view_.get(), [weak] {
        if (auto self = std::dynamic_pointer_cast<NewRecordOverlay>(weak.lock())) self->closeLayer();
    });
    if (close.view) {
        // In the window the mask cuts, never in the dark margin beside it.
        const auto* window = engine::mask(*panel_);
        const double width = window ? window->naturalWidth * window->scaleX : kit::_screenWidth();
        const double height = window ? window->naturalHeight * window->scaleY : kit::_screenHeight();
        close.view->setName("newrecord.close");
        // A mask 1000 wide at scale 0.3 gives a window of 300, so x is 150 - 22 = 128; a height of
        // 200 gives y = -100 + 22 = -78. A mask larger than the screen is capped at the screen's
        // size, which keeps the button within reach.
        close.view->setPosition(std::min(width, kit::_screenWidth()) / 2 - kCloseInset,
                                -std::min(height, kit::_screenHeight()) / 2 + kCloseInset);
    }
}

void NewRecordOverlay::closeLayer() { uiManager->hideOverlay(); }

// Removes the content but keeps module_ for the next init, which also calls this itself to clear
// an earlier showing.
void NewRecordOverlay::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
    panel_.reset();
    pictures_.reset();
    picture_.reset();
}
