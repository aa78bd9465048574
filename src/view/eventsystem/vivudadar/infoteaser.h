#pragma once

#include <memory>

#include "src/view/eventsystem/generic/infoteaser.h"

namespace engine {
class DisplayObject;
}

// The ball-drop game's introduction: the generic info teaser over the
// record's pictures and colours with a plain band, and the cards badge on
// the upper left of the splash turning in. Its go button runs the
// record's action; when that replaced the layer (the board, or the loader
// fetching its pack) the board stays and no callback runs.
class BallDropIntroLayer : public LegacyInfoTeaser {
public:
    static constexpr const char* kPath = "src.view.eventsystem.vivudadar.infoteaser";
    static const Variant kBallDrop;

    BallDropIntroLayer();
    void destroy() override;

    const std::shared_ptr<engine::DisplayObject>& badge() const { return badge_; }

protected:
    void go() override;
    void addPictures(BulkImageList& list) override;
    void arrangeExtras(BulkImageList& list) override;
    void tweenExtras() override;

private:
    std::shared_ptr<engine::DisplayObject> badge_;
};

void registerBallDropIntroLayer(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers);
