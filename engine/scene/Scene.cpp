/*
 * Gives the scene events empty defaults, so a scene overrides just what it needs.
 */
#include "engine/scene/Scene.h"

#include "engine/display/Group.h"

namespace engine {

Scene::~Scene() = default;
void Scene::create(const nlohmann::json&) {}
void Scene::show(ScenePhase, const nlohmann::json&) {}
void Scene::hide(ScenePhase) {}
void Scene::destroy() {}

}  // namespace engine
