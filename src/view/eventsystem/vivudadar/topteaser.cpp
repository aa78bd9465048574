/*
 * Keeps a small tile in step with the ball manager. Once the tile's background is in, it
 * subscribes to updates, and each update builds the count and the masked bar if they are missing,
 * then rewrites them. The bar's picture loads on its own and is slid under a fixed mask when it
 * arrives. The listener and the load callback hold the tile weakly, and a removed view ends the
 * subscription at the next update. init() clears the parts first, because addAmount() takes an
 * existing progress group as already built.
 */
#include "src/view/eventsystem/vivudadar/topteaser.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "src/manager/theBallManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {
constexpr const char* kMask = "assets/masks/topbarbar.png";
// The count stands at the upper right, inside the tile's frame.
constexpr double kMaskScale = 0.25, kProgressY = 11, kTeaserAmountX = 19, kTeaserAmountY = -5;
}  // namespace

BallDropTopTeaser::BallDropTopTeaser() : LegacyTopTeaser({.width = 75, .height = 41.5, .reportsFailure = false}) {}

BallDropTopTeaser::~BallDropTopTeaser() {
    // With filler_ set, the picture hangs in the progress group and is left to the view. Without
    // it a load may still be pending, so the image is ended here.
    if (fillerImage_ && !filler_) fillerImage_->destroy();
}

std::shared_ptr<engine::Group> BallDropTopTeaser::init(const nlohmann::json& record, const std::string& eventId,
                                                       LegacyTeaserFrame frame) {
    progress_.reset();
    filler_.reset();
    fillerImage_.reset();
    amount_.reset();
    return LegacyTopTeaser::init(record, eventId, std::move(frame));
}


void BallDropTopTeaser::backgroundArrived() {
    std::weak_ptr<LegacyTopTeaser> weak = weak_from_this();
    theBallManager->addUpdateListener(kListener, [weak] {
        auto self = std::static_pointer_cast<BallDropTopTeaser>(weak.lock());
        if (!self) return theBallManager->removeUpdateListener(kListener);
        self->updateParts();
    });
    updateParts();
}

void BallDropTopTeaser::addAmount() {
    if (progress_) return;
    progress_ = kit::_newGrp(content());
    progress_->setName("legacyteaser.progress");
    progress_->setY(kProgressY);
    if (engine::setMask(*progress_, kMask)) engine::setMaskScale(*progress_, kMaskScale, kMaskScale);
    const std::string path = legacyteaser::imagePath(params(), "topteaser_filler");
    if (!path.empty()) {
        std::weak_ptr<LegacyTopTeaser> weak = weak_from_this();
        fillerImage_ = kit::RemoteSourceImage::create(
            {.url = path, .width = kFillerWidth, .height = kFillerHeight,
             .onLoaded = [weak](kit::RemoteSourceImage& image) {
                 auto self = std::static_pointer_cast<BallDropTopTeaser>(weak.lock());
                 if (!self) return image.destroy();
                 self->fillerArrived(image);
             },
             .fromContentServer = true});
    }
    amount_ = createTextField({.text = {.text = "x0", .size = 20, .font = UiManager::getBoldFont()},
                               .textHex = std::string("FFFFFF"),
                               .borderHex = std::string("2f37b6"),
                               .scale = 0.3});
    amount_->view()->setName("legacyteaser.balls");
    amount_->view()->setPosition(kTeaserAmountX, kTeaserAmountY);
    content()->insert(amount_->view());
}

void BallDropTopTeaser::fillerArrived(kit::RemoteSourceImage& image) {
    if (!view() || view()->isRemoved() || !progress_) {
        // Late: the picture goes with the view.
        image.destroy();
        return;
    }
    filler_ = image.getDisplayGroup();
    progress_->insert(filler_);
    filler_->setX(0);
    updateParts();
}

void BallDropTopTeaser::updateParts() {
    // This check must come before addAmount(). It clears amount_ but leaves progress_, so
    // addAmount() would not rebuild the text and the last line would use a null pointer.
    if (!view() || view()->isRemoved()) {
        theBallManager->removeUpdateListener(kListener);
        filler_.reset();
        amount_.reset();
        return;
    }
    addAmount();
    // Slides the filler left by the missing share: at 40 percent, 65 * 40 / 100 - 65 = -39, and at
    // 100 percent it rests at 0.
    if (filler_) filler_->setX(kFillerWidth * theBallManager->getProgressBar() / 100 - kFillerWidth);
    amount_->text("x" + std::to_string(theBallManager->getBalls()));
}
