#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "engine/net/HttpTypes.h"

class LoaderRing;
class TweenGroup;
namespace kit {
class TextObject;
}

// The small progress view a side-bar panel shows while it installs the
// feature pack it draws from: the turning ring, the percentage and the
// megabytes. It starts the installation at once and reports the outcome to
// its owner 500 ms after success or 15 s after a failure (time to read the
// error). Removing its view (with the owner's panel) destroys it; a
// destroyed loader never reports.
class GameViewFeatureLoaderClass : public std::enable_shared_from_this<GameViewFeatureLoaderClass> {
public:
    static constexpr const char* kModule = "src.view.events-v2.components.GameViewFeatureLoaderClass";
    static constexpr std::int64_t kSuccessWaitMs = 500;
    static constexpr std::int64_t kFailureWaitMs = 15000;
    static constexpr std::int64_t kCountMs = 500;

    // (success, the pack's record, error code: 0 on success)
    using Complete = std::function<void(bool, const nlohmann::json&, int)>;
    // ownerTween: the owner's group; the loader works in a sub-group of it.
    static std::shared_ptr<GameViewFeatureLoaderClass> create(const std::string& featureName,
                                                              const std::shared_ptr<TweenGroup>& ownerTween,
                                                              Complete onComplete);
    ~GameViewFeatureLoaderClass();
    GameViewFeatureLoaderClass(const GameViewFeatureLoaderClass&) = delete;
    GameViewFeatureLoaderClass& operator=(const GameViewFeatureLoaderClass&) = delete;

    // Null after destroy().
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    bool isDestroyed() const { return destroyed_; }
    // May be called more than once.
    void destroy();

    const std::shared_ptr<kit::TextObject>& progressLabel() const { return progressLabel_; }
    const std::shared_ptr<kit::TextObject>& sizeLabel() const { return sizeLabel_; }
    int gameViewSparksAlive() const;

    struct Key {
        explicit Key() = default;
    };
    GameViewFeatureLoaderClass(Key, std::string featureName, Complete onComplete);

private:
    void build(const std::shared_ptr<TweenGroup>& ownerTween);
    void start();
    void onProgress(const std::string& state, const engine::net::HttpProgress& data);
    void onFinished(bool success, const nlohmann::json& record, int errorCode);
    void countTo(int percent);

    std::string featureName_;
    Complete onComplete_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<LoaderRing> ring_;
    std::shared_ptr<kit::TextObject> progressLabel_, sizeLabel_;
    int shownPercent_ = 0;
    bool destroyed_ = false;
};
