/*
 * Shows a treasure-card prize box by requesting its picture from the content server through
 * BannerIcon, then turning, lifting and scaling the picture's own group. No size or placeholder is
 * given.
 */
#include "src/view/ingamenotification/components/priceIcon.h"

#include "engine/display/Group.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

constexpr double kPrizeTurnDegrees = 10, kPrizeLift = 3;

}  // namespace

std::shared_ptr<PriceIcon> PriceIcon::create(std::string prizeSlug, std::string imageSuffix, Loaded onLoaded) {
    return std::make_shared<PriceIcon>(std::move(prizeSlug), std::move(imageSuffix), std::move(onLoaded));
}

PriceIcon::PriceIcon(std::string prizeSlug, std::string imageSuffix, Loaded onLoaded)
    : BannerIcon(std::move(onLoaded)), slug_(std::move(prizeSlug)), suffix_(std::move(imageSuffix)) {}

void PriceIcon::init(double x, double y, std::optional<double> scale) {
    if (gone()) return;
    request("treasure-card/" + slug_ + "/prize_box" + suffix_ + ".png", true, std::nullopt, {}, x, y);
    const auto& prize = remote_->getDisplayGroup();
    prize->setRotation(kPrizeTurnDegrees);
    // Counts from the inner group placed at x, y, so y 20 shows the box at 17; the lift is not
    // scaled.
    prize->setY(-kPrizeLift);
    if (scale) prize->setScale(*scale / 100, *scale / 100);
}
