#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// What both loyalty gift overlays share: a closed box wobbling over its
// rays until the open control claims the gift once per showing; the
// rewards rise out of the box and line up; collect closes with one
// heartbeat. The twins differ in their pictures, headline, sounds and the
// reward icon, which they give through the hooks below.
class LoyaltyGiftOverlayBase : public Overlay {
public:
    static constexpr std::int64_t kWobbleFirstMs = 4000, kWobbleEveryMs = 10000;
    static constexpr std::int64_t kRiseFirstMs = 200, kRiseStepMs = 400, kRiseMs = 700;
    static constexpr std::int64_t kRevealAfterMs = 900, kCollectAfterMs = 500;
    static constexpr double kRiseTo = -180;

    struct Place {
        double x = 0, y = 0;
    };

    ~LoyaltyGiftOverlayBase() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    void open();
    void collect();

    // What tests look at and touch.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& box() const { return box_; }
    const std::shared_ptr<engine::Group>& openControl() const { return open_; }
    const std::shared_ptr<engine::Group>& collectControl() const { return collect_; }
    const std::shared_ptr<kit::TextObject>& message() const { return message_; }
    // The reward views in the order shown, and their places once lined up.
    const std::vector<std::shared_ptr<engine::Group>>& rewardViews() const { return rewardViews_; }
    const std::vector<Place>& places() const { return places_; }
    bool isOpened() const { return opened_; }
    bool isRevealed() const { return revealed_; }
    int wobbles() const { return wobbles_; }
    std::string rankName() const;

protected:
    struct Reward {
        std::shared_ptr<engine::Group> view;
        std::function<void()> hideBottom, showBottom;
        std::function<void()> release;  // at the close; may be empty
        std::shared_ptr<void> owner;     // the icon object, kept for its motions
        // As it starts to move into its place after delayMs; may be empty.
        std::function<void(std::int64_t delayMs)> onPlace;
        // How it rises out of the box.
        double riseRotation = 60, riseAlpha = 1;
    };
    virtual double darkenerAlpha() const = 0;
    virtual const char* boxBottomImage() const = 0;
    virtual const char* boxTopImage() const = 0;
    virtual Place contentMaskOffset() const = 0;
    virtual const char* raysImage() const = 0;
    // The clipping of rays and box; null for none.
    virtual const char* bottomMask() const = 0;
    // The headline, rank part and anything above the box.
    virtual void buildTop(engine::Group& content) = 0;
    // The open and collect controls; the collect control made hidden.
    virtual void buildControls(engine::Group& content) = 0;
    // The rewards in the order shown.
    virtual std::vector<nlohmann::json> displayOrder(const nlohmann::json& items) const = 0;
    virtual Reward makeReward(const nlohmann::json& item) = 0;
    // Places by the rewards' own views once all are made.
    virtual std::vector<Place> layout(const std::vector<Reward>& rewards) const = 0;
    virtual void onBoxOpened() = 0;
    virtual void onRevealed() {}
    virtual void onDestroy() {}

    // This overlay while the showing that asks still stands, else null.
    std::function<std::shared_ptr<LoyaltyGiftOverlayBase>()> self();
    std::function<void()> guarded(void (LoyaltyGiftOverlayBase::*fn)());

    nlohmann::json record_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, content_, bottomPart_, rays_, box_, boxBottom_, inner_, row_, open_, collect_;
    std::shared_ptr<engine::DisplayObject> lid_;
    std::shared_ptr<kit::TextObject> message_;

private:
    void build();
    void enter();
    void wobble();
    void claimed();
    void claimFailed();
    void openBox(const nlohmann::json& items);
    void reveal();

    std::shared_ptr<TweenGroup> wobble_;
    std::vector<Reward> rewards_;
    std::vector<std::shared_ptr<engine::Group>> rewardViews_;
    std::vector<Place> places_;
    std::uint64_t showing_ = 0;
    int wobbles_ = 0;
    bool isButtonPressed_ = false, opened_ = false, revealed_ = false, collected_ = false;
};
