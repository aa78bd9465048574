#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

// The team competition's flag in the minimised side bar. Scenarios whose
// settings ask for it (FLAG_EVENT_DISPLAY) add their own flag display over
// the flag; the others show the plain flag with its badge.
class GameViewMiniTeaserDefault : public GameViewMiniBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.rivozadiravi2.GameViewMiniTeaserClass";

    using GameViewMiniBaseClass::GameViewMiniBaseClass;

    // The scenario's flag display, when one was built.
    const std::shared_ptr<engine::DisplayObject>& eventDisplay() const { return eventDisplayComponent_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    std::shared_ptr<engine::DisplayObject> eventDisplayComponent_;
};
