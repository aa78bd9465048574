/*
 * Shows the lock notice for one fixed game: a header picture, a title, an info text, four lines
 * and the game's thumbnail. init() builds it all in one pass, carrying a running y downwards so
 * that each part starts where the one above ends. The close button and the thumbnail both just
 * close the overlay. The thumbnail object is kept as a member because destroy() has to end it.
 */
#include "src/view/jackpot-v2/unlock-overlay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpotwheel/components/gameThumbnail.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kThumbSize = 120;

std::string design(const char* id, const char* fallback) {
    return themeManager->getDesignText(id).value_or(fallback);
}

}  // namespace

// The base's init() comes first, since everything below is added to the overlay's content.
void UnlockOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(kDarkness);
    present();
    // Everything stacks from the top so the thumbnail, the one control,
    // stays on the screen of the lowest landscape layout (320 units).
    const double top = -kit::_screenCenterY();
    auto header = kit::_newImg("unlockGame/bg_r2v_lock");
    header->setName("unlockGame/bg_r2v_lock");
    header->setY(top + 8 + header->height() / 2);
    addToContent(header);
    // The lock screens' close at the header's right end, level with its
    // middle and well inside its rim: a way out whether or not the
    // thumbnail's picture comes in.
    auto closeButton = kit::Interface::createCloseButton(
        content().get(),
        [this] {
            if (!isDestroyed()) close();
        },
        "common-v2/buttons/btn_close");
    if (closeButton.view) {
        closeButton.view->setName("unlock-overlay.close");
        closeButton.view->setPosition(header->width() / 2 - 30, header->y());
    }
    // The title's y lies 20 units under the header picture's lower edge, so a taller picture
    // pushes the whole stack down.
    double y = header->y() + header->height() / 2 + 20;
    addTitle(y);

    y += 20;
    kit::TextOption info{.text = kit::S_("zado2vizov.locked_info_text"), .size = 11, .font = UiManager::getBoldFont(),
                         .color = design("roadtovegas_lockscreen_info_text_color", "ffffff"), .y = y,
                         .maxAreaWidth = 230, .anchorY = 0};
    auto infoText = kit::Utils::createTextOption(content().get(), info);
    infoText->group()->setName("unlock-overlay.info");

    // The info text's height is measured, because a translation may wrap into more lines within
    // its 230 units. With anchorY 0 its y is the top edge, so y plus the height is where it ends.
    y += infoText->getHeight() + 4;
    for (const char* slug : {"zado2vizov.locked_line1_text", "zado2vizov.locked_line2_text",
                             "zado2vizov.locked_line3_text", "zado2vizov.locked_line4_text"}) {
        kit::TextOption line{.text = kit::Utils::toUpper(kit::S_(slug)), .size = 9, .font = UiManager::getBoldFont(),
                             .color = "DDD6AD", .y = y, .maxAreaWidth = 190, .anchorY = 0};
        kit::Utils::createTextOption(content().get(), line)->group()->setName("unlock-overlay.line");
        y += 12;
    }
    // The thumbnail follows the text by 6 units unless that would take it off the screen. At a
    // height of 320 its centre is held at 160 - 6 - 60 = 94, so it ends at 154, 6 units above the
    // lower edge, even if the lines above then come closer.
    const double thumbnailY = std::min(y + 6 + kThumbSize / 2, kit::_screenCenterY() - 6 - kThumbSize / 2);

    // Outside the game list the address has no locale part.
    const nlohmann::json game = dataManager->getGameBySlug(fixedGame_);
    thumbnail_ = kit::RemoteSourceImage::create({.url = gameThumbnailPath(fixedGame_, game, assetManager->getImageSuffix()),
                                                 .placeholder = "games/game_empty",
                                                 .width = kThumbSize,
                                                 .height = kThumbSize,
                                                 .fromContentServer = true});
    auto icon = thumbnail_->getDisplayGroup();
    icon->setName("unlock-overlay.thumbnail");
    icon->setY(thumbnailY);
    icon->addTapListener([this](const engine::TapEvent&) {
        if (!isDestroyed()) close();
        return true;
    });
    addToContent(icon);
}

// Draws the title in one of two ways, depending on whether the theme has a glow colour: a single
// glowing text, or a front text over a darker copy.
void UnlockOverlay::addTitle(double y) {
    kit::TextOption title{.text = kit::Utils::toUpper(kit::S_("zado2vizov.locked")), .size = 18,
                          .font = UiManager::getBoldFont(), .y = y};
    title.color = kit::Utils::gradient(design("roadtovegas_lockscreen_title_gradient_top_text_color", "ffffff"),
                                       design("roadtovegas_lockscreen_title_gradient_down_text_color", "ffffff"));
    if (auto glow = themeManager->getDesignText("roadtovegas_title_text_glow_color")) {
        title.glowColor = *glow;
        title.glowStrength = 0.6;
        auto text = kit::Utils::createTextOption(content().get(), title);
        text->group()->setName("unlock-overlay.title");
        return;
    }
    // Without a glow colour a back copy lies 2 units lower.
    kit::TextOption back = title;
    // The back copy is created before the front one so that it lies beneath it, and only the front
    // text gets the title's name.
    back.color = design("roadtovegas_lockscreen_title_bg_text_color", "000000");
    back.y = y + 2;
    auto backText = kit::Utils::createTextOption(content().get(), back);
    const auto alpha = themeManager->getDesignValueById("roadtovegas_lockscreen_title_bg_text_alpha");
    // A theme alpha that is missing or not a number makes the back copy opaque.
    backText->setAlpha(alpha.is_number() ? alpha.get<double>() : 1);
    kit::Utils::createTextOption(content().get(), title)->group()->setName("unlock-overlay.title");
}

void UnlockOverlay::destroy() {
    // Only the thumbnail's display group was added to the content, so the object itself is ended
    // here, before the base tears the overlay down.
    if (thumbnail_) thumbnail_->destroy();
    thumbnail_.reset();
    BaseOverlay::destroy();
}
