#include "src/manager/uimanager/BannerViewRegistry.h"

engine::Global<BannerViewRegistry> bannerViews;

void BannerViewRegistry::add(const std::string& path, Factory factory) {
    factories_[path] = std::move(factory);
    objects_.erase(path);
}

bool BannerViewRegistry::contains(const std::string& path) const { return factories_.count(path) > 0; }

std::shared_ptr<BannerView> BannerViewRegistry::get(const std::string& path) {
    if (auto it = objects_.find(path); it != objects_.end()) return it->second;
    auto factory = factories_.find(path);
    if (factory == factories_.end() || !factory->second) return nullptr;
    auto object = factory->second();
    if (object) objects_[path] = object;
    return object;
}
