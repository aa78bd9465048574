#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace kit {
class RemoteSourceImage;
}

// The bubble over a held lobby icon that adds the game to the favourites or
// takes it out. The button toggles at each tap; 1200 ms after the first tap
// the bubble closes and the lobby redraws its list once.
class FavoriteBubbleOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.lobby-favorite.overlay";
    static constexpr const char* kButton = "favorites.button";
    static constexpr std::int64_t kCloseAfterTapMs = 1200;
    static constexpr std::int64_t kBackgroundCloseMs = 100;

    void init(const OverlayParams& params) override;
    void destroy() override;

    bool favourite() const { return favourite_; }

private:
    void onButton();
    void drawHeart();

    std::string slug_;
    bool favourite_ = false;
    bool closing_ = false;
    std::shared_ptr<engine::Group> button_;
    std::shared_ptr<engine::DisplayObject> heart_;
    std::shared_ptr<kit::RemoteSourceImage> thumbnail_;
};

void registerFavoriteBubbleOverlay(OverlayRegistry& registry);
