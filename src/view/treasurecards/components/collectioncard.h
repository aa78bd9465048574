#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

// One treasure card of a collection: its back while `coveredCard` is true,
// else its face with the collection's title and the number of copies shown.
class CollectionCard {
public:
    static constexpr const char* kModule = "src.view.treasurecards.components.collectioncard";
    static constexpr const char* kBack = "treasurecards/collection/card_back";
    static constexpr const char* kFace = "treasurecards/collection/card_face";

    // card: a dealt card {card, title, slug, rarity, compilationId} with
    // coveredCard and amount.
    static std::shared_ptr<CollectionCard> init(const nlohmann::json& card);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& getBackground() const { return background_; }
    bool isCovered() const { return covered_; }
    const nlohmann::json& card() const { return *card_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> background_;
    std::shared_ptr<const nlohmann::json> card_;
    bool covered_ = true;
};
