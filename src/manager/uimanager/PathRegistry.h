#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Objects by module path, each made by its factory at first use and kept
// for every later use. Adding under a present path replaces it and forgets
// its object. A path the registry does not hold gives null, so server data
// naming a module never selects code. The screen frame's overlay and banner
// view registries are made of it (instantiated in their own .cpp files).
template <class T>
class PathRegistry {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    void add(const std::string& path, Factory factory);
    bool contains(const std::string& path) const { return factories_.count(path) > 0; }
    // The one object of path, made on first use; null for an unknown path or
    // a factory that made nothing. A factory that throws passes it on.
    std::shared_ptr<T> get(const std::string& path);
    // The object when it was made already, without making it.
    std::shared_ptr<T> made(const std::string& path) const;
    // Every path held, in order.
    std::vector<std::string> paths() const;

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::shared_ptr<T>> objects_;
};

template <class T>
void PathRegistry<T>::add(const std::string& path, Factory factory) {
    factories_[path] = std::move(factory);
    objects_.erase(path);
}

template <class T>
std::shared_ptr<T> PathRegistry<T>::get(const std::string& path) {
    if (auto it = objects_.find(path); it != objects_.end()) return it->second;
    auto factory = factories_.find(path);
    if (factory == factories_.end() || !factory->second) return nullptr;
    auto object = factory->second();
    if (object) objects_[path] = object;
    return object;
}

template <class T>
std::shared_ptr<T> PathRegistry<T>::made(const std::string& path) const {
    auto it = objects_.find(path);
    return it == objects_.end() ? nullptr : it->second;
}

template <class T>
std::vector<std::string> PathRegistry<T>::paths() const {
    std::vector<std::string> out;
    out.reserve(factories_.size());
    for (const auto& [path, factory] : factories_) out.push_back(path);
    return out;
}
