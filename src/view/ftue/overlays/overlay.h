#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"

class FtueMap;
namespace kit {
class TextObject;
}

// The treasure-path screen: the map with the path's logo, its countdown and
// a close button, and above them one dialog at a time (task, stage
// complete, chest reward, unlock, unlock choice, extend, finished), which
// the screen starts itself from the manager's listener events.
class FtueOverlay final : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.overlay";
    static constexpr std::int64_t kClockMs = 500, kFirstVisitUnlockMs = 3000;

    void init(const OverlayParams& params) override;
    void destroy() override;
    void hideCurrentOverlay();
    // Replaces the current dialog by the module's (nothing for an unknown one).
    void showLayer(const std::string& module, const OverlayParams& params = {});
    void showExtend();

    const std::shared_ptr<FtueMap>& map() const { return map_; }
    const std::shared_ptr<BaseOverlay>& currentOverlay() const { return current_; }
    const std::string& currentModule() const { return currentModule_; }
    const std::shared_ptr<kit::TextObject>& clock() const { return clock_; }
    const std::shared_ptr<engine::Group>& overlayLayer() const { return overlayLayer_; }
    bool isListening() const { return listening_; }

private:
    void onCallback(const std::string& eventName, const nlohmann::json& data);
    void tick();

    std::shared_ptr<FtueMap> map_;
    std::shared_ptr<engine::Group> overlayLayer_;
    std::shared_ptr<BaseOverlay> current_;
    std::string currentModule_;
    std::shared_ptr<kit::TextObject> clock_;
    engine::Handle listener_{};
    bool listening_ = false;
};

class OverlayRegistry;
void registerFtueScreens(OverlayRegistry& overlays);
// A new dialog object of the module; null for a module that is none.
std::shared_ptr<BaseOverlay> makeFtueLayer(const std::string& module);
