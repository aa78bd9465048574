#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The road to vegas' sign for a bottom bar, one for the whole app: locked
// by level (the lock look), or the running task's progress and its stage's
// three stars, a badge while stars wait to be collected, a light chase and
// a shimmer. A tap opens the feature, or the end-of-run layer once the run's
// end date has passed.
class RoadToVegasV2Icon {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.roadtovegasv2-icon";
    static constexpr const char* kEndOfRun = "src.view.roadtovegasv2.endOfOverlay";
    static constexpr std::int64_t kChaseMs = 300, kBlinkMs = 200;
    static constexpr int kBlinks = 6;

    void init();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    bool isInit() const { return built_; }
    // The full refresh.
    void updateChallenge();
    // The controller's change report: a refresh only when the lock changed.
    void update();
    void setUpdateFunction(std::function<void()> callback) { layout_ = std::move(callback); }
    void stopAnimations();
    void resumeAnimations();
    void changeLoca();
    void destroy();
    void tap();

    // What tests read.
    std::optional<bool> lockState() const { return locked_; }
    bool roadToVegasIconShown() const;
    bool isLockLookShown() const;
    bool isLabelShown() const;
    bool isBarShown() const;
    double starAlpha(int k) const;
    // The fill's drawn width in pixels; -1 before the first drawing.
    double drawnWidth() const { return drawn_; }
    double fillWidth() const { return fillWidth_; }
    bool isBadgeShown() const;
    bool isBumping() const { return bumping_; }
    bool areAnimationsOn() const { return animations_; }
    int litLight() const { return light_; }
    double lightAlpha(int k) const;
    bool hasShimmerFilter() const;
    // The progress effect's blinks so far (each sweep plays the glow too).
    int blinkCount() const { return blinks_; }
    int sweepCount() const { return sweeps_; }

private:
    bool built_ = false, animations_ = true, collectable_ = false, bumping_ = false;
    std::optional<bool> locked_, running_;
    double drawn_ = -1, fillWidth_ = 1;
    int light_ = 1, blinks_ = 0, sweeps_ = 0;
    std::function<void()> layout_;
    std::shared_ptr<TweenGroup> tweens_, effects_;
    engine::Handle chase_, shimmerTimer_, blink_, languageListener_;
    std::shared_ptr<engine::Group> view_, normal_, lock_, bar_, starRow_;
    std::array<std::shared_ptr<engine::DisplayObject>, 3> lights_, stars_;
    std::shared_ptr<engine::DisplayObject> lightAll_, logo_, fill_, bright_, glow_, badge_, lockImage_;
    std::shared_ptr<kit::TextObject> label_, lockLabel_;

    void build();
    void setShown(bool shown);
    void showLockLook(bool locked);
    void startChase();
    void chaseStep();
    void shimmer();
    void stopShimmer();
    void glowSweep(double toWidth);
    void progressEffect(double toWidth);
    void drawProgress(double width);
    void bump();
    void setCollectable(bool collectable);
};

extern engine::Global<RoadToVegasV2Icon> roadToVegasV2Icon;

// The bar's entry: an empty content, holding the sign 5 above its centre
// when the feature was switched on at building.
class RoadToVegasComponentClass : public BottomBarEntry {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.RoadToVegasComponentClass";
    RoadToVegasComponentClass();
    ~RoadToVegasComponentClass() override;
    void destroy() override;
    bool hasSign() const { return sign_; }

private:
    bool sign_ = false;
};
