#pragma once

#include <functional>
#include <memory>

#include "src/view/factory/base-overlay.h"
#include "src/view/roadtovegas/introWindow.h"

class OverlayRegistry;

// The first generation's splash before the map: a darkened screen, the
// intro layout whose box stores "zado2vizov_splash_off", and the go button
// that runs the opener's callback (the map) and closes the splash.
class RoadToVegasSplash : public RoadToVegasSplashOverlay {
public:
    static constexpr const char* kName = "src.view.roadtovegas.splash";

protected:
    RoadToVegasIntroWindow::Options windowOptions() const override;
    const char* overlayName() const override { return kName; }
    const char* objectPrefix() const override { return "roadtovegas.splash"; }
};

// The timeout notice inside the map's view: the same layout, its box storing
// "zado2vizov_timeout_off"; its button closes it. One at a time.
class RoadToVegasTimeoutNotice {
public:
    static constexpr const char* kModule = "src.view.roadtovegas.timeout";
    std::shared_ptr<engine::Group> show(engine::Group& mainView);
    void destroy();
    const std::shared_ptr<RoadToVegasIntroWindow>& window() const { return window_; }

private:
    std::shared_ptr<RoadToVegasIntroWindow> window_;
    std::shared_ptr<engine::Group> view_;  // the window's, held for its removal
};

// The first generation's lock screen: the header, the locked title, the info
// text, four lines and a close button that closes the overlay.
class RoadToVegasLockScreen : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.roadtovegas.lockscreen";
    void init(const OverlayParams& params) override;
};

void registerRoadToVegasOverlays(OverlayRegistry& registry);
