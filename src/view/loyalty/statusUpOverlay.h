#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class LoyaltyParticleEffect;
class LoyaltyStatusIcon;
class TweenGroup;

// "src.view.loyalty.statusUpOverlay": a new loyalty rank ({state}) with its
// gem on the plate of its colour, the seven benefits coming in one after
// another, OK and Info. A heartbeat 200 ms after the opening fetches the
// new rank and points.
class LoyaltyStatusUpOverlay : public Overlay {
public:
    static constexpr const char* kModule = "src.view.loyalty.statusUpOverlay";
    static constexpr std::int64_t kHeartbeatMs = 200, kFirstIconMs = 1000, kIconStepMs = 700;

    ~LoyaltyStatusUpOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    void ok();
    void info();

    // What tests look at and touch.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    int rank() const { return rank_; }
    const std::string& plateImage() const { return plate_; }
    const std::vector<std::shared_ptr<LoyaltyStatusIcon>>& icons() const { return icons_; }
    const std::shared_ptr<engine::Group>& okButton() const { return ok_; }
    const std::shared_ptr<engine::Group>& infoButton() const { return info_; }

private:
    void build();
    void enter();
    void shine(double exposure);

    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, headline_, gemGroup_, panel_, ok_, info_;
    std::shared_ptr<engine::DisplayObject> gem_;
    std::shared_ptr<LoyaltyParticleEffect> bubbles_;
    std::vector<std::shared_ptr<LoyaltyStatusIcon>> icons_;
    std::string plate_;
    int rank_ = 0;
};
