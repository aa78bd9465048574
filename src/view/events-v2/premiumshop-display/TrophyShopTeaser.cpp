/*
 * Puts a small amount label on the teaser, first with "0", and replaces it with the wallet figure
 * when the shop manager answers the request.
 */
#include "src/view/events-v2/premiumshop-display/TrophyShopTeaser.h"

#include <string>

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/view/premiumshop/manager.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

void TrophyShopTeaser::drawExtras(engine::Group& content) {
    kit::TextOption o;
    o.text = "0";
    o.font = FNT->numberCondensed();
    o.size = 15;
    o.color = "ffffff";
    o.x = 11;
    o.y = 22;
    o.maxWidth = 40;
    o.shadowColor = "000000";
    o.shadowSizeX = 0;
    o.shadowSizeY = 1;
    amount_ = kit::Utils::createTextOption(&content, o);
    std::weak_ptr<kit::TextObject> amount = amount_;
    std::weak_ptr<Teaser> weak = weak_from_this();
    // Both captures are weak, so an answer that comes after the teaser or its label is gone writes
    // nothing and keeps neither alive.
    premiumShopManager->requestWallet([weak, amount] {
        auto self = weak.lock();
        auto label = amount.lock();
        // Grouped as every amount is ("1.500").
        if (self && !self->isDestroyed() && label)
            label->setText(kit::Utils::formatNumber(static_cast<double>(premiumShopManager->getWallet())));
    });
}
