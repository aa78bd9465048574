/*
 * A banner icon for one prize, built with create and then loaded with init, which does nothing
 * once the icon has ended.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/view/ingamenotification/components/bannerIcon.h"

// A treasure-card prize box, slightly turned.
class PriceIcon final : public BannerIcon {
public:
    static std::shared_ptr<PriceIcon> create(std::string prizeSlug, std::string imageSuffix, Loaded onLoaded = {});
    // scale is a percentage: 50 halves the box.
    void init(double x = 0, double y = 0, std::optional<double> scale = {});

    PriceIcon(std::string prizeSlug, std::string imageSuffix, Loaded onLoaded);

private:
    std::string slug_, suffix_;
};
