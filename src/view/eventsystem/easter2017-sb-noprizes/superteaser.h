#pragma once

#include <memory>
#include <vector>

#include "src/view/eventsystem/karneval2017-sb/superteaser.h"

// The Easter scrapbook card: sized by its background, with the logo and
// the rabbit's head above it (both waited for), a bird's call and ten
// butterflies that start flying at once, while the card is still hidden,
// and fade when it is hidden. It listens under the carnival card's key.
class EasterSuperTeaser : public ScrapbookSuperTeaser {
public:
    static constexpr int kButterflies = 10;
    static constexpr std::int64_t kFlightStepMs = 200, kFadeMs = 100, kWingsMs = 250;
    EasterSuperTeaser();

    // One butterfly at the card's centre, flying until the view goes.
    std::shared_ptr<engine::Sprite> createPlayerLeftAnimation();
    const std::vector<std::shared_ptr<engine::Sprite>>& butterflies() const { return butterflies_; }
    const std::shared_ptr<engine::Group>& logo() const { return logo_; }
    const std::shared_ptr<engine::Group>& head() const { return head_; }

protected:
    void requestExtras() override;
    void onHide() override;
    void onDestroy() override;

private:
    void fly(const std::shared_ptr<engine::Sprite>& butterfly, double offsetX, double offsetY);
    std::vector<std::shared_ptr<engine::Sprite>> butterflies_;
    std::shared_ptr<engine::Group> logo_, head_;
};

void registerEasterSuperTeaser(LegacyTeaserRegistry& registry);
