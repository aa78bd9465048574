#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// The vault's big logo in the locale's language, built at its first
// showing above the screen and dropped in to 30 below the top.
class BigLogo {
public:
    BigLogo(engine::Group& parent, std::shared_ptr<TweenGroup> tweens);
    void show();
    void hide();
    // Null before the first showing.
    const std::shared_ptr<engine::DisplayObject>& image() const { return image_; }

private:
    engine::Group* parent_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::DisplayObject> image_;
};

// The x of the screen's safe area origin in the overlay's centred content.
double vaultSafeOriginX();
