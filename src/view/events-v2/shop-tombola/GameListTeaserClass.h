#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/ImageTeaser.h"

class TeaserClassRegistry;

// The tombola's games-list tile before the draw: its teaser picture with the
// draw date on a bar along the bottom, or on the draw day the draw's time.
// The text is taken when the content is built and stays until it is built
// again.
class ShopTombolaGameListTeaser : public ImageTeaser {
public:
    static constexpr const char* kFolder = "shop-tombola";
    static constexpr double kBarY = 72;

    using ImageTeaser::ImageTeaser;

protected:
    void drawExtras(engine::Group& content) override;

private:
    std::shared_ptr<kit::TextObject> date_;
};

void registerShopTombolaTeasers(TeaserClassRegistry& registry);
