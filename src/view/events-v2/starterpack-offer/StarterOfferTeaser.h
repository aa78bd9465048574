#pragma once

#include <memory>

#include "src/view/events-v2/components/ImageTeaser.h"

class Character;

// The starter offer's games-list teaser: the offer's remaining time as a
// clock and the welcome character.
class StarterOfferTeaser : public ImageTeaser {
public:
    using ImageTeaser::ImageTeaser;

protected:
    void drawExtras(engine::Group& content) override;

private:
    void tickClock(kit::TextObject& label);

    std::shared_ptr<kit::TextObject> clock_;
    std::shared_ptr<Character> character_;
};
