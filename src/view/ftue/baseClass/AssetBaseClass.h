#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

// The treasure path's frame of a view object without remote pictures: a
// root view, a content group at the screen's centre, an own tween group and
// an orderly destroy. No view uses it at present.
class AssetObjectBaseClass {
public:
    AssetObjectBaseClass() = default;
    virtual ~AssetObjectBaseClass();
    AssetObjectBaseClass(const AssetObjectBaseClass&) = delete;
    AssetObjectBaseClass& operator=(const AssetObjectBaseClass&) = delete;

    // Once; later calls do nothing.
    void init(const nlohmann::json& params = nlohmann::json::object());
    static std::string getImageSuffix() { return ""; }
    virtual void destroy();

    std::shared_ptr<engine::Group> view;
    std::shared_ptr<engine::Group> content;
    std::shared_ptr<TweenGroup> tweenGroup;
    nlohmann::json params;
    bool isDestroyed = true;
};
