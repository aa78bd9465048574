#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"
#include "src/manager/uimanager/SplashHooks.h"
#include "src/view/scenes/splash/loginBanned.h"
#include "src/view/scenes/splash/loginFallback.h"

class OverlayRegistry;
class TweenGroup;

namespace engine::net {
struct HttpProgress;
}
namespace kit {
class TextObject;
}

// The splash: the edition's start artwork, a progress bar with a status
// line, the version label, the help button, and the login views of a
// repeated login. One object for the whole run; each showing builds its
// layers anew and destroy removes them. The bar shows progress by sliding
// its mask: with W the fill's width, a mask offset of W x (amount - 1)
// lets the left W x amount of the fill through.
class Splash : public Overlay, public SplashOverlayHooks {
public:
    static constexpr const char* kPath = "src.view.scenes.splash";
    static constexpr const char* kBarMask = "assets/masks/start_bar_mask.png";
    static constexpr std::int64_t kFillMs = 300;
    static constexpr const char* kSeasonTag = "splash";

    Splash();
    ~Splash() override;

    void init(const OverlayParams& params) override;
    void destroy() override;
    void toFront() override;
    void removeSelf() override;

    // Forward moves slide in 300 ms (quadratic ease-in); a step back jumps;
    // amounts above 1 show a full bar.
    void updateProgressBar(double amount, const std::string& stateLabel) override;
    void showFallbackLogin(const nlohmann::json& params) override;
    void hideFallbackLogin() override;
    void showBannedLogin() override;
    void onSeasonEventChanged();
    // The HD pack loader's progress. A download without a usable size
    // estimate shows the bar as indeterminate.
    void onHdProgress(const std::string& kind, const engine::net::HttpProgress& data);

    // What tests read.
    const std::shared_ptr<engine::Group>& group() const { return group_; }
    const std::shared_ptr<engine::Group>& bar() const { return bar_; }
    const std::shared_ptr<engine::DisplayObject>& highlight() const { return highlight_; }
    const std::shared_ptr<engine::Group>& loginLayer() const { return loginLayer_; }
    std::string versionText() const;
    std::string shownStatus() const;
    double barWidth() const { return barWidth_; }
    double lastAmount() const { return lastAmount_; }
    bool isIndeterminate() const { return indeterminate_; }
    bool isShown() const { return group_ != nullptr; }
    const LoginFallback& fallbackLogin() const { return fallback_; }

private:
    enum class LoginView { None, Banned, Fallback };

    void build();
    void arrange();
    void setVersionLabel(const std::string& stateLabel);
    void stopFill();
    void startIndeterminate();
    void stopIndeterminate();

    std::shared_ptr<engine::Group> group_, bar_, loginLayer_;
    std::shared_ptr<engine::DisplayObject> startPicture_, logo_, fill_, highlight_;
    std::shared_ptr<kit::TextObject> status_, version_;
    std::shared_ptr<TweenGroup> tweens_;
    engine::Handle fillAnim_, indeterminateAnim_;
    double barWidth_ = 0;
    double lastAmount_ = 0;  // kept across showings
    bool indeterminate_ = false;
    LoginView loginView_ = LoginView::None;
    LoginFallback fallback_;
    LoginBanned banned_;
};

void registerSplashOverlay(OverlayRegistry& registry);
