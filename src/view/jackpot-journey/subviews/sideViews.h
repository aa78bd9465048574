#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "src/view/jackpot-journey/subviews/JourneyViewKit.h"

class RewardIcon;

// The milestone reward view: the node's last reward and its collect.
class JourneyMilestoneView : public journeyviews::SideView {
public:
    static constexpr const char* kName = "jj.milestoneview";
    static std::shared_ptr<JourneyMilestoneView> create(engine::Group* parent,
                                                        const std::shared_ptr<TweenGroup>& tweens,
                                                        const nlohmann::json& data);
    JourneyMilestoneView(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens, const nlohmann::json& data);
    void destroy() override;

    // The reward shown, null when none.
    const std::shared_ptr<RewardIcon>& shownReward() const { return shown_; }

private:
    void build();

    nlohmann::json nodeSlug_;
    std::shared_ptr<RewardIcon> shown_;
    bool collecting_ = false;
};

// The start view: the invitation to a journey; any tap opens the map selection.
class JourneyStartView : public journeyviews::SideView {
public:
    static constexpr const char* kName = "jj.startview";
    static std::shared_ptr<JourneyStartView> create(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens);
    using SideView::SideView;

private:
    void build();
};

// An empty sliding window that nothing opens yet.
class JourneyGenericView : public journeyviews::SideView {
public:
    static constexpr const char* kName = "jj.genericview";
    static std::shared_ptr<JourneyGenericView> create(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens);
    using SideView::SideView;
    // Slides out, then runs callback and goes.
    void hideView(std::function<void()> callback) { slideOut(std::move(callback)); }
    void hideView() override { slideOut(); }

private:
    void build();
};
