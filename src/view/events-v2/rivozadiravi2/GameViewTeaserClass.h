#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewBaseClass.h"

class GameViewFeatureLoaderClass;
class TeaserClassRegistry;
namespace competition {
class EventDisplay;
}

// The team competition's panel beside the running slot. While the service
// is inactive it stays empty (and asks again at each showing); otherwise it
// shows its background, installs the scenario's pack with the in-panel
// loader when the pack is missing, and then hosts the scenario's display,
// which connects the competition socket while it lives. A failed pack or a
// scenario without a display marks the panel failed: the next showing loads
// it again.
class GameViewTeaserRivozadiravi2 : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.rivozadiravi2.GameViewTeaserClass";
    static constexpr const char* kSource = "rivozadiravi2";

    using GameViewBaseClass::GameViewBaseClass;
    ~GameViewTeaserRivozadiravi2() override;

    void inView(bool state) override;
    void destroy() override;

    const std::shared_ptr<GameViewFeatureLoaderClass>& loader() const { return loader_; }
    competition::EventDisplay* eventDisplay() const { return eventDisplayComponent_.get(); }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void buildDisplay();
    void dropLoader();

    std::shared_ptr<GameViewFeatureLoaderClass> loader_;
    std::unique_ptr<competition::EventDisplay> eventDisplayComponent_;
};

// The full panel and the flag of the source folder "rivozadiravi2".
void registerCompetitionTeasers(TeaserClassRegistry& teasers);
