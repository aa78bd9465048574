/*
 * Supplies the parts the older jackpot layers have in common, each added straight to the content
 * of the overlay passed in. The thumbnail and the amount are returned for the caller to keep, move
 * or rewrite, while the lights run by themselves on the overlay's tween group. No state is held
 * here between calls.
 */
#include "src/view/jackpot/legacyKit.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/jackpotwheel/components/gameThumbnail.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace legacyjackpot {

namespace {
constexpr double kLightsX = 150;
}

std::shared_ptr<kit::RemoteSourceImage> addThumbnail(BaseOverlay& overlay, const std::string& slug, double size) {
    // The path is worked out from the slug, the game's record and the image suffix. The layers
    // that keep the returned image call its destroy() in their own.
    auto image = kit::RemoteSourceImage::create(
        {.url = gameThumbnailPath(slug, dataManager->getGameBySlug(slug), assetManager->getImageSuffix()),
         .placeholder = "games/game_empty",
         .width = size,
         .height = size,
         .fromContentServer = true});
    image->getDisplayGroup()->setName("jackpot.thumbnail");
    overlay.addToContent(image->getDisplayGroup());
    return image;
}

std::shared_ptr<kit::TextObject> addAmount(BaseOverlay& overlay, const std::string& text, double size, double y,
                                           bool won) {
    kit::TextOption o{.text = text, .size = size, .font = FNT->led(), .color = kit::Utils::gradient("d8d8d8", "f7c948"),
                      .y = y};
    if (won) {
        o.color = kit::Utils::gradient("ffffff", "ffd23c");
        o.shadowColor = "000000";
        o.shadowAlpha = 0.8;
        o.shadowSizeX = 0;
        o.shadowSizeY = 2;
    }
    // The text is created with the content as its parent, so it needs no addToContent().
    auto amount = kit::Utils::createTextOption(overlay.content().get(), o);
    amount->group()->setName("jackpot.amount");
    return amount;
}

void addLights(BaseOverlay& overlay) {
    // `side` serves as both place and mirror: -1 puts a strip at x = -150 with its image flipped,
    // 1 puts it at 150 as drawn.
    for (double side : {-1.0, 1.0}) {
        auto first = kit::_newImg("jackpot/prizepot-layer-lights-1");
        auto second = kit::_newImg("jackpot/prizepot-layer-lights-2");
        for (const auto& strip : {first, second}) {
            strip->setX(side * kLightsX);
            strip->setXScale(side);
            overlay.addToContent(strip);
        }
        // One of the two starts hidden. As each tick flips both, exactly one of them is lit at a
        // time.
        second->setVisible(false);
        second->setName("jackpot.lights");
        // Held weakly, so the endless timer does not keep the strips alive; if either is gone, the
        // tick changes nothing.
        std::weak_ptr<engine::DisplayObject> a = first, b = second;
        overlay.tweenGroup()->timer(
            kLightsEveryMs,
            [a, b] {
                auto one = a.lock();
                auto two = b.lock();
                if (!one || !two) return;
                one->setVisible(!one->isVisible());
                two->setVisible(!two->isVisible());
            },
            0);
    }
}

double number(const nlohmann::json& params, const char* key) {
    // A value that is absent or does not convert gives 0, so callers can format or add to the
    // result without a check.
    return jsonvalues::toNumber(engine::json::field(params, key)).value_or(0);
}

}  // namespace legacyjackpot
