#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/roadtovegas/introWindow.h"

class OverlayRegistry;
namespace kit {
class RemoteSourceImage;
}

// The second generation's splash before the main overlay: the intro layout
// whose box switches further showings off (ticked) or on again (unticked),
// and the go button that runs the opener's callback, then closes the splash.
class RoadToVegasV2Splash : public RoadToVegasSplashOverlay {
public:
    static constexpr const char* kName = "src.view.roadtovegasv2.splash";

protected:
    RoadToVegasIntroWindow::Options windowOptions() const override;
    const char* overlayName() const override { return kName; }
    const char* objectPrefix() const override { return "roadtovegasv2.splash"; }
};

// The lock screen while the player's level is below the feature's minimum.
class RoadToVegasV2LockScreen : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.roadtovegasv2.lockscreen";
    // Its slugs, the info line naming the controller's minimum level.
    static RoadToVegasLockTexts texts();
    void init(const OverlayParams& params) override;
};

// The layer shown once the run's end date has passed: five pictures from
// the content server (headline and badge in the player's short locale), each
// placed when it arrived; a tap on the background closes it.
class RoadToVegasV2EndOfOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.roadtovegasv2.endOfOverlay";
    // The five pictures' paths, background first.
    static std::vector<std::string> picturePaths(const std::string& shortLocale);
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;
    // The pictures placed so far.
    std::size_t placedCount() const { return placed_; }

private:
    std::vector<std::shared_ptr<kit::RemoteSourceImage>> pictures_;
    std::size_t placed_ = 0;
    void place(std::size_t index, kit::RemoteSourceImage& picture);
};

// Two panels no flow opens: the timeout notice (its box stores the
// timeout-off setting) and the journey jackpot's notice (its amount and
// claim are left out: the controller offers neither). Each shows on top of
// a given view, one at a time.
class RoadToVegasV2Panel {
public:
    enum class Kind { Timeout, Jackpot };
    explicit RoadToVegasV2Panel(Kind kind) : kind_(kind) {}
    std::shared_ptr<engine::Group> show(engine::Group& parent);
    void destroy();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The timeout notice's layout (none for the jackpot's).
    const std::shared_ptr<RoadToVegasIntroWindow>& window() const { return window_; }

private:
    Kind kind_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<RoadToVegasIntroWindow> window_;
};

// The main overlay, splash, lock screen and end-of-run layer.
void registerRoadToVegasV2Overlays(OverlayRegistry& registry);
