#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;

// The full-screen picture behind every scene and overlay, from the splash
// through the lobby: the default background, a cross-fade to another one
// (the real-money lobby's), and a season's own background. Two layers at
// the bottom of the stage: the background pictures, and above them the
// layer for a background effect, which pauses while an overlay is open
// (low profile).
class AppBackground {
public:
    static constexpr const char* kDefault = "splashscreen/background";
    static constexpr const char* kRealVuzidi = "real-vuzidi/background";
    static constexpr std::int64_t kFadeOutMs = 800;
    static constexpr std::int64_t kFadeInMs = 850;
    static constexpr std::int64_t kRecentreDelayMs = 500;

    AppBackground();
    ~AppBackground();
    AppBackground(const AppBackground&) = delete;
    AppBackground& operator=(const AppBackground&) = delete;

    // The default background, the layers placed, the season listener.
    void init();
    // Cross-fades to the resource picture `name`; nothing when it is the
    // one last requested.
    void updateBackground(const std::string& name);
    void setDefaultBackground();
    void setRealVuzidiBackground();
    // The real-money lobby's switch signal ("SWITCH_VUZIDI").
    // The real-money lobby's switch: its background while that lobby is on.
    void onRealVuzidiSignal(const std::string& signal, const nlohmann::json& realVuzidiVisible);
    void setBackgroundLayer();
    void initBackground();
    // An overlay opened / closed.
    void enableLowProfile();
    void disableLowProfile();
    void initBackgroundEffect();
    void onSeasonEventChanged();

    const std::shared_ptr<engine::Group>& pictureLayer();
    const std::shared_ptr<engine::Group>& effectLayer();
    const std::shared_ptr<engine::DisplayObject>& background() const { return background_; }
    const std::optional<std::string>& currentScreen() const { return currentScreen_; }
    bool lowProfile = false;

private:
    void makeLayers();
    void centre(engine::DisplayObject& object) const;

    std::shared_ptr<engine::Group> layer_, effect_;
    std::shared_ptr<engine::DisplayObject> background_;
    std::optional<std::string> currentScreen_;
    std::shared_ptr<TweenGroup> tweens_;
    engine::Handle recentre_;
};

extern engine::Global<AppBackground> appBackground;
