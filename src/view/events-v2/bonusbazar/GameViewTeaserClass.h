#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewBaseClass.h"
#include "src/view/events-v2/components/IngameFillBar.h"

namespace kit {
class TextObject;
}

// The bonus bazar beside the slot: logo and help, the item count, a vertical
// bar of the bazar's progress and a button into the bazar. It follows the
// bazar manager's updates under a tag of its own.
class GameViewTeaserBonusBazar : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.bonusbazar.GameViewTeaserClass";
    static constexpr const char* kFolder = "bonusbazar";
    static constexpr double kPlayCollectWidth = 80;

    GameViewTeaserBonusBazar(std::string teaserSlug, GameViewFrameClass* frame);
    void destroy() override;

    // What tests read.
    const std::string& listenerTag() const { return tag_; }
    const IngameFillBar& bar() const { return bar_; }
    const std::shared_ptr<kit::TextObject>& itemText() const { return itemTextField_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    std::string text(const std::string& key) const;
    void buildBar(BulkImageList& list, engine::Group& parent);
    void buildEventButton(BulkImageList& list);
    void showCount();
    void update();

    std::string tag_;
    std::shared_ptr<engine::Group> countGroup_;
    std::shared_ptr<kit::TextObject> itemTextField_;
    IngameFillBar bar_;
    bool listening_ = false;
};
