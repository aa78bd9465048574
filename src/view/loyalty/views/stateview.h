#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/view/loyalty/views/loyaltyTab.h"

class LoyaltyCard;
class LoyaltyList;
class LoyaltyProgress;
class LoyaltyStatusIcon;

// "src.view.loyalty.views.stateview": the player's rank with its card, the
// progress and an info box by the progress state; the rank's seven benefits
// (shown still); the table of all ranks.
class LoyaltyStateView : public LoyaltyTab {
public:
    ~LoyaltyStateView() override;
    // The info box drawn: "end", "shield", "shield+check" or "start".
    const std::string& infoBox() const { return infoBox_; }
    const std::vector<std::shared_ptr<LoyaltyStatusIcon>>& benefitIcons() const { return icons_; }

protected:
    double build(engine::Group& content) override;
    void release() override;

private:
    double buildRank(engine::Group& content, double y);
    double buildInfoBox(engine::Group& panel, double y, double width);
    double buildBenefits(engine::Group& content, double y);

    std::shared_ptr<LoyaltyCard> card_;
    std::shared_ptr<LoyaltyProgress> progress_;
    std::shared_ptr<LoyaltyList> list_;
    std::vector<std::shared_ptr<LoyaltyStatusIcon>> icons_;
    std::string infoBox_;
};

// The rank table block both the status and the info tab end with.
double loyaltyRankTable(engine::Group& content, double y, double width, std::shared_ptr<LoyaltyList>& list);
