#pragma once

#include <memory>

#include "src/view/events-v2/components/ImageTeaser.h"

// The trophy shop's teasers show the player's trophy wallet, asked for at
// every load; without an answer it stays "0".
class TrophyShopTeaser : public ImageTeaser {
public:
    using ImageTeaser::ImageTeaser;

protected:
    void drawExtras(engine::Group& content) override;

private:
    std::shared_ptr<kit::TextObject> amount_;
};
