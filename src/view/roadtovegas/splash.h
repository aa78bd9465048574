#pragma once

#include <functional>
#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
class RoadToVegasIntroWindow;

// The first generation's splash before the map: a darkened screen, the
// intro layout whose box stores "zado2vizov_splash_off", and the go button
// that runs the opener's callback (the map) and closes the splash.
class RoadToVegasSplash : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.roadtovegas.splash";
    void init(const OverlayParams& params) override;
    void destroy() override;
    const std::shared_ptr<RoadToVegasIntroWindow>& window() const { return window_; }

private:
    std::shared_ptr<RoadToVegasIntroWindow> window_;
    std::function<void()> callback_;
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
};

// The first generation's lock screen: the header, the locked title, the info
// text, four lines and a close button that closes the overlay.
class RoadToVegasLockScreen : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.roadtovegas.lockscreen";
    void init(const OverlayParams& params) override;
};

void registerRoadToVegasOverlays(OverlayRegistry& registry);
