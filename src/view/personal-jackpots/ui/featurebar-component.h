#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class Spine;
class TweenGroup;
namespace kit {
class TextObject;
}

// The personal jackpot's small status beside the running slot: the amount,
// the count of lucky numbers and the two bars. Every tap opens the draw
// wheel; a lucky number won by spinning plays the ball animation.
class PJPFeatureBarComponent {
public:
    static constexpr const char* kModule = "src.view.personal-jackpots.ui.featurebar-component";
    static constexpr const char* kBall = "pjp.featurebar.ball";
    static constexpr std::int64_t kResetMs = 200, kBallGoneMs = 900, kFaceMs = 2000;

    PJPFeatureBarComponent();
    ~PJPFeatureBarComponent();
    void destroy();
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    void playBallAnimation();

    double featureBarNumberFillX() const;
    double featureBarJackpotFillX() const;
    std::string featureBarAmountText() const;
    std::string featureBarCountText() const;
    bool ballShown() const;
    // Whether both bars are clipped by their masks.
    bool featureBarClipped() const;
    // The booster face: 0 at rest, 1 amount, 2 booster, 3 next increase.
    int face() const { return face_; }
    static double fillX(double width, double percent) { return -width + width * percent / 100; }

private:
    static void removeBall(const std::shared_ptr<Spine>& ball);
    void onUpdate();
    void tick();

    std::shared_ptr<engine::Group> content_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::DisplayObject> numberFill_, numberGlow_, jackpotFill_, boostedFill_, jackpotGlow_;
    std::shared_ptr<Spine> animation_;
    std::shared_ptr<kit::TextObject> amount_, count_, increment_, booster_;
    engine::Handle listener_;
    std::optional<std::string> lastAmount_;
    double lastProgress_ = 0, lastNumberProgress_ = 0;
    std::size_t lastCount_ = 0;
    int face_ = 0;
};
