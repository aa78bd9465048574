#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"

namespace engine {
class DisplayObject;
class Group;
class Polygon;
}  // namespace engine
class TweenGroup;

// One briefcase on the choose layer's stage: it drops in, blinks in a wave
// with the other closed cases, reports taps on its outline and moves or
// vanishes when its state changes. Everything it times runs on its own
// tween group, so nothing acts once it is destroyed.
class Suitcase {
public:
    using OnClick = std::function<void(const SuitcaseData&)>;
    static constexpr std::int64_t kDropMs = 800;
    static constexpr std::int64_t kListenAfterMs = 500;
    static constexpr std::int64_t kBlinkEveryMs = 5000;
    static constexpr double kOwnScaleBuilt = 0.6;
    static constexpr double kOwnScaleMoved = 0.8;

    Suitcase(const BriefcaseTheme& theme, const SuitcaseData& data, OnClick onClick);
    ~Suitcase();
    Suitcase(const Suitcase&) = delete;
    Suitcase& operator=(const Suitcase&) = delete;

    // None keeps the current data.
    void updateData(const std::optional<SuitcaseData>& data);
    void activePressBlock(bool value) { pressBlock_ = value; }
    void blink(bool on = true);
    void show(bool visible);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    int getId() const { return data_.id; }
    void destroy();

    // What the case shows (tests read these).
    const SuitcaseData& data() const { return data_; }
    bool pressBlocked() const { return pressBlock_; }
    const std::shared_ptr<engine::DisplayObject>& highlight() const { return highlight_; }
    const std::shared_ptr<engine::Polygon>& tapArea() const { return tapArea_; }

private:
    const BriefcaseTheme& theme_;
    SuitcaseData data_;
    OnClick onClick_;
    bool pressBlock_ = false;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> highlight_, case_;
    std::shared_ptr<engine::Polygon> tapArea_;
    std::shared_ptr<TweenGroup> tweens_;
    engine::Handle tapListener_;

    bool pickable() const { return data_.state == BriefcaseGameRecord::STATE_SUITCASE_PICKABLE; }
    void dropIn();
    void listen();
    void blinkCycle();
    void moveTo(double x, double y);
};
