#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/components/GameViewBaseClass.h"

class GameViewFeatureLoaderClass;
class JourneyEventDisplay;

// The journey's host beside the running slot: once its feature pack is
// installed and its data loaded, it carries the journey's own display,
// which reaches past the side bar. While the pack installs it shows the
// pack loader; a failed installation is tried again at the next showing.
class GameViewTeaserJackpotJourney : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.jackpotJourney.GameViewTeaserClass";
    static constexpr const char* kPack = "jackpot-journey";

    using GameViewBaseClass::GameViewBaseClass;
    void inView(bool state) override;
    void destroy() override;

    const std::shared_ptr<GameViewFeatureLoaderClass>& loader() const { return loader_; }
    const std::shared_ptr<JourneyEventDisplay>& eventDisplay() const { return eventDisplayComponent_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void onPackReady(bool success);
    static void refreshSlotRect();

    std::shared_ptr<GameViewFeatureLoaderClass> loader_;
    std::shared_ptr<JourneyEventDisplay> eventDisplayComponent_;
};
