/*
 * Supplies the scenery shared by full-screen booster overlays: background, header and close
 * button, all put into the overlay's own content and animated by its tween group. buildStage
 * returns the header together with its resting position, and the caller keeps that Stage if it
 * wants to pass it to hideHeader later. Positions count from the screen's centre with y growing
 * downwards, so the top edge lies at minus half the screen height.
 */
#include "src/view/boostershop/boosterStage.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/factory/base-overlay.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace boostershop {

Stage buildStage(BaseOverlay& overlay, const std::string& folder, const std::string& titleSlug) {
    const auto& content = overlay.content();
    auto background = kit::_newImg(content, folder + "bg");
    background->setWidth(kit::_screenWidth());
    background->setHeight(kit::_screenHeight());
    auto cover = engine::Rect::create(content.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    cover->setFillColor(0, 0, 0, 1);
    overlay.tweenGroup()->to(cover, {.alpha = 0, .timeMs = 500});

    Stage stage;
    stage.header = kit::_newGrp(content);
    stage.header->setName("boostershop.header");
    auto headerBg = kit::_newImg(stage.header, folder + "header_bg");
    // An image reporting a width or height of 10 or less is taken as having no usable size, and
    // fixed measures keep the title and the slide working.
    const double headerW = headerBg->width() > 10 ? headerBg->width() : 300;
    const double headerH = headerBg->height() > 10 ? headerBg->height() : 60;
    auto title = kit::Utils::createBorderTextOption(
        {.text = kit::S_(titleSlug), .size = 20, .font = FNT->bold(),
         .color = kit::Utils::gradient("FFFFFF", "E6E6E6"), .maxWidth = headerW - 20},
        "FFFFFF", "3A1C6E", 0.9);
    stage.header->insert(title->group());
    // On a screen 320 high with a header 60 high this is -160 + 30 + 10 = -120, which leaves a gap
    // of 10 above the header.
    stage.headerY = -kit::_screenHeight() / 2 + headerH / 2 + 10;
    // The start lies fully above the screen: in the same example the centre is at -220 and the
    // lower edge at -190.
    stage.header->setY(-kit::_screenHeight() / 2 - headerH);
    overlay.tweenGroup()->to(stage.header, {.y = stage.headerY, .timeMs = 500, .easing = engine::easing::outQuad});
    soundManager->playSFX("sound3");
    return stage;
}

void hideHeader(BaseOverlay& overlay, const Stage& stage) {
    // A Stage that was never built has no header, and hiding it does nothing.
    if (!stage.header) return;
    // Out of sight it is hidden, so nothing counts its title as shown.
    overlay.tweenGroup()->to(stage.header, {.y = -kit::_screenHeight() / 2 - stage.header->height(),
                                            .timeMs = 500,
                                            .easing = engine::easing::inQuad,
                                            .onComplete = [](engine::DisplayObject& header) { header.setVisible(false); }});
}

kit::Interface::Button addCloseButton(BaseOverlay& overlay, const std::string& name) {
    // The button lives inside the overlay's content, so a strong pointer in its callback would let
    // the overlay keep itself alive.
    std::weak_ptr<Overlay> weak = overlay.weak_from_this();
    auto button = kit::Interface::createCloseButton(overlay.content().get(), [weak] {
        if (auto alive = std::dynamic_pointer_cast<BaseOverlay>(weak.lock())) alive->close();
    });
    button.view->setName(name);
    button.view->setX(kit::_screenWidth() / 2 - 30);
    button.view->setY(-kit::_screenHeight() / 2 + 30);
    return button;
}

}  // namespace boostershop
