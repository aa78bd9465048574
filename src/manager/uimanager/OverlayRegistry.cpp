#include "src/manager/uimanager/OverlayRegistry.h"

void OverlayRegistry::add(const std::string& path, Factory factory) {
    factories_[path] = std::move(factory);
    objects_.erase(path);
}

bool OverlayRegistry::contains(const std::string& path) const { return factories_.count(path) > 0; }

std::shared_ptr<Overlay> OverlayRegistry::get(const std::string& path) {
    if (auto it = objects_.find(path); it != objects_.end()) return it->second;
    auto factory = factories_.find(path);
    if (factory == factories_.end() || !factory->second) return nullptr;
    auto object = factory->second();
    if (object) objects_[path] = object;
    return object;
}

std::shared_ptr<Overlay> OverlayRegistry::made(const std::string& path) const {
    auto it = objects_.find(path);
    return it == objects_.end() ? nullptr : it->second;
}
