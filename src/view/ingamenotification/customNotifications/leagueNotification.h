#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

// The league's banners, built at once from resource pictures: the player's
// new rank in a division, counting from the old rank, and a star just
// reached with the bonus it paid. The league has no star configuration, so
// the star banner tells no next bonus.
class LeagueNewRankNotification final : public CustomBanner {
public:
    static constexpr std::int64_t kCountMs = 2000;
    static std::shared_ptr<LeagueNewRankNotification> create();
    const std::shared_ptr<kit::TextObject>& rankText() const { return rank_; }
    const std::shared_ptr<kit::TextObject>& label() const { return label_; }

private:
    void build(Banner& banner) override;
    void place(Banner&) override {}
    bool builtAtOnce() const override { return true; }
    double restY(const Banner&) const override { return 0; }

    std::shared_ptr<kit::TextObject> rank_, label_;
};

class LeagueStarCompleteNotification final : public CustomBanner {
public:
    static constexpr double kStarScale = 1.3;
    static std::shared_ptr<LeagueStarCompleteNotification> create();
    // The three stars, left to right.
    const std::vector<std::shared_ptr<engine::DisplayObject>>& stars() const { return stars_; }
    const std::shared_ptr<kit::TextObject>& amountText() const { return amount_; }

private:
    void build(Banner& banner) override;
    void place(Banner&) override {}
    void show(Banner& banner) override;
    bool builtAtOnce() const override { return true; }
    double restY(const Banner&) const override { return 0; }

    std::vector<std::shared_ptr<engine::DisplayObject>> stars_;
    std::shared_ptr<kit::TextObject> amount_;
};
