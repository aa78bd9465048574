#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/net/HttpTypes.h"
#include "src/manager/uiManager.h"
#include "src/view/factory/base-overlay.h"

namespace kit {
class TextObject;
namespace Interface {
struct Button;
}
}  // namespace kit

// The loader screen that fetches a feature's asset pack while the player
// waits ("src.view.featureLoader-v2.overlay"): the feature's title, a
// turning ring with sparks, a counting percentage and a status line. It
// always downloads at once; when the load has ended it closes itself and
// then hands the result to the caller, never after the player closed it.
//
// Opened by uiManager's initFeature with {featureName, featureVersion,
// featureText, forceDownload} and the extra "onCompleteCallback".
class LoaderRing;

class FeatureLoaderV2Overlay : public BaseOverlay {
public:
    static constexpr const char* kPath = "src.view.featureLoader-v2.overlay";
    static constexpr std::int64_t kSuccessWaitMs = 500;
    static constexpr std::int64_t kFailureWaitMs = 30000;
    static constexpr std::int64_t kCountMs = 500;
    static constexpr int kMaxSparks = 20;

    FeatureLoaderV2Overlay();
    ~FeatureLoaderV2Overlay() override;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // What tests and the trace read.
    const std::string& lastState() const { return lastState_; }
    std::int64_t waitMs() const { return waitMs_; }
    int featureLoaderSparksAlive() const;

private:
    void build(const std::string& featureText);
    void start(const std::string& name, const std::string& version);
    void onProgress(const std::string& state, const engine::net::HttpProgress& data);
    void onComplete(bool success, const nlohmann::json& record, int errorCode);
    void countTo(int percent);
    void setCloseVisible(bool visible);

    UiManager::FeatureCallback callback_;
    std::string lastState_;
    std::int64_t waitMs_ = 0;
    engine::Handle wait_;
    std::uint64_t showing_ = 0;  // counts showings; answers of an older one are dropped
    bool built_ = false;
    int shownPercent_ = 0;
    std::shared_ptr<kit::TextObject> percent_, status_;
    std::shared_ptr<engine::Group> closeButton_;
    std::shared_ptr<LoaderRing> ring_;
};
