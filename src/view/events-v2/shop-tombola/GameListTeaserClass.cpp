/*
 * Draws a half-transparent bar with the raffle's date or time on the tombola's games-list tile,
 * and registers the factory that makes such tiles. drawExtras() asks barText() for the text once
 * per call. The bar, its text and the strip and text positions given to the base teaser share
 * kBarY, so they have to move together.
 */
#include "src/view/events-v2/shop-tombola/GameListTeaserClass.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "utils/kit/TextKit.h"

namespace {

std::string barText() {
    // Without a manager the bar is still drawn, with an empty text.
    if (!shopTombolaManager.exists()) return {};
    if (shopTombolaManager->isRaffleToday()) {
        return kit::S_("shoptombola.today_raffle") + ": " + shopTombolaManager->getRaffleTime();
    }
    return shopTombolaManager->getRaffleDate();
}

}  // namespace

void ShopTombolaGameListTeaser::drawExtras(engine::Group& content) {
    auto bar = engine::Rect::create(&content, 0, kBarY, 109, 10);
    bar->setFillColor(0, 0, 0);
    bar->setAlpha(0.5);
    kit::TextOption o;
    o.text = barText();
    o.font = FNT->numberCondensed();
    o.size = 10;
    // One point less than the bar's width of 109, so a long text stays on the bar.
    o.maxWidth = 108;
    o.y = kBarY;
    // Each end of the gradient falls back to white by itself when the theme has no text for it.
    o.color = kit::Utils::gradient(themeManager->getDesignText("v2_wallet_color_1").value_or("ffffff"),
                                   themeManager->getDesignText("v2_wallet_color_2").value_or("ffffff"));
    o.shadowColor = "000000";
    o.shadowAlpha = 0.5;
    date_ = kit::Utils::createTextOption(&content, o);
    date_->group()->setName("shoptombola.tile.date");
}


void registerShopTombolaTeasers(TeaserClassRegistry& registry) {
    // Its picture loads again 2 s after a failure while the tile lives.
    registry.add(ShopTombolaGameListTeaser::kFolder, TeaserKind::GameList, [](const std::string& slug) {
        return ImageTeaser::create<ShopTombolaGameListTeaser>(
            slug, {.kind = TeaserKind::GameList, .prizePart = false, .countdown = ImageTeaserLook::Countdown::Never,
                   .stripY = ShopTombolaGameListTeaser::kBarY, .textY = ShopTombolaGameListTeaser::kBarY,
                   .retry = true});
    });
}
