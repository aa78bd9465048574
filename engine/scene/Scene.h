#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

namespace engine {

enum class ScenePhase { Will, Did };

// A screen opened by module path. The scene manager makes its view group
// (in the stage's scene layer) before create() and removes it after
// destroy(). show/hide come in pairs: Will before the change's effect, Did
// after it. Scenes are not recycled: a hidden scene keeps its view until
// removeScene.
class Scene {
public:
    virtual ~Scene();

    const std::shared_ptr<Group>& view() const { return view_; }
    // The module path it was opened by.
    const std::string& name() const { return name_; }

    virtual void create(const nlohmann::json& params);
    virtual void show(ScenePhase phase, const nlohmann::json& params);
    virtual void hide(ScenePhase phase);
    virtual void destroy();

private:
    friend class SceneManager;
    std::shared_ptr<Group> view_;
    std::string name_;
};

}  // namespace engine
