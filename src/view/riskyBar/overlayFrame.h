#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class TweenGroup;

// What the risky bar's two overlays share: a view of their own over the
// whole screen, a darkener that swallows touches, the unfolding, the
// outlined texts and the pack's button. Each is a plain overlay.
class RiskyBarOverlayFrame : public Overlay {
public:
    static constexpr std::int64_t kUnfoldMs = 300;
    static constexpr const char* kGold = "ffd889";

    ~RiskyBarOverlayFrame() override;
    void destroy() override;
    void toFront() override;

    const std::shared_ptr<engine::Group>& view() const { return view_; }

protected:
    // Builds the view, hidden until the unfold at unfoldAtMs.
    void open(std::int64_t unfoldAtMs);
    static double param(const OverlayParams& params, const char* key);
    // An outlined text: bold, upper case, centred, white (or colour) with a black outline.
    // `width` wraps it, `fit` shrinks it to that width.
    std::shared_ptr<engine::Group> text(const std::string& shown, double size, double x, double y,
                                        const std::string& colour = "FFFFFF", double width = 0, double fit = 0);
    // The pack's button with its label; onTap runs when a touch on it ends.
    std::shared_ptr<engine::Group> button(const std::string& label, double x, double y, const std::string& name,
                                          std::function<void()> onTap);
    // Grows from nothing to full width at atMs.
    void unfoldAt(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t atMs);
    void sound(const std::string& name, std::int64_t atMs);
    std::string pack(const std::string& path) const { return theme_ + path; }
    void close();

    std::shared_ptr<TweenGroup> tweens_;

private:
    std::shared_ptr<engine::Group> group_, view_;
    std::string theme_;
};

// Collect now or take the risk for the larger reward.
class RiskyBarRiskOverlay : public RiskyBarOverlayFrame {
public:
    static constexpr std::int64_t kViewAtMs = 1000, kRewardAtMs = 400, kRiskAtMs = 700, kCollectButtonAtMs = 1100,
                                  kRiskButtonAtMs = 1300;
    void init(const OverlayParams& params) override;

private:
    bool choosing_ = false;
};

// The reward just booked.
class RiskyBarRewardOverlay : public RiskyBarOverlayFrame {
public:
    static constexpr std::int64_t kChipsAtMs = 1500, kLoyaltyAtMs = 1700, kButtonAtMs = 1100, kPopMs = 400;
    void init(const OverlayParams& params) override;

private:
    void popAt(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t atMs);
};

class OverlayRegistry;
void registerRiskyBarOverlays(OverlayRegistry& registry);
