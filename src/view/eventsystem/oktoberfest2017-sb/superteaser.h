#pragma once

#include <memory>

#include "src/view/eventsystem/karneval2017-sb/superteaser.h"

class ConfettiCannon;

// The Oktoberfest scrapbook card: its ticket names the highest collected
// stage, whose lottery number it shows over a shadow; a confetti cannon
// above the card's layers bursts blue and white when the card turns
// visible, until the card is first hidden.
class OktoberfestSuperTeaser : public ScrapbookSuperTeaser {
public:
    static constexpr const char* kTicketPrefix = "oktoberfest2017Teaser/congrats/ticket-";
    OktoberfestSuperTeaser();
    ~OktoberfestSuperTeaser() override;

    const std::unique_ptr<ConfettiCannon>& cannon() const { return cannon1_; }

protected:
    void requestExtras() override;
    void afterVisible() override;
    void onHide() override;
    void onDestroy() override;

private:
    void dropCannon();
    std::unique_ptr<ConfettiCannon> cannon1_;
};

void registerOktoberfestSuperTeaser(LegacyTeaserRegistry& registry);
