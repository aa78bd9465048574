#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

// One treasure card of a dealt record: its back while `coveredCard`, else
// its face with the collection's title and the number of copies shown.
class CollectionCard {
public:
    static std::shared_ptr<CollectionCard> init(const nlohmann::json& card);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& getBackground() const { return background_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> background_;
};
