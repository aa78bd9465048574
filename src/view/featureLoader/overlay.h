#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "engine/net/HttpTypes.h"
#include "src/manager/uiManager.h"

namespace kit {
class TextObject;
}
class GenericMessage;

// The first generation of the feature loader screen
// ("src.view.featureLoader.overlay"), opened while the server flag
// "featureloaderv3" is off: a message window with one progress line and a
// red error line. A pack that must be fetched and is not forced (the
// caller's forceDownload, else being on Wi-Fi) is first offered with its
// size and fetched only on the download button. Its completion reaches the
// caller also when the player closed the screen during the load.
class FeatureLoaderOverlay : public Overlay {
public:
    static constexpr const char* kPath = "src.view.featureLoader.overlay";
    static constexpr std::int64_t kSuccessWaitMs = 500;
    static constexpr std::int64_t kFailureWaitMs = 30000;

    FeatureLoaderOverlay();
    ~FeatureLoaderOverlay() override;

    void init(const OverlayParams& params) override;
    void destroy() override;
    // The module object is a display group of its own.
    void toFront() override;
    void removeSelf() override;

    // The size query's answer.
    void onGetFeatureInfoData(const std::optional<std::string>& size, const std::optional<std::string>& lastModified,
                              const std::optional<std::string>& entityTag);

    const std::shared_ptr<engine::Group>& view() const { return group_; }
    bool isOpen() const { return open_; }

private:
    void build(const std::string& featureText);
    void check();
    void startLoad();
    void onProgress(const std::string& state, const engine::net::HttpProgress& data);
    void onComplete(bool success, const nlohmann::json& record, int errorCode);
    void setCloseVisible(bool visible);
    bool forced();

    UiManager::FeatureCallback callback_;
    std::string name_, version_;
    std::optional<bool> forceDownload_;
    bool versionChanged_ = false;
    bool open_ = false;
    bool built_ = false;
    std::uint64_t showing_ = 0;
    std::string lastState_;
    engine::Handle wait_;
    std::shared_ptr<engine::Group> group_, progressGroup_, questionGroup_, sizeGroup_;
    std::shared_ptr<GenericMessage> window_;  // holds the close button's tap
    std::shared_ptr<engine::DisplayObject> closeButton_;
    std::shared_ptr<kit::TextObject> progressLine_, errorLine_, questionText_, sizeText_;
};
