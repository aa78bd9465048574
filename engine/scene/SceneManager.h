#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Scene.h"

namespace engine {

// The scene factories by module path ("src.view.scenes.mainLobby"). Each
// subsystem adds its scenes in one explicit register function at start-up.
class SceneRegistry {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    // Adding under a present path replaces it.
    void add(const std::string& path, Factory factory);
    bool contains(const std::string& path) const;
    std::unique_ptr<Scene> make(const std::string& path) const;
    // Every path held, in order.
    std::vector<std::string> paths() const;
    void clear();

private:
    std::map<std::string, Factory> factories_;
};

// Effects of a scene change. "none" (or empty) switches at once; "fade"
// fades the old scene out and the new one in; "crossFade" does both at once;
// "slideLeft/Right/Up/Down" push the old scene out as the new one comes in;
// "fromLeft/Right/Top/Bottom" move the new one in over the old one.
struct SceneOptions {
    std::string effect = {};
    std::int64_t timeMs = 500;
    // Passed to create() and show(); a JSON object or null.
    std::shared_ptr<const nlohmann::json> params = {};
};

// Opens and removes scenes. Every change is applied at the frame's scene
// stage, never inside the callback that asked for it; a change asked for
// while another one runs waits for it (the latest request wins).
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    SceneRegistry& registry();

    // An unknown path is logged and opens nothing.
    void gotoScene(const std::string& path, SceneOptions options = {});
    // Destroys a scene and its view; the current scene too (leaving none).
    // A scene taking part in a running change goes when the change ends.
    void removeScene(const std::string& path);
    Scene* currentScene() const;
    std::string currentSceneName() const;
    Scene* findScene(const std::string& path) const;
    bool isChanging() const;

    // The scene stage's work; the runtime calls it every frame.
    void step();
    // Drops every scene without calling into it (runtime reset).
    void reset();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The scene manager of the process.
SceneManager& scenes();

// Wraps a JSON value for SceneOptions::params.
std::shared_ptr<const nlohmann::json> sceneParams(const nlohmann::json& params);

}  // namespace engine
