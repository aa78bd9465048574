#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/ImageTeaser.h"

// The bonus bazar's games-list cell: the event picture with the number of
// collected items near its top while there are any. It follows the bazar
// manager under a tag of its own, so two live cells never take each other's.
class GameListTeaserBonusBazar : public ImageTeaser {
public:
    static constexpr const char* kModule = "src.view.events-v2.bonusbazar.GameListTeaserClass";
    static constexpr const char* kFolder = "bonusbazar";
    // Near the cell's top, in the body of the heart under the stall's awning
    // (which ends 78 above the middle).
    static constexpr double kCountY = -60;

    GameListTeaserBonusBazar(std::string slug, ImageTeaserLook look);
    void destroy() override;

    const std::string& listenerTag() const { return tag_; }
    // The count shown, null while there is none.
    const std::shared_ptr<kit::TextObject>& itemCountText() const { return itemCountText_; }

protected:
    void drawExtras(engine::Group& content) override;

private:
    void updateCount();

    std::string tag_;
    std::weak_ptr<engine::Group> content_;
    std::shared_ptr<kit::TextObject> itemCountText_;
};

class TeaserClassRegistry;
// The cell for the folder "bonusbazar".
void registerBonusBazarGameListTeaser(TeaserClassRegistry& registry);
